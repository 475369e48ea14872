/*
 * Moves a marker from cell to cell of a grid, one step for each press of a direction trigger, and
 * opens the lock at `m_FinishIndex`. `m_NowIndex` is the true position and changes at once; the
 * picture follows with a short tween. `PutMarker` sets both without a tween, at the finish for a
 * solved lock and at the start otherwise. If `m_NeedToSet` is on, the marker's picture is first
 * placed from the bag through `m_SetTrigger`, and that is saved.
 */
#include "game/framework/locks/maze_lock.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kStepSeconds = 0.1f;
// The position of a letter here is the index of its flag in `m_CanMove`: U is 0, D is 1, L is 2
// and R is 3.
constexpr std::string_view kSideInitials = "UDLR";

void ReadSides(MazePointInfo& cell, const SceneValue& value) {
    const std::vector<SceneValue> sides = value.AsList();
    // The count has to match, since the line below writes one flag for each entry it reads.
    if (sides.size() != cell.m_CanMove.size()) value.Expected("four flags");
    std::ranges::transform(sides, cell.m_CanMove.begin(), &SceneValue::AsBool);
}

}  // namespace

REGISTER_COMPONENT(LockMazeBase);
REGISTER_BOARD(LockMazeBase);

void MazePointInfo::Describe(Type<MazePointInfo>& type) {
    type.Field("m_CanMove", &ReadSides);
}

// Text names the open sides: "UR" sets flags 0 and 3 and leaves the other two as they were. The
// order of letters does not matter, nor does a repeated one.
void Read(const SceneValue& value, MazePointInfo& out) {
    if (value.IsRecord()) return TypeOf<MazePointInfo>().ReadRecord(&out, value);
    for (const char initial : value.AsText()) {
        if (!Has(kSideInitials, initial)) value.Expected("letters of UDLR");
        out.m_CanMove[IndexOf(kSideInitials, initial)] = true;
    }
}

void LockMazeBase::Describe(Type<LockMazeBase>& type) {
    using Lock = LockMazeBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_ItemImage>()
        .Field<&Lock::m_MazeInfos>()
        .Field<&Lock::m_ColDount>()
        .Field<&Lock::m_initIndex>()
        .Field<&Lock::m_FinishIndex>()
        .Field<&Lock::m_RegionPos>()
        .Field<&Lock::m_OffsetDis>()
        .Field<&Lock::m_NeedToSet>()
        .Field<&Lock::m_SetTrigger>()
        .Field<&Lock::m_SetItemName>()
        .Field<&Lock::m_SetFloatingTextId>();
}

void LockMazeBase::CheckGrid(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_ItemImage)
        .That(m_ColDount, m_ColDount >= 2, "must be at least 2")
        .That(!m_NeedToSet || (m_SetTrigger && m_SetTrigger->Get<Button>() && !m_SetItemName.empty()),
              "m_NeedToSet needs a button in m_SetTrigger, and m_SetItemName");
}

void LockMazeBase::Check(DataCheck& check) const {
    CheckGrid(check);
    FieldCheck data(check, *this);
    data.Length(m_Triggers, Count(Rules::kDirections))
        .Below(m_initIndex, Count(m_MazeInfos))
        .Below(m_FinishIndex, Count(m_MazeInfos))
        .That(m_FinishIndex, m_initIndex != m_FinishIndex, "equals the start");
    // The search runs only once the sizes and both indices have passed, as it walks the grid from
    // one to the other.
    if (data) data.That(m_MazeInfos, Maze().HasPath(m_initIndex, m_FinishIndex), "has no path to m_FinishIndex");
}

Rules::Maze LockMazeBase::Maze() const {
    Rules::Maze maze{m_ColDount, {}};
    for (const MazePointInfo& cell : m_MazeInfos) maze.open.push_back(cell.m_CanMove);
    return maze;
}

Vec2 LockMazeBase::PlaceOf(int cell) const {
    return m_RegionPos + Rules::CellOffset(Rules::CellGrid{m_ColDount}.CellOf(cell), m_OffsetDis);
}

void LockMazeBase::PutMarker(int cell) {
    m_NowIndex = cell;
    m_ItemTrans = m_ItemImage->GetNode();
    // A step still running would go on moving the marker away from the cell it is put on here.
    Tweens::Kill(m_ItemTrans);
    m_ItemTrans->SetAnchoredPosition(PlaceOf(cell));
}

void LockMazeBase::OpenInit() {
    if (m_SetTrigger) m_SetTrigger->SetTakesTouches(false);
    PutMarker(m_FinishIndex);
    Extension::Visiable(m_ItemImage);
    LockBase::OpenInit();
}

// An item placed earlier shows the marker and retires the trigger; one not yet placed gives the
// trigger its click handler. With `m_NeedToSet` off, neither is touched.
void LockMazeBase::CloseInit() {
    if (m_NeedToSet && IsDo(PlacedKey())) {
        m_SetTrigger->SetTakesTouches(false);
        Extension::Visiable(m_ItemImage);
    } else if (m_NeedToSet) {
        m_SetTrigger->Get<Button>()->onClick.Add([this] { Btn_SetItem(); });
    }
    PutMarker(m_initIndex);
    LockBase::CloseInit();
}

void LockMazeBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    const std::optional<int> next = Maze().Step(m_NowIndex, index);
    // A press that leads nowhere ends here, with nothing moved or saved.
    if (!next) return;
    m_NowIndex = *next;
    // Finishes the previous step first, so that quick presses start each move from a cell and not
    // from somewhere between two.
    Tweens::Complete(m_ItemTrans);
    Tweens::Move(m_ItemTrans, PlaceOf(m_NowIndex), kStepSeconds);
    // For chapter code: the maze itself starts over at every set-up.
    SaveInt(m_OpreationName + "Pos", m_NowIndex);
    if (m_NowIndex == m_FinishIndex) LockOpen();
}

void LockMazeBase::Btn_SetItem() {
    if (!IsPlayable()) return;
    if (Screen().IsSelected(m_SetItemName)) {
        // `CloseInit` looks for this key at the next set-up, so the item is asked for only once.
        SaveDo(PlacedKey());
        Screen().UseSelected();
        Extension::Show(m_ItemImage);
        m_SetTrigger->SetTakesTouches(false);
    } else if (!m_SetFloatingTextId.empty()) {
        Screen().ShowTopText(m_SetFloatingTextId);
    }
}

void LockMazeBase::LockReset() {
    // A solved maze keeps its marker at the finish. The reset moves only the marker, so an item
    // already placed stays placed.
    if (IsPlayable()) PutMarker(m_initIndex);
}

}  // namespace Hollowmere
