/*
 * Plays the circuit on two levels: CircuitBoard holds the rules as a plain value, while the pieces
 * in the scene hold the live cells and terminals. To judge a slide or the solution the lock takes
 * a fresh Board() from its pieces, so a move played on such a copy never reaches the scene. A drag
 * goes from the piece to DragMove and a button to OnClickRotate; both start a tween whose
 * completion calls CanConnect, which opens the lock once the terminals meet. A piece's Init must
 * run before its InitPoint or Skip, which work from the start it records.
 */
#include "game/chapters/ch5/circuit.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kSound[] = "Puzzlewood";
constexpr char kArrow[] = "arrow";
constexpr float kSwipe = 5;
constexpr float kQuarter = 90;
constexpr int kSides = 4;

}  // namespace

Int2 CircuitBoard::Step(Int2 cell, int side) {
    switch (side) {
        case kUp: return {cell.x, cell.y - 1};
        case kDown: return {cell.x, cell.y + 1};
        case kLeft: return {cell.x - 1, cell.y};
        default: return {cell.x + 1, cell.y};
    }
}

// The result is again in the order up, down, left, right. A piece with type 1 up and type 2 left,
// {1, 0, 2, 0}, becomes {2, 0, 0, 1}: type 2 is now up and type 1 right.
std::array<int, 4> CircuitBoard::Turned(const std::array<int, 4>& sides) {
    return {sides[kLeft], sides[kRight], sides[kDown], sides[kUp]};
}

// A delta of (20, 6) gives kUp although it runs mostly sideways, and a piece that slides across
// only then stays put. A delta of (4, -4) gives no way.
std::optional<int> CircuitBoard::WayOf(Vec2 delta) {
    // Canvas y points up and the grid's rows count down.
    if (delta.y >= kSwipe) return kUp;
    if (delta.y <= -kSwipe) return kDown;
    if (delta.x <= -kSwipe) return kLeft;
    if (delta.x >= kSwipe) return kRight;
    return std::nullopt;
}

int CircuitBoard::PieceAt(Int2 cell) const {
    for (int i = 0; i < Count(pieces); ++i) {
        if (pieces[i].x == cell.x && pieces[i].y == cell.y) return i;
    }
    return -1;
}

// A turn is refused here as well, since kTurn lies past kRight; Moves and Play handle turns apart.
bool CircuitBoard::CanSlide(int piece, int way) const {
    if (!InRange(pieces, piece) || way < kUp || way > kRight) return false;
    const CircuitPiece& at = pieces[piece];
    const bool isVertical = way == kUp || way == kDown;
    if (at.moveType == 3 || (isVertical && at.moveType == 0) || (!isVertical && at.moveType == 1)) return false;
    const Int2 to = Step({at.x, at.y}, way);
    return IsInside(to) && PieceAt(to) < 0;
}

// A terminal towards the edge or an empty cell fails, because other is then -1. With type 2 on its
// right, a piece needs type 2 on its neighbour's left. A neighbour's terminal facing a blank side
// of this piece goes unnoticed here and is caught when IsSolved asks the neighbour.
bool CircuitBoard::IsAllConnect(int piece) const {
    const CircuitPiece& at = pieces[piece];
    for (int side = 0; side < kSides; ++side) {
        if (at.sides[side] <= 0) continue;
        const Int2 next = Step({at.x, at.y}, side);
        const int other = IsInside(next) ? PieceAt(next) : -1;
        if (other < 0 || pieces[other].sides[Opposite(side)] != at.sides[side]) return false;
    }
    return true;
}

std::vector<CircuitBoard::Move> CircuitBoard::Moves() const {
    std::vector<Move> moves;
    for (int piece = 0; piece < Count(pieces); ++piece) {
        for (int way = kUp; way <= kRight; ++way) {
            if (CanSlide(piece, way)) moves.push_back({piece, way});
        }
    }
    for (const int piece : turnable) {
        if (InRange(pieces, piece)) moves.push_back({piece, kTurn});
    }
    return moves;
}

void CircuitBoard::Play(const Move& move) {
    if (move.way == kTurn) {
        if (InRange(pieces, move.piece)) pieces[move.piece].sides = Turned(pieces[move.piece].sides);
        return;
    }
    if (!CanSlide(move.piece, move.way)) return;
    CircuitPiece& at = pieces[move.piece];
    const Int2 to = Step({at.x, at.y}, move.way);
    at.x = to.x;
    at.y = to.y;
}

bool CircuitBoard::IsSolved() const {
    for (int piece = 0; piece < Count(pieces); ++piece) {
        if (!IsAllConnect(piece)) return false;
    }
    return true;
}

REGISTER_COMPONENT(M5C3KlotskiItem);
REGISTER_COMPONENT(M5C3KlotskiLock);
REGISTER_BOARD(M5C3KlotskiLock);

void M5C3KlotskiItem::Describe(Type<M5C3KlotskiItem>& type) {
    using Item = M5C3KlotskiItem;
    type.Field<&Item::m_PosX>()
        .Field<&Item::m_PosY>()
        .Field<&Item::m_SizeX>()
        .Field<&Item::m_SizeY>()
        .Field<&Item::m_MoveType>()
        .Field<&Item::m_DirectionIndex>()
        .Field<&Item::m_DirectionImage>()
        .Field<&Item::m_MovePosX>()
        .Field<&Item::m_MovePosY>()
        .Field<&Item::m_MoveRoate>()
        .Field<&Item::m_Lock>();
}

// Each event is judged by its own delta and nothing is added up, so a drag that moves 3 units per
// event never slides the piece.
void M5C3KlotskiItem::OnDrag(const PointerEvent& event) {
    const Vec2 delta = event.CanvasDelta();
    if (m_Lock) m_Lock->DragMove(this, delta.x, delta.y);
}

namespace {

std::array<int, 4> SidesOf(const std::vector<int>& terminals) {
    std::array<int, 4> sides{};
    for (int side = 0; side < kSides && side < Count(terminals); ++side) sides[side] = terminals[side];
    return sides;
}

}  // namespace

CircuitPiece M5C3KlotskiItem::Piece() const {
    return {m_PosX, m_PosY, m_MoveType, SidesOf(m_DirectionIndex)};
}

// During play m_DirectionIndex holds terminals that may have been turned. Counting the solved
// turns from those would turn too far, so SolvedBoard starts here.
std::array<int, 4> M5C3KlotskiItem::StartSides() const {
    // Before the set-up records them, the terminals are the start's.
    return SidesOf(m_InitDirectionIndex.empty() ? m_DirectionIndex : m_InitDirectionIndex);
}

void M5C3KlotskiItem::Init(M5C3KlotskiLock* lock, const std::vector<SpriteRef>& lineSprite,
                           const std::vector<SpriteRef>& typeSprite) {
    m_Lock = lock;
    if (Image* arrow = GetNode()->Find<Image>(kArrow)) {
        arrow->GetNode()->SetActive(m_MoveType != 2);
        // The first sprite serves type 1 as it is and type 0 turned by 90 degrees; type 3 has a
        // sprite of its own, and type 2 hides the arrow.
        arrow->GetNode()->SetRotation(m_MoveType == 0 ? kQuarter : 0);
        if (m_MoveType == 3) {
            arrow->SetSprite(typeSprite[1]);
            arrow->SetNativeSize();
        } else {
            arrow->SetSprite(typeSprite[0]);
        }
    }
    GetNode()->SetAnchoredPosition(lock->CellPoint(m_PosX, m_PosY));
    m_initPoint = GetNode()->AnchoredPosition();
    m_initPosX = m_PosX;
    m_initPosY = m_PosY;
    m_InitDirectionIndex = m_DirectionIndex;
    for (int side = 0; side < kSides; ++side) {
        Image* image = m_DirectionImage[side];
        const int terminal = m_DirectionIndex[side];
        image->GetNode()->SetActive(terminal > 0);
        // Terminal types count from 1 because 0 means none, so type 1 takes sprite 0.
        if (terminal > 0) image->SetSprite(lineSprite[terminal - 1]);
    }
}

void M5C3KlotskiItem::InitPoint() {
    LockBase::StopPiece(this);
    m_PosX = m_initPosX;
    m_PosY = m_initPosY;
    m_DirectionIndex = m_InitDirectionIndex;
    GetNode()->SetAnchoredPosition(m_initPoint);
    GetNode()->SetRotation(0);
}

// Turns the data only. The caller turns the node, by a tween in OnClickRotate and at once in Skip.
void M5C3KlotskiItem::Rotate() {
    const std::array<int, 4> turned = CircuitBoard::Turned(Piece().sides);
    m_DirectionIndex.assign(turned.begin(), turned.end());
}

// Negative degrees are clockwise: -90 gives 1 turn, 90 gives -1 and thus 3, and -450 gives 5 and
// thus 1. Adding kSides before the second remainder is needed because % keeps the sign of a
// negative number in C++.
int M5C3KlotskiItem::SolvedTurns() const {
    const int quarters = static_cast<int>(std::lround(-m_MoveRoate / kQuarter));
    return ((quarters % kSides) + kSides) % kSides;
}

void M5C3KlotskiItem::Skip() {
    LockBase::StopPiece(this);
    m_PosX = m_MovePosX;
    m_PosY = m_MovePosY;
    // Starting from the recorded terminals makes the result the same however far the player has
    // turned the piece.
    m_DirectionIndex = m_InitDirectionIndex;
    for (int turn = 0; turn < SolvedTurns(); ++turn) Rotate();
    GetNode()->SetAnchoredPosition(m_Lock->CellPoint(m_MovePosX, m_MovePosY));
    GetNode()->SetRotation(m_MoveRoate);
}

void M5C3KlotskiLock::Describe(Type<M5C3KlotskiLock>& type) {
    using Lock = M5C3KlotskiLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_SizeX>()
        .Field<&Lock::m_SizeY>()
        .Field<&Lock::m_GridSize>()
        .Field<&Lock::m_ExcursionPoint>()
        .Field<&Lock::m_PointTrans>()
        .Field<&Lock::m_AllItems>()
        .Field<&Lock::m_LineSprite>()
        .Field<&Lock::m_TypeSprite>()
        .Field<&Lock::m_TurnPieces>()
        .Operation("OnClickRotate", &Lock::OnClickRotate);
}

void M5C3KlotskiLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Positive(m_SizeX).Positive(m_SizeY).Positive(m_GridSize).AtLeast(m_AllItems, 1).Length(m_TypeSprite, 2);
    // Raising each size to at least 0 keeps two negative sizes from giving a positive product, as
    // -2 and -3 would give 6.
    data.Length(m_PointTrans, std::max(m_SizeX, 0) * std::max(m_SizeY, 0)).Below(m_TurnPieces, Count(m_AllItems));
    for (const M5C3KlotskiItem* item : m_AllItems) {
        if (!item) continue;
        FieldCheck piece(check, *item);
        piece.Length(item->m_DirectionIndex, kSides).Length(item->m_DirectionImage, kSides);
        piece.That(item->m_MoveType, item->m_MoveType >= 0 && item->m_MoveType <= 3, "must be 0, 1, 2 or 3");
        piece.That(item->m_MoveRoate, std::fmod(item->m_MoveRoate, kQuarter) == 0, "must be a whole quarter turn");
        for (const int terminal : item->m_DirectionIndex) {
            piece.That(item->m_DirectionIndex, terminal >= 0 && terminal <= Count(m_LineSprite),
                       "holds 0 or a line type that has a sprite in m_LineSprite");
        }
    }
    // The boards below read each item and its terminals, so they are built only when no problem
    // has been found.
    if (!check.Problems().empty()) return;
    const CircuitBoard start = Board(), solved = SolvedBoard();
    for (const CircuitBoard* board : {&start, &solved}) {
        for (int i = 0; i < Count(board->pieces); ++i) {
            const CircuitPiece& piece = board->pieces[i];
            // PieceAt returns the first piece on a cell. If pieces 0 and 3 shared one, it would
            // return 0 for piece 3, and the comparison with i would fail.
            data.That(m_AllItems, board->IsInside({piece.x, piece.y}) && board->PieceAt({piece.x, piece.y}) == i,
                      "needs every piece on a cell of its own, at the start and solved");
        }
    }
    data.That(m_AllItems, !start.IsSolved(), "starts connected");
    data.That(m_AllItems, solved.IsSolved(), "does not connect on the solved cells and turns");
}

// Rows count down while canvas y points up, so y is subtracted: with a grid size of 100 and no
// offset, cell (2, 1) lies at (200, -100).
Vec2 M5C3KlotskiLock::CellPoint(int x, int y) const {
    return {m_ExcursionPoint.x + m_GridSize * static_cast<float>(x),
            m_ExcursionPoint.y - m_GridSize * static_cast<float>(y)};
}

void M5C3KlotskiLock::Init(const Strings& itemName) {
    if (!itemName.empty()) m_BagItemName = itemName[0];
    if (!HasBadData()) {
        m_CheckBoard.assign(m_SizeX, std::vector<int>(m_SizeY, 0));
        // The pieces are set up ahead of LockBase::Init, because ShowSolved, reached through
        // OpenInit, needs their lock pointer and recorded terminals.
        for (M5C3KlotskiItem* item : m_AllItems) {
            item->Init(this, m_LineSprite, m_TypeSprite);
            m_CheckBoard[item->m_PosX][item->m_PosY] = 1;
        }
    }
    LockBase::Init(itemName);
}

void M5C3KlotskiLock::OpenInit() {
    LockBase::OpenInit();
    ShowSolved();
}

void M5C3KlotskiLock::ShowSolved() {
    for (M5C3KlotskiItem* item : m_AllItems) item->Skip();
    // The pieces have just been stopped and placed, so no slide or turn is left to count. A value
    // kept here would leave IsBusy true.
    m_IsMove = false;
    m_Turning = 0;
    UpdateCheckBoard();
}

CircuitBoard M5C3KlotskiLock::Board() const {
    CircuitBoard board{m_SizeX, m_SizeY, {}, m_TurnPieces};
    for (const M5C3KlotskiItem* item : m_AllItems) board.pieces.push_back(item->Piece());
    return board;
}

CircuitBoard M5C3KlotskiLock::SolvedBoard() const {
    CircuitBoard board = Board();
    for (int i = 0; i < Count(m_AllItems); ++i) {
        const M5C3KlotskiItem* item = m_AllItems[i];
        CircuitPiece& piece = board.pieces[i];
        piece.x = item->m_MovePosX;
        piece.y = item->m_MovePosY;
        piece.sides = item->StartSides();
        for (int turn = 0; turn < item->SolvedTurns(); ++turn) piece.sides = CircuitBoard::Turned(piece.sides);
    }
    return board;
}

// Fills the grid that CheckBoard() hands out, indexed by x and then y. Slides are not judged by it
// but by Board().
void M5C3KlotskiLock::UpdateCheckBoard() {
    m_CheckBoard.assign(m_SizeX, std::vector<int>(m_SizeY, 0));
    for (const M5C3KlotskiItem* item : m_AllItems) {
        if (item->m_PosX >= 0 && item->m_PosX < m_SizeX && item->m_PosY >= 0 && item->m_PosY < m_SizeY)
            m_CheckBoard[item->m_PosX][item->m_PosY] = 1;
    }
}

void M5C3KlotskiLock::DragMove(M5C3KlotskiItem* piece, float dx, float dy) {
    // A solved circuit takes no more slides: a later connection would open it again.
    if (!IsPlayable() || m_IsMove || !piece) return;
    const int index = IndexOf(m_AllItems, piece);
    const std::optional<int> way = CircuitBoard::WayOf({dx, dy});
    if (index < 0 || !way || !Board().CanSlide(index, *way)) return;
    const Int2 to = CircuitBoard::Step({piece->m_PosX, piece->m_PosY}, *way);
    // The piece takes its new cell before the tween starts, so a Board() taken during the slide
    // already shows it there. m_IsMove keeps a second slide from starting meanwhile.
    piece->m_PosX = to.x;
    piece->m_PosY = to.y;
    PlayEffect(kSound);
    m_IsMove = true;
    Tweens::Complete(piece->GetNode());
    // The points are listed row by row: with 4 cells in a row, cell (2, 1) is point 6. Init and
    // Skip place pieces by CellPoint instead, so each point has to lie where CellPoint puts its
    // cell.
    Tweens::Move(piece->GetNode(), m_PointTrans[to.x + m_SizeX * to.y]->AnchoredPosition(), kSlideSeconds)
        .OnComplete([this] {
            UpdateCheckBoard();
            m_IsMove = false;
            CanConnect();
        });
}

void M5C3KlotskiLock::OnClickRotate(int piece) {
    if (!IsPlayable() || !InRange(m_AllItems, piece)) return;
    PlayEffect(kSound);
    SetCanTouch(false);
    // A count rather than a flag, so that IsBusy stays true until the last of several turns has
    // ended. The terminals change only on completion, and until then Board() shows the piece
    // unturned.
    ++m_Turning;
    M5C3KlotskiItem* item = m_AllItems[piece];
    Tweens::RotateBy(item->GetNode(), -kQuarter, kTurnSeconds).OnComplete([this, item] {
        --m_Turning;
        SetCanTouch(true);
        item->Rotate();
        CanConnect();
    });
}

void M5C3KlotskiLock::CanConnect() {
    if (!Board().IsSolved()) return;
    // Marks the opening as the player's own, so LockOpen leaves the pieces as they stand.
    m_IsSkip = false;
    LockOpen();
}

void M5C3KlotskiLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // A skip cuts a running turn short, so the touch which that turn took is given back here.
        // The test has to precede ShowSolved, which sets m_Turning to 0.
        if (m_Turning > 0) SetCanTouch(true);
        ShowSolved();
    }
    LockBase::LockOpen();
}

void M5C3KlotskiLock::LockReset() {
    // A slide or turn under way would finish on the reset board.
    if (IsBusy()) return;
    LockBase::LockReset();
    if (!IsPlayable()) return;
    for (M5C3KlotskiItem* item : m_AllItems) item->InitPoint();
    UpdateCheckBoard();
}

}  // namespace Hollowmere
