/*
 * Turns drags on the telescope's knob into flicks and matches the digits they enter against a
 * code. The handler sums pointer movement until FlickOf sees a flick, passes it to the lock and
 * then stops listening. The lock swings the knob, enters the digit at once, and gives the handler
 * its canMove back when the swing ends, so a held pointer can flick again.
 */
#include "game/chapters/ch6/joystick.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(C6PRockerHandler);
REGISTER_COMPONENT(C6PRockerLock);

void C6PRockerHandler::Describe(Type<C6PRockerHandler>& type) {
    type.Field<&C6PRockerHandler::m_rocker>();
}

int C6PRockerHandler::FlickOf(Vec2 moved) {
    // The cast drops the fraction before any comparison, so 20.9 counts as 20 and is no flick,
    // while 21 is. A move of (25, -25) is a tie, takes the vertical branch and gives kDown.
    const int ax = std::abs(static_cast<int>(moved.x));
    const int ay = std::abs(static_cast<int>(moved.y));
    if (ay < ax) {
        if (ax <= kReach) return -1;
        return moved.x > 0 ? kRight : kLeft;
    }
    if (ay <= kReach) return -1;
    return moved.y > 0 ? kUp : kDown;
}

void C6PRockerHandler::OnPointerDown(const PointerEvent& event) {
    // A drag counts only if the press landed on this very node.
    canMove = event.pressed == GetNode();
    beginPos = event.CanvasPosition();
}

void C6PRockerHandler::OnBeginDrag(const PointerEvent& event) {
    beginPos = event.CanvasPosition();
}

void C6PRockerHandler::OnDrag(const PointerEvent& event) {
    if (!canMove) return;
    m_MoveValue = m_MoveValue + event.CanvasDelta();
    const int flick = FlickOf(m_MoveValue);
    if (flick < 0) return;
    m_MoveValue = Vec2(0);
    Btn_TouchTriggerClick(flick);
    canMove = false;
}

void C6PRockerHandler::OnEndDrag(const PointerEvent&) {
    canMove = false;
    // Movement short of a flick is dropped, so it can't add up with the next drag.
    m_MoveValue = Vec2(0);
}

void C6PRockerHandler::Btn_TouchTriggerClick(int direction) {
    if (!m_rocker) return;
    m_rocker->Btn_TouchTriggerClick(direction);
}

void C6PRockerLock::Describe(Type<C6PRockerLock>& type) {
    using Lock = C6PRockerLock;
    type.Extends<LockBase>().Field<&Lock::m_RockerImage>().Field<&Lock::m_Key>();
}

void C6PRockerLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_RockerImage).Digits(m_Key, RockerDirectionRight + 1);
    // Flicks enter only 1 to 4, so a code with a 0 could never be matched.
    data.That(m_Key, m_Key.find('0') == std::string::npos, "may hold only the digits 1 to 4");
    if (m_RockerImage) data.That(m_RockerImage, Handler() != nullptr, "needs a C6PRockerHandler");
}

C6PRockerHandler* C6PRockerLock::Handler() const {
    return m_RockerImage->Get<C6PRockerHandler>();
}

void C6PRockerLock::CloseInit() {
    LockBase::CloseInit();
    // Every swing and reset starts from this stored rest position, so the knob can't drift.
    beginPos = m_RockerImage->GetNode()->AnchoredPosition();
}

void C6PRockerLock::Btn_TriggerClick(int direction) {
    // Once the code is in, the knob swings no more: the entry would still hold it.
    if (!canClick || !IsPlayable()) return;
    if (direction < C6PRockerHandler::kUp || direction > C6PRockerHandler::kRight) return;
    LockBase::Btn_TriggerClick(direction);
    canClick = false;
    // Must keep the order of Flick: kLeft is 2, so it swings the knob 70 units to the left and
    // enters 3.
    constexpr Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const Node* knob = m_RockerImage->GetNode();
    Sequence::Create(knob)
        .Append(Tweens::Move(knob, beginPos + kWays[direction] * kSwing, kSwingSeconds))
        .Append(Tweens::Move(knob, beginPos, kSwingSeconds))
        .OnComplete([this] {
            canClick = true;
            Handler()->canMove = true;
        });
    AddArrows(direction + 1);
}

void C6PRockerLock::AddArrows(int digit) {
    m_MyKey += static_cast<char>('0' + digit);
    // Wrong digits before the code do no harm: with the code 1314, entering 1, 1, 3, 1, 4 opens
    // the lock.
    if (m_MyKey.find(m_Key) != std::string::npos) LockOpen();
}

void C6PRockerLock::LockReset() {
    LockBase::LockReset();
    if (HasBadData()) return;
    // A swing under way ends at rest, so the knob and the fresh entry agree.
    StopPiece(m_RockerImage);
    m_RockerImage->GetNode()->SetAnchoredPosition(beginPos);
    // Set here as well, so that input doesn't depend on the stopped swing reaching its OnComplete.
    canClick = true;
    m_MyKey.clear();
}

}  // namespace Hollowmere
