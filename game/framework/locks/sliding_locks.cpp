/*
 * Runs three sliding puzzles: blocks dragged along their free ways, pieces of four shapes dragged
 * one cell at a time, and numbered pieces that hop into an empty neighbour when tapped. In the two
 * dragged kinds the pieces hold their own cells, and the lock builds a fresh board from them
 * whenever it needs to know what is free. A grab turns that into bounds, a carry stays within
 * them, and a drop settles on a cell before it asks whether the puzzle is solved. The hopping kind
 * keeps its state in `m_MyKey` instead.
 */
#include "game/framework/locks/sliding_locks.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

// A piece that is dragged less far goes back.
constexpr float kLeastBarMove = 10, kLeastPieceMove = 5;
/// So that a drag of exactly one cell does not round up to two.
constexpr float kCellSlack = 0.001f;
// The time of a hop is fixed, whatever the distance between cells.
constexpr float kHopSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(LockKlotskiBase);
REGISTER_COMPONENT(LockKlotskiDragItem);
REGISTER_COMPONENT(LockHuaRongDaoGame);
REGISTER_COMPONENT(HeroChess);
REGISTER_COMPONENT(LockChessMoveBase);
REGISTER_BOARD(LockKlotskiBase);
REGISTER_BOARD(LockHuaRongDaoGame);
REGISTER_BOARD(LockChessMoveBase);

void LockKlotskiBase::Describe(Type<LockKlotskiBase>& type) {
    using Lock = LockKlotskiBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_SizeX>()
        .Field<&Lock::m_SizeY>()
        .Field<&Lock::m_GridSize>()
        .Field<&Lock::m_TargetX>()
        .Field<&Lock::m_TargetY>();
}

void LockKlotskiBase::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const auto isBlock = [](const Image* trigger) { return trigger && trigger->Get<LockKlotskiDragItem>(); };
    data.Positive(m_GridSize)
        .AtLeast(m_Triggers, 1)
        .That(m_Triggers, std::ranges::all_of(m_Triggers, isBlock), "must each have a LockKlotskiDragItem");
    // `Board` reads the drag item of each trigger, so it can be built only once all of them are
    // known to have one.
    if (!data) return;

    Rules::SlidingBoard board = Board();
    data.That(board.IsLegal(), "the blocks overlap, or lie outside m_SizeX by m_SizeY");
    // The other blocks can be moved aside, so the target is tested with the first block alone on
    // the board.
    board.blocks.resize(1);
    const Int2 target(m_TargetX, m_TargetY), way = target - board.blocks[0].cell;
    const LockKlotskiDragItem& item = *m_Triggers[0]->Get<LockKlotskiDragItem>();
    // A block needs a way only along an axis on which it has to travel. From (0, 2) to (4, 2)
    // `way` is (4, 0), so sliding right is enough.
    const bool isInLine = (way.x == 0 || item.Slides(Rules::kRight)) && (way.y == 0 || item.Slides(Rules::kDown));
    data.That(way != Int2(0), "m_TargetX and m_TargetY equal the start")
        .That(isInLine && board.Fits(0, target), "the first block cannot slide to m_TargetX and m_TargetY");
}

void LockKlotskiBase::CloseInit() {
    LockBase::CloseInit();
    for (const Image* trigger : m_Triggers) trigger->Get<LockKlotskiDragItem>()->Init(this);
}

Rules::SlidingBoard LockKlotskiBase::Board() const {
    Rules::SlidingBoard board{{m_SizeX, m_SizeY}, {}};
    // Blocks are added in trigger order, so a block's number on the board is its trigger's index.
    // `FreeRun` relies on this, and block 0 is the one to bring to the target.
    for (const Image* trigger : m_Triggers) board.blocks.push_back(trigger->Get<LockKlotskiDragItem>()->Block());
    return board;
}

Rules::SlidingPuzzle LockKlotskiBase::Puzzle() const {
    Rules::SlidingPuzzle puzzle{
        .board = Board(), .longest = std::max(m_SizeX, m_SizeY), .target = {m_TargetX, m_TargetY}};
    for (const Image* trigger : m_Triggers) {
        const auto* item = trigger->Get<LockKlotskiDragItem>();
        std::array<bool, 4>& ways = puzzle.ways.emplace_back();
        // The entries follow the order of `Rules::kDirections`, so `ways[i]` answers for direction
        // i.
        for (int way = 0; way < Count(ways); ++way) ways[way] = item->Slides(Rules::kDirections[way]);
    }
    return puzzle;
}

int LockKlotskiBase::FreeRun(const LockKlotskiDragItem& item, Int2 direction) const {
    const int block = IndexOf(m_Triggers, item.Get<Image>());
    // Gives 0 both for an item that is not among the triggers and for a direction its type does
    // not allow, so callers need no check of their own.
    return block >= 0 && item.Slides(direction) ? Board().FreeRun(block, direction) : 0;
}

void LockKlotskiBase::DragEnd() {
    if (Board().blocks[0].cell == Int2(m_TargetX, m_TargetY)) LockOpen();
}

void LockKlotskiDragItem::Describe(Type<LockKlotskiDragItem>& type) {
    using Item = LockKlotskiDragItem;
    type.Field<&Item::m_PosX>()
        .Field<&Item::m_PosY>()
        .Field<&Item::m_SizeX>()
        .Field<&Item::m_SizeY>()
        .Field<&Item::m_MoveType>();
}

void LockKlotskiDragItem::Grab(const PointerEvent&) {
    Rect reach{m_GrabbedAt, m_GrabbedAt};
    // A blocked direction has a run of 0 and adds nothing. A block with two free cells on its
    // right and none on its left can be carried up to two cells right and not at all left.
    for (const Int2 direction : Rules::kDirections)
        reach = reach.Including(PlaceAfter(direction * m_Lock->FreeRun(*this, direction)));
    m_Min = reach.min;
    m_Max = reach.max;
}

void LockKlotskiDragItem::Carry(const PointerEvent& eventData) {
    SetPosition(Clamped(Position() + Movement(eventData)));
}

// Part of a cell counts as a whole one. A two-way block prefers the vertical move, and has no least one.
void LockKlotskiDragItem::Drop() {
    Vec2 moved = Position() - m_GrabbedAt;
    // A move counts as sideways only if it is at least 10 across and less than 10 up or down. At
    // (30, 12) the vertical part wins and the 30 is dropped.
    const bool isAcross = std::abs(moved.x) >= kLeastBarMove && std::abs(moved.y) < kLeastBarMove;
    moved[isAcross ? 1 : 0] = 0;
    if (m_MoveType != MoveType::Both && Length(moved) < kLeastBarMove) moved = Vec2(0);

    const Int2 direction = Rules::DirectionOf(moved);
    // With a grid of 100, a drag of 130 gives 1.299 and so 2 cells, one of exactly 100 gives 0.999
    // and so 1, and no movement gives 0.
    const int cells = static_cast<int>(std::ceil(Length(moved) / m_Lock->m_GridSize - kCellSlack));
    // Rounding up may ask for more than is free, so the run caps it. It has to be measured before
    // `m_PosX` and `m_PosY` change, because the board is built from them.
    const Int2 step = direction * std::min(cells, m_Lock->FreeRun(*this, direction));
    m_PosX += step.x;
    m_PosY += step.y;
    SetPosition(PlaceAfter(step));
    // Comes last, as it looks for the first block in the cell just stored.
    m_Lock->DragEnd();
}

void LockHuaRongDaoGame::Describe(Type<LockHuaRongDaoGame>& type) {
    type.Extends<LockBase>().Field<&LockHuaRongDaoGame::m_CaoCaoHero>();
}

void LockHuaRongDaoGame::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.That(Has(Pieces(), m_CaoCaoHero) && m_CaoCaoHero->m_Type == HeroChess::Shape::Big,
              "m_CaoCaoHero must be a big piece below the lock")
        .That(Board().IsLegal(), "the pieces overlap, or lie outside the board");
    // Asked only once the earlier checks hold, since `m_CaoCaoHero` may be null before that. A
    // start on the exit would be solved already.
    if (data) data.That(m_CaoCaoHero, m_CaoCaoHero->Block().cell != kExit, "starts on the exit");
}

std::vector<HeroChess*> LockHuaRongDaoGame::Pieces() const {
    return GetNode()->GetAllInChildren<HeroChess>();
}

Rules::SlidingBoard LockHuaRongDaoGame::Board() const {
    Rules::SlidingBoard board{kSize, {}};
    // The blocks keep the order of `Pieces`, so an index found in that list also names the piece
    // on the board, as `Puzzle` and `CanMove` require.
    for (const HeroChess* piece : Pieces()) board.blocks.push_back(piece->Block());
    return board;
}

Rules::SlidingPuzzle LockHuaRongDaoGame::Puzzle() const {
    const std::vector<HeroChess*> pieces = Pieces();
    return {.board = Board(),
            .ways = std::vector<std::array<bool, 4>>(pieces.size(), {true, true, true, true}),
            .piece = IndexOf(pieces, m_CaoCaoHero),
            .target = kExit};
}

bool LockHuaRongDaoGame::CanMove(const HeroChess& piece, Int2 direction) const {
    const int block = IndexOf(Pieces(), &piece);
    return block >= 0 && Board().FreeRun(block, direction) > 0;
}

void LockHuaRongDaoGame::ChargeCaoCaoEscape() {
    if (m_CaoCaoHero->Block().cell == kExit) LockOpen();
}

void HeroChess::Describe(Type<HeroChess>& type) {
    type.Field<&HeroChess::m_BagPop>()
        .Field<&HeroChess::m_RegionPos>()
        .Field<&HeroChess::m_RegionX>()
        .Field<&HeroChess::m_RegionY>()
        .Field<&HeroChess::m_Type>()
        .Field<&HeroChess::m_NowPosX>()
        .Field<&HeroChess::m_NowPosY>()
        .Field<&HeroChess::m_interval>()
        .Field<&HeroChess::m_interval_y>()
        .Operation("ResetInfo", &HeroChess::ResetInfo);
}

void HeroChess::OnLoaded() {
    // A lock given by the scene is kept; otherwise the one above this piece in the node tree is
    // used.
    if (!m_BagPop) m_BagPop = GetNode()->GetInParents<LockHuaRongDaoGame>();
}

Rules::SlidingBoard::Block HeroChess::Block() const {
    const bool isWide = m_Type == Shape::Big || m_Type == Shape::Wide,
               isTall = m_Type == Shape::Big || m_Type == Shape::Tall;
    // A big piece covers 2 by 2 cells, a wide one 2 by 1, a tall one 1 by 2, and any other shape a
    // single cell.
    return {{m_NowPosX, m_NowPosY}, {isWide ? 2 : 1, isTall ? 2 : 1}};
}

void HeroChess::ResetInfo() {
    // The cell and the position on screen are separate state and must be put back together, or the
    // board would disagree with what is shown.
    m_NowPosX = m_RegionX;
    m_NowPosY = m_RegionY;
    SetPosition(m_RegionPos);
}

void HeroChess::Grab(const PointerEvent& eventData) {
    LockPiece::Grab(eventData);
    Rect reach{m_GrabbedAt, m_GrabbedAt};
    for (const Int2 direction : Rules::kDirections) {
        // Adds one cell at most for each direction, however far the way is free, so a longer trip
        // takes several drags.
        if (m_BagPop->CanMove(*this, direction)) reach = reach.Including(PlaceAfter(direction));
    }
    m_Min = reach.min;
    m_Max = reach.max;
}

void HeroChess::Carry(const PointerEvent& eventData) {
    const float across = std::abs(Position().x - m_GrabbedAt.x), up = std::abs(Position().y - m_GrabbedAt.y);
    // `m_NowPos` follows the pointer on both axes, while only the position shown is held to one.
    // The axis is chosen from the position last shown, so a piece 8 across stays on that axis even
    // if the pointer goes 20 up, and can change only after coming back to within 5 of its place.
    m_NowPos = Clamped(m_NowPos + Movement(eventData));
    Vec2 position = m_NowPos;
    const int heldAxis = across > up ? 1 : 0;
    if (std::max(across, up) >= kLeastPieceMove) position[heldAxis] = m_GrabbedAt[heldAxis];
    SetPosition(position);
}

// The bounds let a piece leave its place only in directions that are open.
void HeroChess::Drop() {
    const Vec2 moved = Position() - m_GrabbedAt;
    // A drag of 4 goes back, while one of 7 already counts as a whole cell.
    if (std::max(std::abs(moved.x), std::abs(moved.y)) < kLeastPieceMove) return PutBack();
    const Int2 step = Rules::DirectionOf(moved);
    m_NowPosX += step.x;
    m_NowPosY += step.y;
    SetPosition(PlaceAfter(step));
    // The new cell must be stored by now, because the exit test reads it from the piece. Only a
    // big piece can be the one that has to escape.
    if (m_Type == Shape::Big) m_BagPop->ChargeCaoCaoEscape();
}

void LockChessMoveBase::Describe(Type<LockChessMoveBase>& type) {
    using Lock = LockChessMoveBase;
    type.Extends<LockBase>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_ColCount>()
        .Field<&Lock::m_RegionPos>()
        .Field<&Lock::m_Distance>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MyKey>();
}

void LockChessMoveBase::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.That(m_ColCount >= 2 && Count(m_MyKey) % m_ColCount == 0,
              "m_ColCount must be at least 2, and m_MyKey whole rows of it")
        .Length(m_Triggers, Count(m_MyKey))
        .That(m_MyKey, Has(m_MyKey, 0), "has no empty cell")
        .Shuffled(m_Key, m_MyKey);
    // Waits for the checks above because the largest value of an empty list is undefined. Pieces
    // are numbered from 1, so {1, 2, 3, 0} needs three nodes.
    if (data) data.AtLeast(m_MoveTrans, std::ranges::max(m_MyKey));
}

Vec2 LockChessMoveBase::PlaceOf(int cell) const {
    // Cells are numbered row by row: with 3 columns, cell 5 is column 2 of row 1, both counted
    // from 0.
    return m_RegionPos + Rules::CellOffset(Rules::CellGrid{m_ColCount}.CellOf(cell), m_Distance);
}

void LockChessMoveBase::PlaceSolved() const {
    for (int cell = 0; cell < Count(m_Key); ++cell) {
        // 0 marks an empty cell. Piece n is `m_MoveTrans[n - 1]`, so without this test an empty
        // cell would read index -1.
        if (m_Key[cell] <= 0) continue;
        Node* piece = m_MoveTrans[m_Key[cell] - 1];
        // A hop still running would go on moving the piece after it has been placed.
        Tweens::Kill(piece);
        piece->SetAnchoredPosition(PlaceOf(cell));
    }
}

void LockChessMoveBase::OpenInit() {
    LockBase::OpenInit();
    PlaceSolved();
}

void LockChessMoveBase::LockOpen() {
    if (!CanOpen()) return;
    LockBase::LockOpen();
    // Played to the end, the last hop is already on its way home.
    if (m_MyKey == m_Key) return;
    // Reached when the lock opens before the pieces are in order; state and picture are then both
    // set to the answer.
    m_MyKey = m_Key;
    PlaceSolved();
}

void LockChessMoveBase::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    const std::optional<int> target = Rules::FirstEmptyNeighbour(m_MyKey, m_ColCount, index);
    if (!target) return;
    // The piece must be looked up before the swap, since afterwards `m_MyKey[index]` is 0. The
    // swap does not wait for the hop to end, so the next tap already works on the new order.
    Tweens::Move(m_MoveTrans[m_MyKey[index] - 1], PlaceOf(*target), kHopSeconds);
    std::swap(m_MyKey[index], m_MyKey[*target]);
    if (m_MyKey == m_Key) LockOpen();
}

}  // namespace Hollowmere
