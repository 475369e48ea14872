/*
 * Rolls a ball from tile to tile over a grid, dropping each tile as the ball leaves it.
 * CabinetWalk holds the rules on plain numbers, and the lock builds one from its own state to ask
 * whether the board is solved. A click only starts the roll and sets m_IsMove; the board itself
 * changes in Arrive, when the roll ends. m_MyKey is used up in play, so CloseInit keeps a copy in
 * m_InitKey for InitKey to restore.
 */
#include "game/chapters/ch5/cabinet.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kDirections = 4;
constexpr int kBall = 1;
constexpr float kRollSeconds = 0.3f;
constexpr float kDropSeconds = 0.3f;
constexpr char kRefusedSound[] = "Error";

}  // namespace

REGISTER_COMPONENT(M5OCabinetLock);
REGISTER_BOARD(M5OCabinetLock);

// Directions 0 to 3 are up, down, left and right. On a grid 5 wide, cell 7 is row 1, column 2, and
// leads to 2, 12, 6 or 8. The column tests stop a roll from wrapping: left of cell 5 would
// otherwise be cell 4, at the end of the row above.
int CabinetWalk::Target(int cell, int direction) const {
    const int row = cell / width, column = cell % width;
    int target = -1;
    switch (direction) {
        case 0: target = row > 0 ? cell - width : -1; break;
        case 1: target = row < height - 1 ? cell + width : -1; break;
        case 2: target = column > 0 ? cell - 1 : -1; break;
        case 3: target = column < width - 1 ? cell + 1 : -1; break;
        default: break;
    }
    // The range test comes first, so a target of -1 is never used as an index. A tile that has
    // dropped refuses the ball just as the edge does.
    return InRange(cells, target) && cells[target] >= 0 ? target : -1;
}

std::vector<CabinetWalk::Move> CabinetWalk::Moves() const {
    std::vector<Move> moves;
    for (int direction = 0; direction < kDirections; ++direction) {
        if (Target(ball, direction) >= 0) moves.push_back(direction);
    }
    return moves;
}

void CabinetWalk::Play(Move direction) {
    const int target = Target(ball, direction);
    if (target < 0) return;
    // The 1 in cells marks only the starting tile and is not carried along; from then on `ball`
    // alone tells where the ball is.
    cells[ball] = kNoTile;
    ball = target;
}

int CabinetWalk::TilesLeft() const {
    // The tile under the ball counts too: {1, 0, -1, 0} gives 3.
    return static_cast<int>(std::ranges::count_if(cells, [](int cell) { return cell >= 0; }));
}

void M5OCabinetLock::Describe(Type<M5OCabinetLock>& type) {
    using Lock = M5OCabinetLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_ChunkImage>()
        .Field<&Lock::m_BallTrans>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_List>();
}

void M5OCabinetLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Positive(m_Row)
        .Positive(m_List)
        .Length(m_MyKey, m_Row * m_List)
        .Length(m_ChunkImage, m_Row * m_List)
        .Length(m_Triggers, kDirections)
        .Set(m_BallTrans);
    data.That(m_MyKey,
              std::ranges::all_of(m_MyKey, [](int cell) { return cell >= CabinetWalk::kNoTile && cell <= kBall; }),
              "holds only -1, 0 and 1");
    // InitKey looks for this 1, and without it the ball's index would lie past the end of the
    // list.
    data.That(m_MyKey, std::ranges::count(m_MyKey, kBall) == 1, "needs exactly one cell with the ball, 1");
    data.That(m_MyKey, std::ranges::count_if(m_MyKey, [](int cell) { return cell >= 0; }) > 1,
              "needs a tile besides the ball's");
}

CabinetWalk M5OCabinetLock::Board() const {
    // m_Row is the number of tiles across and m_List the number down.
    return {.cells = m_MyKey, .ball = m_BallIndex, .width = m_Row, .height = m_List};
}

void M5OCabinetLock::CloseInit() {
    LockBase::CloseInit();
    // Must come before InitKey, which copies m_InitKey back over m_MyKey.
    m_InitKey = m_MyKey;
    InitKey();
}

void M5OCabinetLock::InitKey() {
    m_MyKey = m_InitKey;
    // Works only on the starting board, as the 1 is gone once the ball has rolled.
    m_BallIndex = static_cast<int>(std::ranges::find(m_MyKey, kBall) - m_MyKey.begin());
    StopPiece(m_BallTrans);
    for (int cell = 0; cell < Count(m_ChunkImage); ++cell) {
        // A tile still falling from the last roll would go on falling on the board put back.
        StopPiece(m_ChunkImage[cell]);
        m_ChunkImage[cell]->SetAlpha(m_MyKey[cell] < 0 ? 0 : 1);
    }
    m_BallTrans->SetLocalPosition(m_ChunkImage[m_BallIndex]->GetNode()->LocalPosition());
}

void M5OCabinetLock::Btn_TriggerClick(int direction) {
    // Until Arrive runs, m_BallIndex still names the tile being left, so a second click would
    // start from the wrong place.
    if (m_IsMove || !IsPlayable()) return;
    const int target = MoveIndex(m_BallIndex, direction);
    if (target < 0) return PlayEffect(kRefusedSound);
    LockBase::Btn_TriggerClick(direction);
    m_IsMove = true;
    const int from = m_BallIndex;
    Tweens::MoveLocal(m_BallTrans, m_ChunkImage[target]->GetNode()->LocalPosition(), kRollSeconds)
        .OnComplete([this, from, target] { Arrive(from, target); });
}

void M5OCabinetLock::Arrive(int from, int to) {
    m_IsMove = false;
    Tweens::Fade(m_ChunkImage[from], 0, kDropSeconds);
    // The tile and the ball's index are both brought up to date before Board copies them for the
    // test.
    m_MyKey[from] = CabinetWalk::kNoTile;
    m_BallIndex = to;
    if (Board().IsSolved()) LockOpen();
}

void M5OCabinetLock::LockOpen() {
    if (!CanOpen()) return;
    // Fades every tile, the ball's own included, whatever state the board was in.
    if (m_IsSkip) {
        for (Image* tile : m_ChunkImage) Tweens::Fade(tile, 0, kDropSeconds);
    }
    LockBase::LockOpen();
}

void M5OCabinetLock::LockReset() {
    // A roll under way still has its Arrive to come, which would drop a tile and move the ball on
    // the restored board.
    if (!IsPlayable() || m_IsMove) return;
    LockBase::LockReset();
    InitKey();
}

}  // namespace Hollowmere
