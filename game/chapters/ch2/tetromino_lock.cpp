/*
 * Runs a lock where pieces are dragged and turned on a grid until they cover the key's cells. Each
 * item holds its own cell and rotation; the lock gathers them into a `TetrominoBoard` whenever a
 * rule has to be applied. A press brings the piece to the front, a drag or a tap chooses it, and
 * the chosen piece is the one that the sliding button turns. Drops and turns both end in
 * `IsLockOpen`. The items reach the grid's geometry through the lock, so `Init` must give them
 * their lock before they are placed.
 */
#include "game/chapters/ch2/tetromino_lock.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr Color kChosenTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kButtonSlideSeconds = 0.3f;
constexpr float kButtonShownX = 0, kButtonHiddenX = -100;
constexpr char kButtonSound[] = "TouchButton";
// Each shape in the tables has four points, and `TetrisPoint` pairs them with the images by index.
constexpr int kCellsOfPiece = 4;
/// A piece is at most four cells long, so a grid at least as large can always take a turned piece back inside.
constexpr int kLeastSide = 4;
/// The tallest piece reaches three rows above its anchor: below that a turn never moves a piece in the tray.
constexpr int kTrayTopRow = 3;

// Gives 0 for a number that is no piece, which `Check` uses to refuse it.
int Rotations(int type) {
    return static_cast<int>(M2BlockCreator::GetInstance().GetBlockRotate(type).size());
}

}  // namespace

REGISTER_COMPONENT(M2TetrisILock);
REGISTER_COMPONENT(M2TetrisItem);
REGISTER_BOARD(M2TetrisILock);

void M2TetrisILock::Describe(Type<M2TetrisILock>& type) {
    using Lock = M2TetrisILock;
    type.Extends<LockBase>()
        .Field<&Lock::m_SizeX>()
        .Field<&Lock::m_SizeY>()
        .Field<&Lock::m_GridSize>()
        .Field<&Lock::m_AllItems>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_RPos>()
        .Field<&Lock::minX>()
        .Field<&Lock::maxX>()
        .Field<&Lock::minY>()
        .Field<&Lock::maxY>()
        .Field<&Lock::minMoveX>()
        .Field<&Lock::maxMoveX>()
        .Field<&Lock::minMoveY>()
        .Field<&Lock::maxMoveY>()
        .Field<&Lock::m_RotationImage>()
        .Field<&Lock::m_RoateButtonColor>()
        .Operation("RotateBlock", &Lock::RotateBlock)
        .Operation("SetLight", &Lock::SetLight);
}

void M2TetrisILock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.That(m_SizeX, m_SizeX >= kLeastSide, "must be at least 4")
        .That(m_SizeY, m_SizeY >= kLeastSide, "must be at least 4")
        .Positive(m_GridSize)
        .AtLeast(m_AllItems, 1)
        .Length(m_RoateButtonColor, Count(m_AllItems))
        .Set(m_RotationImage);
    // What follows reads through the button image and the items.
    if (!data) return;
    data.That(m_RotationImage, m_RotationImage->GetNode()->Find("icon") != nullptr, "has no child \"icon\"");
    for (const M2TetrisItem* item : m_AllItems) {
        FieldCheck piece(check, *item);
        piece.That(item->m_itemType, Rotations(item->m_itemType) > 0, "is no kind of piece")
            .Length(item->m_TetrisImage, kCellsOfPiece);
        // The rotations can only be bounded once the type is known to be a real one.
        if (piece) {
            const int turns = Rotations(item->m_itemType);
            piece.Below(item->m_Roate, turns).Below(item->m_CompleteRoate, turns);
        }
        if (!piece) {
            data.That(false, "m_AllItems has a piece whose data is refused");
            // The board checks below look up shapes by type and rotation without testing them, so
            // they must not see this piece.
            return;
        }
    }

    TetrominoBoard board = Board();
    for (const M2TetrisItem* item : m_AllItems) {
        const TetrominoBoard::Piece start = item->Piece();
        // Either negative coordinate counts as off the grid, but a valid tray start needs a
        // negative column: (2, -1) is refused.
        const bool isInTray = start.cell.x < 0 || start.cell.y < 0;
        data.That(isInTray ? start.cell.x < 0 && start.cell.y >= kTrayTopRow : board.Fits(start, start.cell),
                  "m_AllItems has a piece that starts outside the grid but not in the tray, at a negative column on "
                  "row 3 or below");
        const TetrominoBoard::Piece solution = item->Solution();
        data.That(solution.cell.x >= 0 && solution.cell.y >= 0 && board.Fits(solution, solution.cell),
                  "m_AllItems has a piece whose solution place lies outside the grid");
    }
    const std::vector<int> key = SolutionKey();
    // The list is ascending, so a cell covered twice shows up as two equal neighbours.
    data.That(std::ranges::adjacent_find(key) == key.end(), "the pieces' solution places overlap")
        .That(m_Key.empty() || m_Key == key, "m_Key must be the cells that the pieces' solution places cover");
    board.key = key;
    data.That(!board.IsSolved(), "the pieces start on their solution");
}

// Lays the solution places on a board of their own and reads off the cells, so the key cannot
// disagree with the pieces.
std::vector<int> M2TetrisILock::SolutionKey() const {
    TetrominoBoard solved{.columns = m_SizeX, .rows = m_SizeY};
    for (const M2TetrisItem* item : m_AllItems) solved.pieces.push_back(item->Solution());
    return solved.Covered();
}

TetrominoBoard M2TetrisILock::Board() const {
    TetrominoBoard board{.columns = m_SizeX, .rows = m_SizeY, .key = m_Key};
    // `m_Key` may still be empty before either init has run, as in `Check`.
    if (board.key.empty()) board.key = SolutionKey();
    for (const M2TetrisItem* item : m_AllItems) board.pieces.push_back(item->Piece());
    return board;
}

void M2TetrisILock::OpenInit() {
    m_Key = SolutionKey();
    LockBase::OpenInit();
    // Must come before `SetComplete`, which places the piece through the lock pointer and repaints
    // it in the colour that `Init` stores.
    InitItems();
    // The boot as it was left: packed.
    for (M2TetrisItem* item : m_AllItems) item->SetComplete();
    SlideRotateButton(kButtonHiddenX);
}

void M2TetrisILock::CloseInit() {
    m_Key = SolutionKey();
    LockBase::CloseInit();
    InitItems();
    // Ends a slide still running, which would otherwise move the button again after it is put at
    // its hidden place.
    Tweens::Complete(m_RotationImage->GetNode());
    m_RotationImage->GetNode()->SetLocalPosition({kButtonHiddenX, m_RotationImage->GetNode()->LocalPosition().y});
}

void M2TetrisILock::InitItems() {
    for (M2TetrisItem* item : m_AllItems) {
        item->m_Min = {minX, minY};
        item->m_Max = {maxX, maxY};
        item->Init(this);
    }
}

void M2TetrisILock::PressItem(M2TetrisItem* item) {
    m_trans = item->GetNode();
    m_trans->MoveToFront();
    ShowRoate();
}

void M2TetrisILock::ReleaseItem(M2TetrisItem* item) {
    // Clearing the others leaves at most one piece chosen, which `ShowRoate` and `RotateBlock`
    // count on when they take the first they find.
    for (M2TetrisItem* other : m_AllItems) {
        if (other != item) other->SetCancelChoose(false);
    }
    // Only a tap gets here with the flag unset; a drag has already chosen the piece in
    // `DragBegin`, and `TouchChoose` must not act on it again.
    if (!m_IsMove) item->TouchChoose();
    m_IsMove = false;
    ShowRoate();
}

void M2TetrisILock::DragBegin(M2TetrisItem* item) {
    if (!IsPlayable()) return;
    m_IsMove = true;
    item->SetCancelChoose(true);
}

void M2TetrisILock::ShowRoate() {
    const auto chosen = std::ranges::find_if(m_AllItems, &M2TetrisItem::GetIsChoose);
    if (chosen == m_AllItems.end() || !IsPlayable()) return SlideRotateButton(kButtonHiddenX);
    PlayEffectNoSuccession(kButtonSound);
    if (auto* icon = m_RotationImage->GetNode()->Find("icon")->Get<Image>()) {
        // The colours run parallel to `m_AllItems`, so the chosen piece's index picks its own.
        icon->SetColor(m_RoateButtonColor[chosen - m_AllItems.begin()]);
    }
    SlideRotateButton(kButtonShownX);
}

void M2TetrisILock::SlideRotateButton(float x) {
    Node* button = m_RotationImage->GetNode();
    // Finishing the old slide first keeps two slides from pulling the button to different places.
    Tweens::Complete(button);
    Tweens::MoveLocalX(button, x, kButtonSlideSeconds);
}

void M2TetrisILock::DragEnd(M2TetrisItem* item) {
    if (!IsPlayable()) return;
    PlayEffect(kButtonSound);
    const TetrominoBoard::Piece piece = item->Piece();
    const auto cell = Board().DropCell(item->Position(), m_RPos, m_GridSize, {minMoveX, maxMoveX, minMoveY}, piece);
    // Only the grid's bounds decide here, not the other pieces, so a drop on top of another piece
    // is accepted. A refused drop goes back to the last accepted place, on the grid or in the
    // tray, and keeps its rotation.
    cell ? item->SetPoint(*cell) : item->InitPoint();
    IsLockOpen();
}

void M2TetrisILock::RotateBlock() {
    if (!IsPlayable()) return;
    PlayEffect(kButtonSound);
    const auto chosen = std::ranges::find_if(m_AllItems, &M2TetrisItem::GetIsChoose);
    if (chosen == m_AllItems.end()) return;
    M2TetrisItem* item = *chosen;
    item->RotateBlock();
    const TetrominoBoard::Piece turned = item->Piece();
    // A piece in the tray lies low enough never to need it.
    if (turned.cell.x >= 0 && turned.cell.y >= 0) {
        // A flat TYPE_I on row 1 stands up to row -2 when turned, so it is moved down to row 3.
        const Int2 inside = Board().PushedInside(turned);
        if (inside != turned.cell) item->SetPoint(inside);
    }
    IsLockOpen();
}

// Called after every drop and turn. Only the covered cells count, not which piece covers them, so
// an arrangement other than the stored solution opens the lock too.
void M2TetrisILock::IsLockOpen() {
    if (GetMyKey() != m_Key) return;
    // Leaves the player's own arrangement in place; only a skip moves the pieces to the solution.
    m_IsSkip = false;
    LockOpen();
}

void M2TetrisILock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        for (M2TetrisItem* item : m_AllItems) item->SetComplete();
    }
    // Also needed after a win by hand, where the piece just moved may still carry the chosen tint.
    for (M2TetrisItem* item : m_AllItems) item->SetCancelChoose(false);
    SlideRotateButton(kButtonHiddenX);
    LockBase::LockOpen();
}

void M2TetrisILock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    // A drag cut off by the reset would otherwise make the next tap count as a drag.
    m_IsMove = false;
    for (M2TetrisItem* item : m_AllItems) item->ResetPoint();
    SlideRotateButton(kButtonHiddenX);
}

void M2TetrisILock::SetLight() {
    for (Image* trigger : m_Triggers) {
        if (trigger) trigger->SetColor(kWhite);
    }
}

void M2TetrisItem::Describe(Type<M2TetrisItem>& type) {
    using Item = M2TetrisItem;
    type.Field<&Item::m_PosX>()
        .Field<&Item::m_PosY>()
        .Field<&Item::m_Size>()
        .Field<&Item::m_itemType>()
        .Field<&Item::m_TetrisImage>()
        .Field<&Item::m_Roate>()
        .Field<&Item::m_CompletePosX>()
        .Field<&Item::m_CompletePosY>()
        .Field<&Item::m_CompleteRoate>()
        .Operation("SetCancelChoose", &Item::SetCancelChoose)
        .Operation("TouchChoose", &Item::TouchChoose);
}

// Records the start that `ResetPoint` returns to. `m_point` keeps the start position from here on,
// while `m_initPoint` follows each accepted place. The colour is read from the first image and
// later painted on all of them, so it has to be read before any tint is applied.
void M2TetrisItem::Init(M2TetrisILock* lock) {
    m_Lock = lock;
    m_StartCell = {m_PosX, m_PosY};
    m_initPosX = m_PosX;
    m_initPosY = m_PosY;
    m_ItemColor = m_TetrisImage[0]->GetColor();
    m_InitRoate = m_Roate;
    m_point = m_initPoint = m_Lock->CellPosition(m_StartCell);
    SetPosition(m_point);
    m_IsChoose = false;
    TetrisPoint();
    InitColor();
}

// Lays out the images for the present rotation, and has to run after each change of `m_Roate`.
// With `m_Size` 48, point (1, 2) puts its image at (48, 96) from the anchor.
void M2TetrisItem::TetrisPoint() {
    const auto shapes = M2BlockCreator::GetInstance().GetBlockRotate(m_itemType);
    m_TetrisPoint = shapes[m_Roate];
    for (int k = 0; k < Count(m_TetrisImage); ++k) {
        const MyPoint& point = m_TetrisPoint[k];
        m_TetrisImage[k]->GetNode()->SetAnchoredPosition(
            {static_cast<float>(m_Size * point._line), static_cast<float>(m_Size * point._list)});
    }
}

void M2TetrisItem::InitColor() {
    for (Image* image : m_TetrisImage) image->SetColor(m_IsChoose ? kChosenTint : m_ItemColor);
}

// Despite the name this sets the choice either way: true chooses the piece and tints it, false
// lets go of it.
void M2TetrisItem::SetCancelChoose(bool isChoose) {
    m_IsChoose = isChoose;
    InitColor();
}

void M2TetrisItem::RotateBlock() {
    const int turns = Rotations(m_itemType);
    // Wraps at the number of distinct turns: TYPE_Z_LEFT goes 0, 1, 0, and TYPE_O stays at 0.
    m_Roate = (m_Roate + 1) % turns;
    TetrisPoint();
    LogInfo("M2BlockCreator.GetInstance().GetBlockRotate(m_itemType).Length{}", turns);
}

// Accepts a new place. The cell, the cell to fall back on and the position change together, so a
// later refused drop returns here.
void M2TetrisItem::SetPoint(Int2 cell) {
    m_PosX = m_initPosX = cell.x;
    m_PosY = m_initPosY = cell.y;
    m_initPoint = m_Lock->CellPosition(cell);
    SetPosition(m_initPoint);
}

void M2TetrisItem::InitPoint() {
    m_PosX = m_initPosX;
    m_PosY = m_initPosY;
    SetPosition(m_initPoint);
}

void M2TetrisItem::ResetPoint() {
    SetCancelChoose(false);
    m_Roate = m_InitRoate;
    m_PosX = m_initPosX = m_StartCell.x;
    m_PosY = m_initPosY = m_StartCell.y;
    // Without this a refused drop after the reset would send the piece back to its last place on
    // the grid.
    m_initPoint = m_point;
    SetPosition(m_point);
    TetrisPoint();
}

void M2TetrisItem::SetComplete() {
    // Set before `TetrisPoint`, which arranges the images by it.
    m_Roate = m_CompleteRoate;
    SetPoint({m_CompletePosX, m_CompletePosY});
    TetrisPoint();
    SetCancelChoose(false);
}

void M2TetrisItem::OnPointerDown(const PointerEvent&) {
    if (IsPlayable()) m_Lock->PressItem(this);
}

void M2TetrisItem::OnPointerUp(const PointerEvent&) {
    if (IsPlayable()) m_Lock->ReleaseItem(this);
}

void M2TetrisItem::Grab(const PointerEvent& eventData) {
    DragBase::OnBeginDrag(eventData);
    m_Lock->DragBegin(this);
}

void M2TetrisItem::Carry(const PointerEvent& eventData) {
    // Only the picture moves. The stored cell stays at the last accepted place until the drop, so
    // a board built during the drag still has the piece there.
    SetPosition(Clamped(Position() + Movement(eventData)));
}

void M2TetrisItem::Drop() {
    m_Lock->DragEnd(this);
}

}  // namespace Hollowmere
