/*
 * Runs a lock on which each tap steps one lamp and the group sums are compared with their targets.
 * The lamp states live in `m_LightKey`; `Board()` copies them into a `SumBox`, which does the
 * adding, and the number cells are repainted from the result. Both init paths first fill `m_Key`,
 * since the data may leave it out and the painting code reads it directly.
 */
#include "game/chapters/ch2/sum_box_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kMetOffset = 2;  ///< target k is entry k - 1 unmet and k + 2 met

}  // namespace

REGISTER_COMPONENT(M2RNBoxLock);
REGISTER_BOARD(M2RNBoxLock);

void M2RNBoxLock::Describe(Type<M2RNBoxLock>& type) {
    using Lock = M2RNBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_NumberImage>()
        .Field<&Lock::m_NumberSprite>()
        .Field<&Lock::m_LightSprite>()
        .Field<&Lock::m_LightIndex>()
        .Field<&Lock::m_CompleteKey>();
}

void M2RNBoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int lamps = Count(m_Triggers);
    const int cells = Count(m_LightIndex);
    data.AtLeast(m_Triggers, 1)
        .AtLeast(m_LightIndex, 1)
        .AtLeast(m_LightSprite, 2)
        .Length(m_CompleteKey, lamps)
        .Length(m_NumberImage, cells)
        .Below(m_CompleteKey, Count(m_LightSprite));
    for (const BoxLightOnInfoIndex& group : m_LightIndex) data.Below(m_LightIndex, group.m_lightIndex, lamps);
    // The sums below index the lamps by the group entries, which is in range only if the checks
    // above passed.
    if (!check.Problems().empty()) return;
    const std::vector<int> sums = SumBox::TargetsOf(m_CompleteKey, Board().groups);
    data.That(m_Key.empty() || m_Key == sums, "m_Key must be the sums that m_CompleteKey makes");
    // Each target has an unmet and a met picture, and a target of 0 would be met before the first press.
    data.That(
        std::ranges::all_of(sums, [this](int sum) { return sum >= 1 && sum + kMetOffset < Count(m_NumberSprite); }),
        "m_NumberSprite has no picture for a target, or a target is 0");
}

SumBox M2RNBoxLock::Board() const {
    SumBox board{.lamps = m_LightKey, .colours = Count(m_LightSprite), .targets = m_Key};
    for (const BoxLightOnInfoIndex& group : m_LightIndex) board.groups.push_back(group.m_lightIndex);
    if (board.lamps.empty()) board.lamps.assign(m_Triggers.size(), 0);
    if (board.targets.empty()) board.targets = SumBox::TargetsOf(m_CompleteKey, board.groups);
    return board;
}

void M2RNBoxLock::OpenInit() {
    m_Key = Board().targets;
    LockBase::OpenInit();
    ShowSolution();
}

void M2RNBoxLock::CloseInit() {
    m_Key = Board().targets;
    LockBase::CloseInit();
    // Sized here because `InitLock` only fills and walks the entries that exist.
    m_LightKey.assign(m_Triggers.size(), 0);
    m_MyKey.assign(m_Key.size(), 0);
    InitLock();
}

void M2RNBoxLock::InitLock() {
    std::ranges::fill(m_LightKey, 0);
    for (int i = 0; i < Count(m_LightKey); ++i) ShowLamp(i);
    SetLightKey();
}

void M2RNBoxLock::ShowLamp(int index) {
    m_Triggers[index]->SetSprite(m_LightSprite[m_LightKey[index]]);
}

void M2RNBoxLock::SetLightKey() {
    m_MyKey = Board().Sums();
    for (int i = 0; i < Count(m_Key); ++i) {
        // The cell shows its target, not the present sum: for target 2, a sum of 1 or 3 picks
        // entry 1 and a sum of 2 picks entry 4.
        m_NumberImage[i]->SetSprite(m_NumberSprite[m_MyKey[i] == m_Key[i] ? m_Key[i] + kMetOffset : m_Key[i] - 1]);
    }
}

void M2RNBoxLock::ShowSolution() {
    for (int i = 0; i < Count(m_Key); ++i) m_NumberImage[i]->SetSprite(m_NumberSprite[m_Key[i] + kMetOffset]);
    for (int i = 0; i < Count(m_CompleteKey); ++i) m_Triggers[i]->SetSprite(m_LightSprite[m_CompleteKey[i]]);
}

void M2RNBoxLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    m_LightKey[index] = (m_LightKey[index] + 1) % Count(m_LightSprite);
    ShowLamp(index);
    SetLightKey();
    if (m_MyKey != m_Key) return;
    // Different lamps can make the same sums, as 1 + 1 and 2 + 0 do, so a win by hand keeps the
    // player's lamps instead of painting the solution over them.
    m_IsSkip = false;
    LockOpen();
}

void M2RNBoxLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitLock();
}

void M2RNBoxLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) ShowSolution();
    LockBase::LockOpen();
}

}  // namespace Hollowmere
