/*
 * Runs a panel of lights on a StarBoard that OnLoaded fills from m_MyKey. A tap plays the board,
 * and the pictures follow from comparing it with a copy taken before. Completed groups are saved
 * one by one under GroupKey, and Open reads those keys to restore them on the board and the panel.
 */
#include "game/chapters/ch1/cabinet_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr int kGroups = StarBoard::kGroups;
constexpr int kGroupSize = StarBoard::kGroupSize;
constexpr char kPieceTaken[] = "GetQNW_1SYSA_Inlay2a";

}  // namespace

REGISTER_COMPONENT(M1L2CabinetDownLock);
REGISTER_BOARD(M1L2CabinetDownLock);

void M1L2CabinetDownLock::Describe(Type<M1L2CabinetDownLock>& type) {
    using Cabinet = M1L2CabinetDownLock;
    type.Extends<LockBase>()
        .Field<&Cabinet::m_lightImage>()
        .Field<&Cabinet::m_MyKey>()
        .Field<&Cabinet::m_numberText>()
        .Field<&Cabinet::m_dropItem>();
}

void M1L2CabinetDownLock::Check(DataCheck& check) const {
    FieldCheck fields(check, *this);
    fields.AtLeast(m_MyKey, kGroups * kGroupSize)
        .Length(m_lightImage, Count(m_MyKey))
        .Length(m_Triggers, Count(m_MyKey))
        .Length(m_numberText, kGroups)
        .Set(m_dropItem);
    for (int i = 0; fields && i < Count(m_MyKey); ++i) {
        const int group = m_MyKey[i];
        // Light 7 must have group 7 / 5 + 1 = 2; from light 15 on, the decoy rule applies. The
        // loop runs only while the earlier checks hold, since it relies on the lists having their
        // proper lengths.
        fields.That(i < kGroups * kGroupSize ? group == i / kGroupSize + 1
                                             : group > kGroups && std::ranges::count(m_MyKey, group) < kGroupSize,
                    "m_MyKey must be five each of 1, 2 and 3, then decoys in higher groups of fewer than five");
    }
}

void M1L2CabinetDownLock::OnLoaded() {
    LockBase::OnLoaded();
    m_Board = {.groups = m_MyKey, .lit = std::vector<bool>(m_MyKey.size())};
}

void M1L2CabinetDownLock::Open() {
    LockBase::Open();
    if (HasBadData()) return;
    // Goes through SetLightColour, which marks the group on the board as well as painting it, so
    // the numbers shown afterwards count the restored lights.
    for (int group = 1; group <= kGroups; ++group) {
        if (IsDo(GroupKey(group))) SetLightColour(group);
    }
    ShowNumbers();
}

void M1L2CabinetDownLock::Close() {
    LockBase::Close();
    // HasBadData comes first, as m_dropItem may be null in bad data. IsDone keeps the item from
    // being run again at a later closing.
    if (!HasBadData() && Value() && !m_dropItem->IsDone() && IsDo(kPieceTaken)) m_dropItem->OnPointerClickSave(true);
}

void M1L2CabinetDownLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // A lit light takes no further tap, so it can't be played twice.
    if (m_Board.IsLit(index)) return;
    const StarBoard before = m_Board;
    // Gives the number of the group this tap completed, or 0 for none; groups count from 1, so 0
    // is free for that.
    const int completed = m_Board.Play(index);
    ShowChange(before);
    ShowNumbers();
    if (!completed) return;

    SetLightColour(completed);
    SaveDo(GroupKey(completed));
    if (m_Board.IsSolved()) LockOpen();
}

void M1L2CabinetDownLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    const StarBoard before = m_Board;
    // The exchange sets current to 0 and hands the old group to PutOut, so the reset is aimed at
    // the group in progress and the saved keys stay as they are.
    m_Board.PutOut(std::exchange(m_Board.current, 0));
    ShowChange(before);
    ShowNumbers();
}

void M1L2CabinetDownLock::SetLightColour(int group) {
    m_Board.Complete(group);
    for (int i = 0; i < Count(m_MyKey); ++i) {
        if (m_MyKey[i] != group) continue;
        // Stopped first, so that nothing still running on the picture can change the black set
        // next.
        StopPiece(m_lightImage[i]);
        m_lightImage[i]->SetColor(kBlack);
    }
}

void M1L2CabinetDownLock::ShowChange(const StarBoard& before) const {
    for (int i = 0; i < Count(m_lightImage); ++i) {
        if (before.IsLit(i) == m_Board.IsLit(i)) continue;
        m_Board.IsLit(i) ? Extension::Show(m_lightImage[i]) : Extension::Hide(m_lightImage[i]);
    }
}

void M1L2CabinetDownLock::ShowNumbers() const {
    // Counts down what is left to find: with two of group 1 lit, the first text shows 5 - 2 = 3.
    for (int group = 1; group <= kGroups; ++group)
        m_numberText[group - 1]->SetText(std::to_string(kGroupSize - m_Board.LitIn(group)));
}

}  // namespace Hollowmere
