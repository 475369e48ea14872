/*
 * Lets discs be dragged from column to column and opens the lock when the columns match the
 * answer. `m_Towers` holds the state, a list of disc numbers for each column, and `Stack` carries
 * it over to the scene, so it must run after every change. A dropped disc calls `ChargeMove`,
 * which finds the column, changes `m_Towers`, restacks and compares with the answer.
 */
#include "game/framework/locks/tower_lock.h"

#include <numeric>

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

/// Where a column catches a disc, as a multiple of its size.
constexpr Vec2 kDropBox{1, 1.5f};

// Joins the columns into one list, so that `Check` can compare it with 0 to n - 1 in any order and
// notice a disc that is absent or listed twice.
std::vector<int> AllDiscs(const Rules::Towers& towers) {
    std::vector<int> discs;
    for (const std::vector<int>& tower : towers) discs.insert(discs.end(), tower.begin(), tower.end());
    return discs;
}

}  // namespace

REGISTER_COMPONENT(LockHanoiTowerBase);
REGISTER_COMPONENT(HanoiTowerPart);
REGISTER_BOARD(LockHanoiTowerBase);

void LockHaoiTowerInfo::Describe(Type<LockHaoiTowerInfo>& type) {
    using Column = LockHaoiTowerInfo;
    type.Field<&Column::m_VerticalLayout>().Field<&Column::m_Key>().Field<&Column::m_MyKey>();
}

void LockHanoiTowerBase::Describe(Type<LockHanoiTowerBase>& type) {
    type.Extends<LockBase>().Field<&LockHanoiTowerBase::m_Infos>().Field<&LockHanoiTowerBase::m_Parts>();
}

void LockHanoiTowerBase::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Infos, 2).AtLeast(m_Parts, 1);
    for (const LockHaoiTowerInfo& column : m_Infos) {
        data.That(column.m_VerticalLayout && column.m_VerticalLayout->Get<LayoutGroup>(),
                  "m_VerticalLayout names no layout");
    }
    for (int k = 0; data && k < Count(m_Parts); ++k) {
        data.That(m_Parts[k]->Get<Image>() && (m_Parts[k]->m_Key < 0 || m_Parts[k]->m_Key == k),
                  "m_Parts must be images, in the order of their m_Key");
    }
    std::vector<int> discs(m_Parts.size());
    std::iota(discs.begin(), discs.end(), 0);
    data.That(std::ranges::is_permutation(AllDiscs(Start()), discs), "the columns' m_MyKey must hold each disc once")
        .That(std::ranges::is_permutation(AllDiscs(Answer()), discs), "the columns' m_Key must hold each disc once")
        .That(Start() != Answer(), "the columns' m_Key equals the start");
}

// Turns the disc pointers of the scene into their places in `m_Parts`, the numbers that `m_Key`
// uses too, so that start and answer can be compared.
Rules::Towers LockHanoiTowerBase::Start() const {
    Rules::Towers towers;
    for (const LockHaoiTowerInfo& column : m_Infos) {
        std::vector<int>& tower = towers.emplace_back();
        for (const HanoiTowerPart* disc : column.m_MyKey) tower.push_back(IndexOf(m_Parts, disc));
    }
    return towers;
}

Rules::Towers LockHanoiTowerBase::Answer() const {
    Rules::Towers towers;
    for (const LockHaoiTowerInfo& column : m_Infos) towers.push_back(column.m_Key);
    return towers;
}

void LockHanoiTowerBase::OpenInit() {
    LockBase::OpenInit();
    m_Towers = Answer();
    Stack();
}

void LockHanoiTowerBase::CloseInit() {
    for (int k = 0; k < Count(m_Parts); ++k) {
        m_Parts[k]->m_Key = k;
        // `Owner` returns this pointer, so it is set before the disc's `Init`.
        m_Parts[k]->m_Lock = this;
        m_Parts[k]->Init();
    }
    m_Towers = Start();
    Stack();
    LockBase::CloseInit();
}

// Goes from the bottom up and puts each disc first among its siblings, so the last one ends on
// top. For a column of 2 0, disc 2 goes in first and disc 0 then goes ahead of it. `m_ColIndex` is
// renewed here too, since `ChargeMove` takes it as the column a disc comes from.
void LockHanoiTowerBase::Stack() const {
    for (int column = 0; column < Count(m_Towers); ++column) {
        for (const int k : m_Towers[column]) {
            HanoiTowerPart* disc = m_Parts[k];
            disc->m_ColIndex = column;
            disc->GetNode()->SetParent(m_Infos[column].m_VerticalLayout, Keep::LocalPose);
            disc->GetNode()->SetSiblingIndex(0);
            disc->Get<Image>()->SetTakesTouches(IsPlayable() && k == m_Towers[column].back());
        }
    }
}

// Tests in each layout's own space a box around its centre, as wide as the layout and one and a
// half times as high: a layout of 100 by 200 catches up to 50 to either side and 150 above or
// below. Where boxes overlap, the later column wins.
std::optional<int> LockHanoiTowerBase::ColumnAt(Vec2 canvasPoint) const {
    for (int column = Count(m_Infos) - 1; column >= 0; --column) {
        const Node* layout = m_Infos[column].m_VerticalLayout;
        const Rect box = Rect::Around(layout->LocalRect().Center(), layout->Size() * kDropBox);
        if (box.Contains(layout->CanvasToLocal(canvasPoint))) return column;
    }
    return std::nullopt;
}

void LockHanoiTowerBase::ChargeMove(HanoiTowerPart& part) {
    // A disc let go after a skip goes back to its place in the answer.
    if (!IsPlayable()) return;
    // The place of the disc itself decides, not that of the pointer.
    const std::optional<int> column = ColumnAt(part.GetNode()->CanvasPosition());
    if (!column || !Rules::MoveDisc(m_Towers, part.m_ColIndex, *column)) return;
    Stack();
    ChargeCorrect();
}

void LockHanoiTowerBase::ChargeCorrect() {
    if (m_Towers == Answer()) LockOpen();
}

void LockHanoiTowerBase::LockOpen() {
    if (!CanOpen()) return;
    // A skip stacks the discs as the answer has them, as a solve at set-up does, so that nothing they covered stays
    // hidden under the start.
    if (m_IsSkip) {
        for (const HanoiTowerPart* disc : m_Parts) StopPiece(disc);
        m_Towers = Answer();
        Stack();
    }
    // `Stack` leaves the top discs open to touch while the lock is playable, so a solve has to
    // close them here.
    for (const HanoiTowerPart* disc : m_Parts) disc->Get<Image>()->SetTakesTouches(false);
    LockBase::LockOpen();
}

void HanoiTowerPart::Describe(Type<HanoiTowerPart>& type) {
    type.Extends<DragBase>()
        .Field<&HanoiTowerPart::m_Key>()
        .Field<&HanoiTowerPart::m_ColIndex>()
        .Field<&HanoiTowerPart::m_Lock>();
}

// Takes the disc out of its column's layout, which would otherwise set its position while it is
// dragged.
void HanoiTowerPart::Grab(const PointerEvent& eventData) {
    LockPiece::Grab(eventData);
    GetNode()->GetOrAdd<LayoutElement>()->SetIgnoresLayout(true);
}

// The move comes first, because it reads where the disc was let go. Back in the layout, the disc
// is placed by its column: the new one after a move, else the old.
void HanoiTowerPart::Drop() {
    m_Lock->ChargeMove(*this);
    PutBack();
}

// Relies on the element that `Grab` added.
void HanoiTowerPart::PutBack() {
    Get<LayoutElement>()->SetIgnoresLayout(false);
}

}  // namespace Hollowmere
