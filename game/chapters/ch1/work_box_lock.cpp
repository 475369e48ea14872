/*
 * Turns drags on blocks into moves of one cell at a time on a board of grooves. M1CCWorkBoxItem
 * sits on a block and passes the lock each drag along with how far the pointer has drawn ahead.
 * M1CCWorkBoxLock picks a way, asks a freshly built GrooveBoard whether it is open, stores the new
 * cells and slides the block there. m_MyKey is the state that the board, the positions and the
 * solved test all read, and it changes before the slide begins.
 */
#include "game/chapters/ch1/work_box_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using enum MoveWorkBoxInfo::Way;

constexpr Color kHeldTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kLeastDrag = 5;
constexpr float kLeastLead = 20;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(M1CCWorkBoxLock);
REGISTER_COMPONENT(M1CCWorkBoxItem);
REGISTER_BOARD(M1CCWorkBoxLock);

void MoveWorkBoxInfo::Describe(Type<MoveWorkBoxInfo>& type) {
    type.Field<&MoveWorkBoxInfo::m_CanMove>();
}

void M1CCWorkBoxLock::Describe(Type<M1CCWorkBoxLock>& type) {
    using Box = M1CCWorkBoxLock;
    type.Extends<LockBase>()
        .Field<&Box::m_MyKey>()
        .Field<&Box::m_Key>()
        .Field<&Box::M_BoxInfo>()
        .Field<&Box::m_PointTrans>()
        .Field<&Box::m_Row>();
}

void M1CCWorkBoxLock::Check(DataCheck& check) const {
    // The number of cells comes from M_BoxInfo, and the other lists are measured against it or
    // against m_Key.
    const int cells = Count(M_BoxInfo);
    FieldCheck fields(check, *this);
    fields.Length(m_PointTrans, cells)
        .Length(m_MyKey, Count(m_Key))
        .Length(m_Triggers, Count(m_Key))
        .Below(m_MyKey, cells)
        .Below(m_Key, cells)
        .Unsolved(m_Key, m_MyKey);
    for (int cell = 0; fields && cell < cells; ++cell) {
        if (!FieldCheck(check, M_BoxInfo[cell]).Length(M_BoxInfo[cell].m_CanMove, kWays)) return;
        fields.That(Neighbour(cell, kDown) < cells && Neighbour(cell, kRight) < cells,
                    "M_BoxInfo has a move past the last cell");
    }
}

void M1CCWorkBoxLock::CloseInit() {
    LockBase::CloseInit();
    // The starting cells are saved before InitKey runs, because InitKey copies m_InitKey back over
    // m_MyKey.
    m_InitKey = m_MyKey;
    InitKey();
}

void M1CCWorkBoxLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitKey();
}

void M1CCWorkBoxLock::InitKey() {
    // Slides are stopped before the blocks are placed, or one still running would carry its block
    // away from the starting cell.
    StopPieces(m_Triggers);
    m_IsMove = false;
    m_MyKey = m_InitKey;
    for (int i = 0; i < Count(m_Triggers); ++i) {
        SetHeld(i, false);
        m_Triggers[i]->GetNode()->SetAnchoredPosition(m_PointTrans[m_MyKey[i]]->AnchoredPosition());
    }
}

void M1CCWorkBoxLock::SetHeld(int index, bool isHeld) const {
    // A block that is held when the lock stops being playable turns white, whatever isHeld says.
    if (!HasBadData()) m_Triggers[index]->SetColor(isHeld && IsPlayable() ? kHeldTint : kWhite);
}

bool M1CCWorkBoxLock::IsHaveKey(int cell) const {
    return Has(m_MyKey, cell);
}

GrooveBoard M1CCWorkBoxLock::Board() const {
    GrooveBoard board{.columns = m_Row, .studs = m_MyKey, .goal = m_Key};
    for (const MoveWorkBoxInfo& cell : M_BoxInfo) {
        GrooveBoard::Ways& ways = board.ways.emplace_back();
        // At most kWays flags are copied. Check calls this through Neighbour while the lists of
        // later cells are still unmeasured, so a list of the wrong length must not overrun the
        // array.
        std::ranges::copy_n(cell.m_CanMove.begin(), std::min(Count(cell.m_CanMove), int{kWays}), ways.begin());
    }
    return board;
}

void M1CCWorkBoxLock::OnDrag(int index, Vec2 delta, Vec2 lead) {
    if (m_IsMove || !IsPlayable()) return;
    GrooveBoard board = Board();
    // Both arrays are in the order of Way, so that a way can index them, and up is positive y.
    const float pulls[] = {delta.y, -delta.y, -delta.x, delta.x};
    const float leads[] = {lead.y, -lead.y, -lead.x, lead.x};
    int way = -1;
    // An open way sideways wins over one up or down.
    for (const MoveWorkBoxInfo::Way pulled : {kUp, kDown, kLeft, kRight}) {
        // Both limits must be met: a delta of 6 to the right with a lead of 15 does nothing, while
        // the same delta with a lead of 25 can move the block.
        if (pulls[pulled] < kLeastDrag || leads[pulled] < kLeastLead) continue;
        if (board.ways[m_MyKey[index]][pulled]) way = pulled;
    }
    if (way < 0 || board.Target(index, way) < 0) return;

    PlayEffect("Puzzlewood");
    m_IsMove = true;
    board.Play({index, way});
    m_MyKey = board.studs;
    // The solved test waits for the slide to end, and m_IsMove keeps every other block still until
    // then.
    Tweens::Move(m_Triggers[index], m_PointTrans[m_MyKey[index]]->AnchoredPosition(), kMoveSeconds).OnComplete([this] {
        m_IsMove = false;
        if (Board().IsSolved()) LockOpen();
    });
}

void M1CCWorkBoxItem::Describe(Type<M1CCWorkBoxItem>& type) {
    type.Field<&M1CCWorkBoxItem::m_Index>().Field<&M1CCWorkBoxItem::m_Lock>();
}

void M1CCWorkBoxItem::Check(DataCheck& check) const {
    check.Require(m_Lock && InRange(m_Lock->m_Key, m_Index), "names no block of a box");
}

void M1CCWorkBoxItem::SetHeld(bool isHeld) const {
    if (!HasBadData()) m_Lock->SetHeld(m_Index, isHeld);
}

void M1CCWorkBoxItem::OnPointerDown(const PointerEvent&) {
    if (HasBadData()) return;
    m_PressedCell = m_Lock->CellPosition(m_Index);
    SetHeld(true);
}

void M1CCWorkBoxItem::OnDrag(const PointerEvent& event) {
    if (HasBadData()) return;
    const Vec2 pointerTravel = event.CanvasPosition() - event.CanvasPressPosition();
    // The cell changes as soon as a step starts, so the step is taken off the lead at once. With
    // cells 100 units apart, a pointer 130 to the right of the press has a lead of 30 after one
    // step.
    const Vec2 blockTravel = m_Lock->CellPosition(m_Index) - m_PressedCell;
    m_Lock->OnDrag(m_Index, event.delta, pointerTravel - blockTravel);
}

}  // namespace Hollowmere
