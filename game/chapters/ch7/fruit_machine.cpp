/*
 * Joystick drags become single pushes that are shown, recorded and, after the fifth, compared with
 * a drawn code. RandomKey draws the code and lights its arrows, WayOf reads a drag's direction,
 * and Move shows the push and records it after a delay. m_IsMove shuts out further input while a
 * push is shown and while a wrong entry blinks, so one long drag does not enter several pushes at
 * once.
 */
#include "game/chapters/ch7/fruit_machine.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kLeastPush = 5;
constexpr float kPushSeconds = 0.3f;
// These numbers also index the arrow and joystick pictures. Left and right must stay adjacent and
// last, since RandomKey draws the later pushes from that one range.
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
constexpr int kAnyWayPushes = 2;  ///< the first pushes may go any way, the rest only left or right

}  // namespace

REGISTER_COMPONENT(M7KTRockerItem);
REGISTER_COMPONENT(M7KTPasswordLock);

void M7KTRockerItem::Describe(Type<M7KTRockerItem>& type) {
    type.Extends<GameBase>().Field<&M7KTRockerItem::m_M7KTPasswordLock>();
}

void M7KTRockerItem::OnDrag(const PointerEvent& event) {
    if (m_M7KTPasswordLock) m_M7KTPasswordLock->OnDrag(event);
}

void M7KTPasswordLock::Describe(Type<M7KTPasswordLock>& type) {
    using Lock = M7KTPasswordLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_ArrowImage>()
        .Field<&Lock::m_TextImage>()
        .Field<&Lock::m_RockerImage>();
}

void M7KTPasswordLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_ArrowImage, kPushes * kWays)
        .Length(m_TextImage, kPushes)
        .Length(m_RockerImage, kWays + 1);
}

void M7KTPasswordLock::Init(const Strings& itemName) {
    // The exchange lets only the first set-up draw a code; later calls keep it and the arrows
    // already lit.
    if (!std::exchange(m_IsDrawn, true) && !HasBadData()) RandomKey();
    LockBase::Init(itemName);
}

void M7KTPasswordLock::RandomKey() {
    m_Key.assign(kPushes, 0);
    for (int position = 0; position < kPushes; ++position) {
        m_Key[position] = position < kAnyWayPushes ? Random::Range(kUp, kRight + 1) : Random::Range(kLeft, kRight + 1);
        for (int way = 0; way < kWays; ++way) {
            // Each position owns four arrows in a row: position 2 pushed right (3) lights arrow 4
            // x 2 + 3 = 11 and hides 8, 9 and 10.
            if (Image* arrow = m_ArrowImage[kWays * position + way])
                arrow->GetNode()->SetActive(way == m_Key[position]);
        }
    }
    FlickerActionOver();
}

// Sizes the entry as well as clearing it, so Move can write by index. -1 is no way and no lamp, so
// unfilled places match nothing and every lamp goes dark. Input is let in again last.
void M7KTPasswordLock::FlickerActionOver() {
    m_Index = 0;
    m_MyKey.assign(kPushes, -1);
    ShowText(-1);
    m_IsMove = false;
}

std::optional<int> M7KTPasswordLock::WayOf(Vec2 delta) {
    // The vertical part is tested first, so a drag of (-20, 6) is up although it runs mostly left,
    // while (-20, 3) is left. Exactly 5 already counts.
    if (delta.y >= kLeastPush) return kUp;
    if (delta.y <= -kLeastPush) return kDown;
    if (delta.x <= -kLeastPush) return kLeft;
    if (delta.x >= kLeastPush) return kRight;
    return std::nullopt;
}

void M7KTPasswordLock::OnDrag(const PointerEvent& event) {
    if (!IsPlayable()) return;
    if (const auto way = WayOf(event.delta)) Move(*way);
}

void M7KTPasswordLock::Move(int way) {
    if (m_IsMove || !IsPlayable() || way < 0 || way >= kWays) return;
    m_IsMove = true;
    ShowmRockerImage(way);
    ShowText(m_Index);
    // The push is recorded only once its picture has been shown, and m_Index moves on with it, so
    // the next push lights the next lamp.
    Delay(kPushSeconds, [this, way] {
        ShowmRockerImage(kCentre);
        // A skip while the push was shown has opened the lock: the push counts for nothing more.
        if (!IsPlayable()) return;
        m_MyKey[m_Index++] = way;
        if (m_Index < kPushes) {
            m_IsMove = false;
            return;
        }
        if (m_MyKey != m_Key) {
            // m_IsMove stays set while the lamps blink; FlickerActionOver clears it along with the
            // entry.
            FlickerAction([this] { FlickerActionOver(); });
            return;
        }
        m_IsSkip = false;
        LockOpen();
    });
}

void M7KTPasswordLock::ShowText(int position) const {
    for (int light = 0; light < Count(m_TextImage); ++light) {
        if (m_TextImage[light]) m_TextImage[light]->SetColor(light == position ? kWhite : kBlack);
    }
}

// Fades one picture in and all others out over the same time that Move waits, so the pushed stick
// is fully shown before the centre one returns.
void M7KTPasswordLock::ShowmRockerImage(int picture) const {
    for (int i = 0; i < Count(m_RockerImage); ++i) {
        if (m_RockerImage[i]) Tweens::Fade(m_RockerImage[i], i == picture ? 1.f : 0.f, kPushSeconds);
    }
}

void M7KTPasswordLock::SetLightActive(bool isActive) {
    for (Image* light : m_TextImage) {
        if (light) light->GetNode()->SetActive(isActive);
    }
}

}  // namespace Hollowmere
