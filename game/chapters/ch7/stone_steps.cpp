/*
 * Draws a random order of steps, shows it on the tiles and compares it with the order the player
 * lights them in. Both orders are strings with one digit a step. A tap starts a step's lighting,
 * and `Lit` adds its digit when that ends, judging the string once it is as long as the key.
 */
#include "game/chapters/ch7/stone_steps.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr int kMostSteps = 10;  // one decimal digit a step

}  // namespace

REGISTER_COMPONENT(C7CStonTerracesLock);

void C7CStonTerracesLock::Describe(Type<C7CStonTerracesLock>& type) {
    using Lock = C7CStonTerracesLock;
    type.Extends<LockBase>().Field<&Lock::m_TipsImage>().Field<&Lock::m_TipsSprite>();
}

void C7CStonTerracesLock::Check(DataCheck& check) const {
    const int steps = Count(m_Triggers);
    FieldCheck data(check, *this);
    data.That(m_Triggers, steps >= 2 && steps <= kMostSteps, "needs two to ten steps, one digit each")
        .Length(m_TipsImage, steps)
        .AtLeast(m_TipsSprite, steps);
}

void C7CStonTerracesLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData()) return;
    std::vector<int> order(m_Triggers.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);
    m_Key.clear();
    // An order of 2, 0, 1 makes the key "201", and the tiles show sprites 2, 0 and 1 from the
    // first on.
    for (const int step : order) m_Key += static_cast<char>('0' + step);
    for (int tip = 0; tip < Count(m_TipsImage); ++tip) m_TipsImage[tip]->SetSprite(m_TipsSprite[order[tip]]);
}

void C7CStonTerracesLock::Btn_TriggerClick(int step) {
    // A step that no longer takes touches is ignored, so that it can't enter its digit twice.
    if (!IsPlayable() || !InRange(m_Triggers, step) || !m_Triggers[step]->TakesTouches()) return;
    LockBase::Btn_TriggerClick(step);
    Image* stone = m_Triggers[step];
    StopPiece(stone);
    Extension::Show(stone, false).OnComplete([this, step] { Lit(step); });
}

void C7CStonTerracesLock::Lit(int step) {
    m_MyKey += static_cast<char>('0' + step);
    // A wrong step is not told at once: the player hears of it only after the last one.
    if (m_MyKey.size() < m_Key.size()) return;
    if (m_MyKey == m_Key) return LockOpen();
    PlayEffect(m_FailFlickerSoundName);
    CancelTouch();
}

void C7CStonTerracesLock::CancelTouch() {
    m_MyKey.clear();
    for (Image* stone : m_Triggers) {
        // A lighting still under way is ended first, or it would work against the hiding.
        StopPiece(stone);
        Extension::Hide(stone, true);
    }
}

void C7CStonTerracesLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    CancelTouch();
}

}  // namespace Hollowmere
