/*
 * Plays three mazes in a row in which a marker enters balls through their openings and carries
 * them along. `CampsiteBallMaze` holds the rules on plain values, and the lock copies its state
 * into such a board, plays one step on it and writes the outcome back to its fields and tweens. A
 * swipe goes from `OnDrag` to `Move`, and the end of the marker's tween calls `Arrive`, which may
 * build the next maze or open the lock. `CloseInit` must come first, since it deals the layouts
 * and builds the first maze.
 */
#include "game/chapters/ch4/campsite_ball_game.h"

#include <array>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

using Rules::kDirections;
// The numbers index `kDirections`, `m_CanMove` and the turns below, and opposite directions must
// stay paired as 0 and 1, 2 and 3 for `Opposite` to work.
constexpr int kUp = 0, kDown = 1, kLeft = 2, kRight = 3;
constexpr int kSmall = 1, kBig = 2;
constexpr std::array kGates{8, 6, 10};  ///< the cell of each level that the gate opens to the right
constexpr float kStepSeconds = 0.1f;
constexpr float kGateSeconds = 0.5f, kGateBackSeconds = 0.1f, kGateDegrees = 90;
constexpr float kLampSeconds = 0.5f;
constexpr float kLeastSwipe = 10;

constexpr int Opposite(int direction) {
    // Flipping the lowest bit swaps the partners: left 2 becomes right 3, and down 1 becomes up 0.
    return direction ^ 1;
}

/// A ball is turned by its opening: up 0 degrees, down 180, left 90, right 270.
float TurnOf(int exit) {
    constexpr std::array kTurns{0.0f, 180.0f, 90.0f, 270.0f};
    return InRange(kTurns, exit) ? kTurns[exit] : 0;
}

}  // namespace

REGISTER_COMPONENT(C4CampsiteBallItem);
REGISTER_COMPONENT(C4CampsiteBallGameLock);
REGISTER_BOARD(C4CampsiteBallGameLock);

// Type 0 matches either size. Where two balls share the cell, the one with the lower index is
// returned.
int CampsiteBallMaze::BallOn(int cell, int type) const {
    for (int ball = 0; ball < Count(balls); ++ball) {
        if (balls[ball].cell == cell && (type == 0 || balls[ball].type == type)) return ball;
    }
    return -1;
}

std::optional<int> CampsiteBallMaze::Target(Move direction) const {
    // An open gate overrides the wall in `maze`, which `Play` leaves unchanged, so a board that is
    // searched by itself gets through as well.
    if (isGateOpen && at == gate && direction == kRight) {
        return Rules::CellGrid{maze.columns, Count(maze.open)}.Neighbour(at, kDirections[kRight]);
    }
    return maze.Step(at, direction);
}

std::vector<CampsiteBallMaze::Move> CampsiteBallMaze::Moves() const {
    std::vector<Move> moves;
    for (Move direction = 0; direction < Count(kDirections); ++direction) {
        // Each direction is tried on a copy, because a legal `Play` changes the board.
        if (CampsiteBallMaze(*this).Play(direction)) moves.push_back(direction);
    }
    return moves;
}

bool CampsiteBallMaze::Play(Move direction) {
    const std::optional<int> to = Target(direction);
    if (!to) return false;
    // A ball is entered only through its opening, and with a big one carried only out through the big one's.
    const int ahead = BallOn(*to);
    // Moving right (3) into a ball needs its opening on the left (2). If a big ball is carried
    // whose opening is up, that same step is refused, because the marker could not leave the big
    // ball that way.
    if (ahead >= 0 && (balls[ahead].exit != Opposite(direction) || (big >= 0 && direction != balls[big].exit)))
        return false;
    // Runs while the carried balls still have their old cells, as it looks up what lies on `from`
    // and on `to`.
    Carry(at, *to, direction);
    if (small >= 0) {
        // Stepping out through the small ball's opening leaves it behind, unless a big ball around
        // both still takes it along.
        if (direction == balls[small].exit && big < 0) {
            small = -1;
        } else {
            balls[small].cell = *to;
        }
    }
    if (big >= 0) balls[big].cell = *to;
    at = *to;
    // Both balls must be carried at once and both be marked correct. Nothing here closes the gate
    // again, so it stays open when the balls are put down later.
    if (small >= 0 && big >= 0 && balls[small].isCorrect && balls[big].isCorrect) isGateOpen = true;
    return true;
}

// Decides which balls go with the marker on this step. It changes `small` and `big` but no cells;
// `Play` then moves the balls these two name, so a ball dropped from them stays on `from`.
void CampsiteBallMaze::Carry(int from, int to, Move direction) {
    int lying = 0;
    for (const CampsiteBall& ball : balls) lying += ball.cell == to ? 1 : 0;
    if (lying >= 2) {
        // A pair that lies nested is picked up as it lies, whichever balls they are.
        small = BallOn(to, kSmall);
        big = BallOn(to, kBig);
    } else {
        const int oldBig = BallOn(from, kBig), oldSmall = BallOn(from, kSmall);
        const bool isBigLeft = oldBig >= 0 && direction == balls[oldBig].exit;
        const bool isSmallLeft = oldSmall >= 0 && direction == balls[oldSmall].exit;
        if (oldBig >= 0 && oldSmall < 0 && isBigLeft) big = -1;
        if (oldSmall >= 0 && oldBig < 0 && isSmallLeft) small = -1;
        // Leaving a nested pair by the big ball's opening drops the big one, and the small one too
        // if it opens the same way. By another side the big ball moves on with the small one
        // inside.
        if (oldBig >= 0 && oldSmall >= 0 && isBigLeft) {
            big = -1;
            if (isSmallLeft) small = -1;
        }
        const int entered = BallOn(to);
        if (entered >= 0 && balls[entered].type == kSmall) {
            // A small ball already carried gives up its place to the one entered and stays on
            // `from`.
            if (big < 0 || direction == balls[big].exit) small = entered;
        } else if (entered >= 0) {
            // `small` is left as it is, so entering a big ball with a small one in hand nests the
            // two.
            big = entered;
        }
    }
    if (big >= 0 && balls[big].exit == direction) big = -1;
}

void C4CampsiteBallItem::Describe(Type<C4CampsiteBallItem>& type) {
    using Item = C4CampsiteBallItem;
    type.Field<&Item::m_ballType>()
        .Field<&Item::m_isCorrect>()
        .Field<&Item::m_exitIndex>()
        .Field<&Item::m_PosX>()
        .Field<&Item::m_PosY>()
        .Field<&Item::m_trans>();
}

void C4CampsiteBallItem::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // Type 0 must not occur in the data, because `BallOn` takes it to mean either size.
    data.That(m_ballType, m_ballType == kSmall || m_ballType == kBig, "must be 1 (small) or 2 (big)")
        .Below(m_exitIndex, Count(kDirections))
        .That(m_PosX, m_PosX >= 0 && m_PosY >= 0, "must not be negative, nor m_PosY");
}

void C4CampsiteBallItem::OnCreate() {
    // The ball's own node stands in when none is assigned, as `PlaceBall` uses `m_trans` without a
    // test.
    if (!m_trans) m_trans = GetNode();
}

CampsiteBall C4CampsiteBallItem::Rules(int columns) const {
    // Cells are numbered row by row: with 4 columns, column 2 of row 1 is cell 2 + 4 * 1 = 6.
    return {m_ballType, m_exitIndex, m_PosX + columns * m_PosY, m_isCorrect};
}

void C4CampsiteBallGameLock::Describe(Type<C4CampsiteBallGameLock>& type) {
    using Lock = C4CampsiteBallGameLock;
    type.Extends<LockMazeBase>()
        .Field<&Lock::m_allBallItem>()
        .Field<&Lock::m_allBallItem2>()
        .Field<&Lock::m_allBallItem3>()
        .Field<&Lock::m_MazeInfos1>()
        .Field<&Lock::m_MazeInfos2>()
        .Field<&Lock::m_MazeInfos3>()
        .Field<&Lock::m_ballInitIndex>()
        .Field<&Lock::m_finishIndexs>()
        .Field<&Lock::m_ballDeflectionPoint>()
        .Field<&Lock::m_ColDounts>()
        .Field<&Lock::lineImage>()
        .Field<&Lock::m_mapImages>()
        .Field<&Lock::m_lightImage>()
        .Field<&Lock::m_UseItemKey>();
}

void C4CampsiteBallGameLock::Check(DataCheck& check) const {
    CheckGrid(check);
    FieldCheck data(check, *this);
    data.Length(m_ballInitIndex, kLevels)
        .Length(m_finishIndexs, kLevels)
        .Length(m_ballDeflectionPoint, kLevels)
        .Length(m_ColDounts, kLevels)
        .Length(lineImage, kLevels)
        .Length(m_mapImages, kLevels)
        .Length(m_lightImage, kLevels);
    // The loop below indexes these lists by level, so it must not run when one has the wrong
    // length.
    if (!data) return;
    for (int level = 0; level < kLevels; ++level) {
        const int cells = Count(MazeOf(level));
        data.That(m_ColDounts, m_ColDounts[level] >= 2, "must be at least 2 for every level")
            .That(m_finishIndexs, m_finishIndexs[level] >= 0 && m_finishIndexs[level] < cells, "must lie in its maze")
            .That(m_ballInitIndex, m_ballInitIndex[level] >= 0 && m_ballInitIndex[level] < cells,
                  "must lie in its maze")
            .That(m_MazeInfos1, kGates[level] < cells, "each maze must hold its gate's cell");
        // Both balls of the pair, and the layouts that rearrange balls 0 to 3.
        const int least = level == 0 ? 2 : 4;
        data.That(m_allBallItem, Count(BallsOf(level)) >= least,
                  "needs two balls in the first maze, four in the others");
    }
}

std::vector<C4CampsiteBallItem*>& C4CampsiteBallGameLock::BallsOf(int level) {
    return level == 0 ? m_allBallItem : level == 1 ? m_allBallItem2 : m_allBallItem3;
}

const std::vector<C4CampsiteBallItem*>& C4CampsiteBallGameLock::BallsOf(int level) const {
    return level == 0 ? m_allBallItem : level == 1 ? m_allBallItem2 : m_allBallItem3;
}

const std::vector<MazePointInfo>& C4CampsiteBallGameLock::MazeOf(int level) const {
    return level == 0 ? m_MazeInfos1 : level == 1 ? m_MazeInfos2 : m_MazeInfos3;
}

// Reads the balls as they stand now, so it gives the data's own layout only until `Apply` or a
// move has changed them.
C4CampsiteBallGameLock::Layout C4CampsiteBallGameLock::LayoutOf(int level) const {
    Layout layout{{}, m_ballInitIndex[level]};
    for (const C4CampsiteBallItem* ball : BallsOf(level)) layout.balls.push_back(ball->Rules(m_ColDounts[level]));
    return layout;
}

C4CampsiteBallGameLock::Layout C4CampsiteBallGameLock::Variant(int level, Layout layout) const {
    const int columns = m_ColDounts[level];
    std::vector<CampsiteBall>& balls = layout.balls;
    const auto place = [columns](CampsiteBall& ball, std::optional<int> column, std::optional<int> row) {
        // An empty column or row keeps the ball's own. With 4 columns, a ball on cell 6 (column 2,
        // row 1) sent to column 0 lands on cell 4.
        const int x = column.value_or(ball.cell % columns), y = row.value_or(ball.cell / columns);
        ball.cell = x + columns * y;
    };
    if (level == 1 && balls.size() >= 4) {
        balls[0].exit = kUp;
        place(balls[1], 0, std::nullopt);
        balls[1].exit = kRight;
        place(balls[2], std::nullopt, 1);
        balls[2].exit = kLeft;
        place(balls[3], 1, std::nullopt);
        balls[3].exit = kLeft;
        layout.start = 5;
    } else if (level == 2 && balls.size() >= 4) {
        place(balls[1], 3, std::nullopt);
        place(balls[2], 1, 1);
        place(balls[3], 2, std::nullopt);
        layout.start = 10;
    }
    return layout;
}

// Overwrites the items and the start cell, which is why the data's layouts are kept apart in
// `m_DataLayouts`.
void C4CampsiteBallGameLock::Apply(int level, const Layout& layout) {
    const int columns = m_ColDounts[level];
    std::vector<C4CampsiteBallItem*>& balls = BallsOf(level);
    for (int ball = 0; ball < Count(balls) && ball < Count(layout.balls); ++ball) {
        balls[ball]->m_PosX = layout.balls[ball].cell % columns;
        balls[ball]->m_PosY = layout.balls[ball].cell / columns;
        balls[ball]->m_exitIndex = layout.balls[ball].exit;
    }
    m_ballInitIndex[level] = layout.start;
}

CampsiteBallMaze C4CampsiteBallGameLock::MazeAt(int level, const Layout& layout) const {
    CampsiteBallMaze board{.maze = {m_ColDounts[level], {}},
                           .gate = kGates[level],
                           .finish = m_finishIndexs[level],
                           .at = layout.start,
                           .balls = layout.balls};
    // Copied from the level's own data, in which the gate is still shut.
    for (const MazePointInfo& cell : MazeOf(level)) board.maze.open.push_back(cell.m_CanMove);
    return board;
}

CampsiteBallMaze C4CampsiteBallGameLock::Board() const {
    // After the third maze `m_ballLevel` equals `kLevels`, so it is held to the last valid index.
    const int level = std::min(m_ballLevel, kLevels - 1);
    CampsiteBallMaze board = MazeAt(level, LayoutOf(level));
    // The layout supplies the balls' present cells; what follows replaces the fresh maze, marker,
    // carried balls and gate with those of the game in progress.
    board.maze = Maze();
    board.at = m_NowIndex;
    board.small = smallBallIndex;
    board.big = bigBallIndex;
    board.isGateOpen = m_IsGateOpen;
    return board;
}

std::vector<std::pair<std::string, CampsiteBallMaze>> C4CampsiteBallGameLock::Deals() const {
    std::vector<std::pair<std::string, CampsiteBallMaze>> deals;
    for (int level = 0; level < kLevels; ++level) {
        // Before `CloseInit` has run nothing is saved yet, and the items themselves still hold the
        // data.
        const Layout layout = level < Count(m_DataLayouts) ? m_DataLayouts[level] : LayoutOf(level);
        const std::string name = "maze " + std::to_string(level + 1);
        deals.emplace_back(name, MazeAt(level, layout));
        if (level > 0) deals.emplace_back(name + ", second layout", MazeAt(level, Variant(level, layout)));
    }
    return deals;
}

void C4CampsiteBallGameLock::CloseInit() {
    // Taken on the first run only. Later the items hold whatever was dealt or played last, and
    // reading them again would lose the original layouts.
    if (m_DataLayouts.empty()) {
        for (int level = 0; level < kLevels; ++level) m_DataLayouts.push_back(LayoutOf(level));
    }
    Apply(0, m_DataLayouts[0]);
    for (int level = 1; level < kLevels; ++level) {
        const bool isSecond = Random::Range(0, 2) == 1;
        Apply(level, isSecond ? Variant(level, m_DataLayouts[level]) : m_DataLayouts[level]);
    }
    m_ballLevel = 0;
    BuildLevel();
    LockMazeBase::CloseInit();
}

void C4CampsiteBallGameLock::PlaceBall(C4CampsiteBallItem& ball, bool isAtOnce) {
    Node* node = ball.m_trans;
    const Vec2 place = PlaceOf(ball.m_PosX + m_ColDount * ball.m_PosY);
    if (isAtOnce) {
        StopPiece(node);
        node->SetAnchoredPosition(place);
        // The turn is set here and not in the slide below, because a ball's opening does not
        // change while it is carried.
        node->SetRotation(TurnOf(ball.m_exitIndex));
        return;
    }
    Tweens::Complete(node);
    Tweens::Move(node, place, kStepSeconds);
}

void C4CampsiteBallGameLock::BuildLevel() {
    smallBallIndex = bigBallIndex = -1;
    m_IsGateOpen = false;
    m_IsMove = false;
    for (Node* map : m_mapImages) map->SetActive(false);
    m_RegionPos = m_ballDeflectionPoint[m_ballLevel];
    m_initIndex = m_ballInitIndex[m_ballLevel];
    // `PlaceBall` turns column and row into a cell with this count, so it is set before the balls
    // are placed.
    m_ColDount = m_ColDounts[m_ballLevel];
    m_FinishIndex = m_finishIndexs[m_ballLevel];
    m_mapImages[m_ballLevel]->SetActive(true);
    // A working copy: opening the gate writes into it, and `LockReset` shuts the gate by copying
    // the level's data again.
    m_MazeInfos = MazeOf(m_ballLevel);
    for (C4CampsiteBallItem* ball : BallsOf(m_ballLevel)) {
        // The start cells for `LockReset`, recorded before the first move can change them.
        ball->m_initPosX = ball->m_PosX;
        ball->m_initPosY = ball->m_PosY;
        PlaceBall(*ball, true);
    }
    PutMarker(m_initIndex);
}

std::optional<int> C4CampsiteBallGameLock::DirectionOf(Vec2 delta) {
    // Sideways is tested first, so a slanting swipe of (12, 30) counts as right, while (4, 30)
    // counts as up. Less than 10 both ways is no swipe yet.
    if (delta.x >= kLeastSwipe) return kRight;
    if (delta.x <= -kLeastSwipe) return kLeft;
    if (delta.y >= kLeastSwipe) return kUp;
    if (delta.y <= -kLeastSwipe) return kDown;
    return std::nullopt;
}

void C4CampsiteBallGameLock::OnBeginDrag(const PointerEvent& event) {
    m_SwipeStart = event.CanvasPosition();
    m_IsSwiped = false;
}

void C4CampsiteBallGameLock::OnDrag(const PointerEvent& event) {
    // A swipe is judged by the whole way since the press, however slowly it is made, and moves the ball one cell
    // however long it goes on.
    if (m_IsSwiped) return;
    if (const std::optional<int> direction = DirectionOf(event.CanvasPosition() - m_SwipeStart))
        m_IsSwiped = Move(*direction);
}

bool C4CampsiteBallGameLock::Move(int direction) {
    // Past the third maze, or solved at load, there is no maze to play.
    if (!IsPlayable() || m_ballLevel >= kLevels || m_IsMove || !IsDo(m_UseItemKey)) return false;
    // The step is played on a copy, so a refusal leaves the marker, the balls and the gate
    // untouched.
    CampsiteBallMaze board = Board();
    currIndex = m_NowIndex;
    if (!board.Play(direction)) return false;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    // Holds off further moves until `Arrive` clears it; the fields below already describe the new
    // cell while the pictures are still on their way.
    m_IsMove = true;
    smallBallIndex = board.small;
    bigBallIndex = board.big;
    m_NowIndex = board.at;
    Tweens::Complete(m_ItemTrans);
    Tweens::Move(m_ItemTrans, PlaceOf(m_NowIndex), kStepSeconds).OnComplete([this] { Arrive(); });
    std::vector<C4CampsiteBallItem*>& balls = BallsOf(m_ballLevel);
    for (int ball = 0; ball < Count(balls); ++ball) {
        const int cell = board.balls[ball].cell;
        // Balls that were not carried keep their cell and need no tween.
        if (cell == balls[ball]->m_PosX + m_ColDount * balls[ball]->m_PosY) continue;
        balls[ball]->m_PosX = cell % m_ColDount;
        balls[ball]->m_PosY = cell / m_ColDount;
        PlaceBall(*balls[ball], false);
    }
    if (board.isGateOpen && !m_IsGateOpen) {
        m_IsGateOpen = true;
        // The live maze gets its opening as well, beside the flag that `Target` reads.
        m_MazeInfos[kGates[m_ballLevel]].m_CanMove[kRight] = true;
        Tweens::Rotate(lineImage[m_ballLevel], kGateDegrees, kGateSeconds);
    }
    return true;
}

void C4CampsiteBallGameLock::Arrive() {
    m_IsMove = false;
    // A skip during the step has opened the board as it stands: the arrival brings up no further maze.
    if (!IsPlayable() || m_NowIndex != m_FinishIndex || m_ballLevel >= kLevels) return;
    Tweens::Fade(m_lightImage[m_ballLevel], 1, kLampSeconds);
    // Counted up after the lamp, which belongs to the maze just finished. From 2 it becomes 3,
    // which `Move` and `LockReset` take as no maze left.
    ++m_ballLevel;
    if (m_ballLevel < kLevels) {
        BuildLevel();
    } else {
        m_IsSkip = false;
        LockOpen();
    }
}

void C4CampsiteBallGameLock::LockReset() {
    // Resets the current maze alone; those already finished stay finished.
    if (!IsPlayable() || m_ballLevel >= kLevels) return;
    for (C4CampsiteBallItem* ball : BallsOf(m_ballLevel)) {
        ball->m_PosX = ball->m_initPosX;
        ball->m_PosY = ball->m_initPosY;
        PlaceBall(*ball, true);
    }
    m_MazeInfos = MazeOf(m_ballLevel);
    m_IsGateOpen = false;
    // The marker's step under way ends here, so that no arrival follows the reset.
    m_IsMove = false;
    LockMazeBase::LockReset();
    smallBallIndex = bigBallIndex = -1;
    // An opening turn still running would compete with the turn back, so it is stopped first.
    Tweens::Kill(lineImage[m_ballLevel]);
    Tweens::Rotate(lineImage[m_ballLevel], 0, kGateBackSeconds);
}

}  // namespace Hollowmere
