/*
 * Runs a matching game on two rows of lamps held in one list, the second row after the first. A
 * tap lights its lamp with touches off, and when the fade ends Judge either remembers the lamp or
 * compares it with the remembered one. A match is recorded and checked for the win; a miss
 * flickers, then InitLock clears the board. m_ChooseIndex carries the waiting lamp between taps,
 * -1 for none.
 */
#include "game/chapters/ch6/light_pairs.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kLight[] = "light";
constexpr float kLightSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(C6GRngineLightLock);

void C6GRngineLightLock::Describe(Type<C6GRngineLightLock>& type) {
    using Lock = C6GRngineLightLock;
    type.Extends<LockBase>().Field<&Lock::m_MyKey>().Field<&Lock::m_Key>();
}

void C6GRngineLightLock::Check(DataCheck& check) const {
    const int pairs = Count(m_Key);
    FieldCheck data(check, *this);
    data.AtLeast(m_Key, 1).Length(m_MyKey, pairs).Length(m_Triggers, 2 * pairs);
    if (!data) return;
    std::vector<int> partners(pairs);
    std::iota(partners.begin(), partners.end(), 0);
    // With 3 pairs the key 2 0 1 passes, while 0 0 1 fails because lamp 2 has no partner.
    data.That(m_Key, std::ranges::is_permutation(m_Key, partners), "does not give each lamp of the second row once");
    data.That(m_Triggers,
              std::ranges::all_of(m_Triggers,
                                  [](const Image* lamp) {
                                      const Node* light = lamp->GetNode()->Find(kLight);
                                      return light && light->Get<Image>();
                                  }),
              "needs a child image \"light\" on each lamp");
}

Image* C6GRngineLightLock::Light(int lamp) const {
    return m_Triggers[lamp]->GetNode()->Find(kLight)->Get<Image>();
}

void C6GRngineLightLock::Btn_TriggerClick(int lamp) {
    if (!IsPlayable() || !InRange(m_Triggers, lamp)) return;
    LockBase::Btn_TriggerClick(lamp);
    // A lit lamp takes no second tap, which would be judged against itself.
    m_Triggers[lamp]->SetTakesTouches(false);
    SetCanTouch(false);
    Tweens::Fade(Light(lamp), 1, kLightSeconds).OnComplete([this, lamp] { Judge(lamp); });
}

void C6GRngineLightLock::Judge(int lamp) {
    // Skipped while the lamp lit: the panel stays as the skip left it.
    if (!IsPlayable()) return SetCanTouch(true);
    const int pairs = Count(m_Key);
    if (m_ChooseIndex < 0) {
        if (lamp < pairs) m_MyKey[lamp] = 1;
        SetCanTouch(true);
        m_ChooseIndex = lamp;
        return;
    }
    const int chosen = m_ChooseIndex;
    // Second-row lamps are numbered from pairs on: with 4 pairs and m_Key[1] = 2, lamps 1 and 6
    // match, tapped in either order.
    const bool isPair = (chosen < pairs && lamp >= pairs && m_Key[chosen] == lamp - pairs) ||
                        (chosen >= pairs && lamp < pairs && chosen - pairs == m_Key[lamp]);
    if (isPair) {
        // The smaller index is the lamp of the first row, the row that m_MyKey counts.
        m_MyKey[std::min(chosen, lamp)] = 1;
        m_ChooseIndex = -1;
        SetCanTouch(true);
        return Completel();
    }
    // SetLightActive blinks the lamp in m_ChooseIndex, so it is stored before the flicker starts.
    // Touches stay off until InitLock.
    m_ChooseIndex = lamp;
    FlickerAction([this] { InitLock(); });
}

void C6GRngineLightLock::SetLightActive(bool isActive) {
    if (InRange(m_Triggers, m_ChooseIndex)) Light(m_ChooseIndex)->GetNode()->SetActive(!isActive);
}

void C6GRngineLightLock::InitLock() {
    SetCanTouch(true);
    std::ranges::fill(m_MyKey, 0);
    for (int lamp = 0; lamp < Count(m_Triggers); ++lamp) {
        m_Triggers[lamp]->SetTakesTouches(true);
        Image* light = Light(lamp);
        Tweens::Fade(light, 0, kLightSeconds);
        // The flicker may have left the light's node inactive, and a fade alone would not bring it
        // back.
        light->GetNode()->SetActive(true);
    }
    m_ChooseIndex = -1;
}

void C6GRngineLightLock::Completel() {
    if (std::ranges::all_of(m_MyKey, [](int lit) { return lit != 0; })) LockOpen();
}

void C6GRngineLightLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        for (int lamp = 0; lamp < Count(m_Triggers); ++lamp) {
            Light(lamp)->GetNode()->SetActive(true);
            Tweens::Fade(Light(lamp), 1, kLightSeconds);
        }
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
