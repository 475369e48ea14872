/*
 * Keeps the game in two lists: m_MyKey is the random order of the lamps and m_LightList the part
 * of it lit so far. A tap is compared with the last entry of m_LightList, and that list's length
 * picks the next lamp from the order. From a tap until its fades and delays have ended, m_IsMove
 * and SetCanTouch hold further taps back, so a path that ends the sequence has to release both.
 */
#include "game/chapters/ch5/ceiling_lights.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kRightSound[] = "Du";
constexpr char kLamp[] = "downLight";
constexpr char kGlow[] = "upLight";

}  // namespace

REGISTER_COMPONENT(M5CLightLock);

void M5CLightLock::Describe(Type<M5CLightLock>& type) {
    type.Extends<LockBase>().Operation("BeginLight", &M5CLightLock::BeginLight);
}

void M5CLightLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Triggers, 2);
    for (const Image* trigger : m_Triggers) {
        data.That(m_Triggers,
                  trigger && trigger->GetNode()->Find<Image>(kLamp) && trigger->GetNode()->Find<Image>(kGlow),
                  "needs the images \"downLight\" and \"upLight\" on every lamp");
    }
}

Image* M5CLightLock::Lamp(int light) const {
    return m_Triggers[light]->GetNode()->Find<Image>(kLamp);
}

Image* M5CLightLock::Glow(int light) const {
    return m_Triggers[light]->GetNode()->Find<Image>(kGlow);
}

// Each image is stopped before its alpha is written, since a fade still under way would write over
// the zero.
void M5CLightLock::HideAllLight() const {
    for (int light = 0; light < Count(m_Triggers); ++light) {
        for (Image* image : {Lamp(light), Glow(light)}) {
            StopPiece(image);
            image->SetAlpha(0);
        }
    }
}

void M5CLightLock::OpenInit() {
    LockBase::OpenInit();
    for (int light = 0; light < Count(m_Triggers); ++light) {
        Lamp(light)->SetAlpha(1);
        Glow(light)->SetAlpha(1);
    }
}

void M5CLightLock::CloseInit() {
    LockBase::CloseInit();
    m_MyKey.resize(m_Triggers.size());
    std::iota(m_MyKey.begin(), m_MyKey.end(), 0);
    HideAllLight();
    BeginLight();
}

void M5CLightLock::Open() {
    LockBase::Open();
    if (IsShown()) BeginLight();
}

// A filled m_LightList means a round is under way, so a repeated call neither shuffles again nor
// lights a second first lamp.
void M5CLightLock::BeginLight() {
    // The bulbs may go in after the chapter was set up: then the first opening, or the hotspot, starts the game.
    if (!IsPlayable() || !IsDo(kBulbsKey) || !m_LightList.empty() || m_IsMove) return;
    Random::Shuffle(m_MyKey);
    m_LightList.push_back(m_MyKey[0]);
    Lamp(m_MyKey[0])->SetAlpha(1);
}

void M5CLightLock::Btn_TriggerClick(int light) {
    if (m_IsMove || m_LightList.empty() || !InRange(m_Triggers, light)) return;
    LockBase::Btn_TriggerClick(light);
    SetCanTouch(false);
    m_IsMove = true;
    if (light != m_LightList.back()) {
        Lamp(m_LightList.back())->SetAlpha(1);
        FlickerAction([this] { InitLock(); });
        return;
    }
    PlayEffect(kRightSound);
    if (m_LightList.size() == m_Triggers.size()) {
        m_IsSkip = false;
        LockOpen();
        if (!IsPlayable()) return;
        // Refused for a key still missing: the full ceiling waits to be tapped again.
        m_IsMove = false;
        SetCanTouch(true);
        return;
    }
    // The index is read before the push: with one lamp lit the size is 1, so m_MyKey[1] is the
    // newcomer. The tapped lamp is lit already, so its fade amounts to a pause before the ceiling
    // goes dark.
    m_LightList.push_back(m_MyKey[m_LightList.size()]);
    Tweens::Fade(Lamp(light), 1, kFadeSeconds).OnComplete([this] { NextLight(); });
}

// A skip can open the lock during the fade or the dark pause. Going on would darken the solved
// ceiling, so both steps test IsPlayable again.
void M5CLightLock::NextLight() {
    if (!IsPlayable()) return;
    HideAllLight();
    Delay(kDarkSeconds, [this] {
        if (!IsPlayable()) return;
        for (int i = 0; i < Count(m_LightList); ++i) {
            Tween fade = Tweens::Fade(Lamp(m_LightList[i]), 1, kFadeSeconds);
            // The fades last equally long, so the newest lamp's completion alone gives touch back.
            if (i + 1 < Count(m_LightList)) continue;
            fade.OnComplete([this] {
                m_IsMove = false;
                SetCanTouch(true);
            });
        }
    });
}

void M5CLightLock::InitLock() {
    SetCanTouch(false);
    if (IsPlayable()) HideAllLight();
    Delay(kRestartSeconds, [this] {
        // Both have to be cleared before BeginLight, which refuses to start while either is set.
        m_LightList.clear();
        m_IsMove = false;
        BeginLight();
        SetCanTouch(true);
    });
}

void M5CLightLock::SetLightActive(bool isActive) {
    if (!m_LightList.empty() && IsPlayable()) Lamp(m_LightList.back())->SetAlpha(isActive ? 1.f : 0.f);
}

void M5CLightLock::LockOpen() {
    if (!CanOpen()) return;
    SetCanTouch(true);
    m_IsMove = false;
    for (int light = 0; light < Count(m_Triggers); ++light) {
        for (Image* image : {Lamp(light), Glow(light)}) {
            StopPiece(image);
            Tweens::Fade(image, 1, kFadeSeconds);
        }
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
