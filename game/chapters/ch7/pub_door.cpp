/*
 * Counts knocks on the door against a timer and sets off `m_OverItem` when the rhythm holds.
 * `OnUpdate` runs `m_WaitTime` down past zero and `OnClickDoor` reads only its sign: above zero is
 * too early for the second knock, below zero too late for the third. `m_DoorCount` is the number
 * of knocks accepted so far. Each knock withholds touch until `OnClickDoorOver` gives it back.
 */
#include "game/chapters/ch7/pub_door.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {

REGISTER_COMPONENT(M7SPubDoorPop);

void M7SPubDoorPop::Describe(Type<M7SPubDoorPop>& type) {
    using Pop = M7SPubDoorPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_CoinItem>()
        .Field<&Pop::m_OverItem>()
        .Field<&Pop::m_KnockDoor>()
        .Field<&Pop::m_EyeImage>()
        .Operation("OnClickDoor", &Pop::OnClickDoor)
        .Operation("OnClickDoorOver", &Pop::OnClickDoorOver)
        .Operation("InitEye", &Pop::InitEye);
}

void M7SPubDoorPop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_CoinItem).Set(m_OverItem).Set(m_KnockDoor).Length(m_EyeImage, 2);
    if (!data) return;
    // A knock that loops, or lasts into the next one, never gives the touch back in time.
    data.That(m_KnockDoor, m_KnockDoor->m_RepeatTime == 1, "must play once");
    // The delay and every sprite's time add up: no delay and 8 sprites at 0.05 s make 0.4 s, which
    // passes.
    data.That(m_KnockDoor,
              m_KnockDoor->m_Delay + m_KnockDoor->m_PlaySpd * static_cast<float>(m_KnockDoor->m_SpriteList.size()) <=
                  kLongestKnock,
              "is too slow for the rhythm");
}

void M7SPubDoorPop::Open() {
    PopBase::Open();
    m_DoorCount = 0;
    m_WaitTime = 0;
    // An answer still waiting from before the pop was reopened now holds an older number and does
    // nothing.
    ++m_Attempt;
}

void M7SPubDoorPop::OnUpdate() {
    m_WaitTime -= Time::Delta();
}

void M7SPubDoorPop::OnClickDoor() {
    if (HasBadData()) return;
    SetCanTouch(false);
    m_KnockDoor->Play();
    Screen().PlayButtonEffect();
    // Once the door has answered, a knock is only a knock.
    if (m_CoinItem->Value() != 1 || m_OverItem->Value() != 0) return;
    switch (m_DoorCount) {
        case 0:
            ShowEye(0);
            m_DoorCount = 1;
            m_WaitTime = kFirstWait;
            break;
        case 1:
            // A second knock after 1.5 s finds 0.5 s left and fails.
            if (m_WaitTime > 0) return InitEye();
            ShowEye(1);
            m_DoorCount = 2;
            m_WaitTime = kSecondWait;
            break;
        case 2:
            if (m_WaitTime < 0) return InitEye();
            m_DoorCount = 3;
            Delay(kAnswerDelay, [this, attempt = m_Attempt] {
                // Reopened, or failed, since: that attempt is over.
                if (attempt != m_Attempt) return;
                if (m_DoorCount == 3) {
                    m_OverItem->OnPointerClick(true);
                } else {
                    InitEye();
                }
            });
            break;
        // A fourth knock during the answer's delay makes the count 4, so the waiting answer finds
        // it is not 3 and fails the attempt.
        default: ++m_DoorCount; break;
    }
}

void M7SPubDoorPop::OnClickDoorOver() {
    SetCanTouch(true);
    if (m_CoinItem && m_CoinItem->Value() == 0) ShowTop(kNoCoinText);
}

void M7SPubDoorPop::InitEye() {
    m_DoorCount = 0;
    ++m_Attempt;
    PlayEffect(kFailSound);
    for (Image* eye : m_EyeImage) Tweens::Fade(eye, 0, kEyeSeconds);
}

void M7SPubDoorPop::ShowEye(int eye) {
    if (!InRange(m_EyeImage, eye)) return;
    Tweens::Fade(m_EyeImage[eye], 1, kEyeSeconds);
}

}  // namespace Hollowmere
