/*
 * Lets the player pull chains of balls through a walled grid by either end, until every cable that
 * has a picture is in place. APA2C2BallItem turns pointer events into movements for the lock,
 * which finds the cell under the drag point, asks a ChainMaze whether the step is allowed and
 * shifts the whole chain by one cell. Each ball's m_gridIndex is the state, and Puzzle builds a
 * new board from it whenever a rule is needed. When a step ends, AutoRoate spins the placed cables
 * and opens the lock if none is lacking. APA2C2BallLine stretches a picture between two points as
 * they move.
 */
#include "game/chapters/ch2/cable_maze.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kSpinSeconds = 2;
/// A cable in place spins on by itself for good, a slow turn of round pieces that needs no picture in every frame.
constexpr float kSpinDrawRate = 15;

void Spin(const Node* node, float degrees) {
    // The turns are linear and each loop goes on from the last angle, so the spin runs on without
    // a jerk between turns.
    Tweens::RotateBy(node, degrees, kSpinSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kEndless, LoopType::Incremental)
        .SetDrawRate(kSpinDrawRate);
}

}  // namespace

REGISTER_COMPONENT(APA2C2BallInfo);
REGISTER_COMPONENT(APA2C2BallItem);
REGISTER_COMPONENT(APA2C2BallLine);
REGISTER_COMPONENT(APA2C2BallLock);
REGISTER_BOARD(APA2C2BallLock);

void APA2C2BallInfo::Describe(Type<APA2C2BallInfo>& type) {
    using Ball = APA2C2BallInfo;
    type.Field<&Ball::m_gridIndex>().Field<&Ball::m_completeIndex>();
}

void APA2C2BallInfo::OnLoaded() {
    m_image = GetNode()->Get<Image>();
}

void APA2C2BallLock::Describe(Type<APA2C2BallLock>& type) {
    using Lock = APA2C2BallLock;
    type.Extends<LockMazeBase>()
        .Field<&Lock::bodyList1>()
        .Field<&Lock::bodyList2>()
        .Field<&Lock::bodyList3>()
        .Field<&Lock::bodyList4>()
        .Field<&Lock::m_headBall>()
        .Field<&Lock::m_tailBall>()
        .Field<&Lock::m_HeadIndex>()
        .Field<&Lock::m_TailIndex>()
        .Field<&Lock::m_HeadImage>()
        .Field<&Lock::m_TailImage>()
        .Field<&Lock::m_minVector>()
        .Field<&Lock::m_maxVector>()
        .Field<&Lock::m_TipsImage>()
        .Field<&Lock::m_TipsItem>();
}

void APA2C2BallLock::Check(DataCheck& check) const {
    CheckGrid(check);
    const int cells = Count(m_MazeInfos);
    FieldCheck data(check, *this);
    data.Length(m_headBall, kChains)
        .Length(m_tailBall, kChains)
        .Length(m_HeadIndex, kChains)
        .Length(m_TailIndex, kChains)
        .Below(m_HeadIndex, cells)
        .Below(m_TailIndex, cells)
        .AtLeast(m_HeadImage, 1)
        .Length(m_TailImage, Count(m_HeadImage))
        .That(m_HeadImage, Count(m_HeadImage) <= kChains, "has more entries than there are cables")
        .That(m_TipsItem, !Has(m_TipsItem, nullptr), "has a gap")
        .That(m_MazeInfos, ChainMaze::AreWallsSound(Maze(), cells),
              "must close the border, and tell each wall alike from both sides");
    // The tests below index these lists and step through the maze, so they run only on data that
    // has passed so far.
    if (!data) return;
    // Both sets are shared by all the cables, so a cell used twice is caught between two cables as
    // well as within one.
    std::set<int> starts, ends;
    for (const std::vector<APA2C2BallInfo*>* list : SceneLists()) {
        // A cable needs two different ends, and DragBegin reaches for the ball next to the grabbed
        // one.
        data.AtLeast(*list, 2);
        if (!data) return;
        for (const APA2C2BallInfo* ball : *list) {
            data.Below(*list, ball->m_gridIndex, cells).Below(*list, ball->m_completeIndex, cells);
            if (!data) return;
            data.That(*list, starts.insert(ball->m_gridIndex).second, "shares a start cell with another ball")
                .That(*list, ends.insert(ball->m_completeIndex).second, "shares a solved cell with another ball");
        }
        const Rules::Maze walls = Maze();
        // Two cells are linked when a step through an open side leads from one to the other, so
        // cells side by side with a wall between them do not pass.
        const auto linked = [&](int from, int to) {
            for (int side = 0; side < 4; ++side) {
                if (walls.Step(from, side) == to) return true;
            }
            return false;
        };
        for (int i = 1; i < Count(*list); ++i) {
            data.That(*list, linked((*list)[i - 1]->m_gridIndex, (*list)[i]->m_gridIndex),
                      "has neighbours that do not share an open side at the start")
                .That(*list, linked((*list)[i - 1]->m_completeIndex, (*list)[i]->m_completeIndex),
                      "has neighbours that do not share an open side when solved");
        }
    }
    const auto lists = SceneLists();
    for (int chain = 0; chain < kChains; ++chain) {
        const APA2C2BallItem* head = m_headBall[chain];
        const APA2C2BallItem* tail = m_tailBall[chain];
        // The handle must sit on the very node of the end ball, because a drag is reported by the
        // handle but moves the ball found at that end of the list.
        data.That(m_headBall, head->IsHead() && head->GetNode() == lists[chain]->front()->GetNode(),
                  "needs a handle with m_itemkey 0 on the first ball of each cable")
            .That(m_tailBall, !tail->IsHead() && tail->GetNode() == lists[chain]->back()->GetNode(),
                  "needs a handle with m_itemkey other than 0 on the last ball of each cable");
    }
    if (!data) return;
    // The solved cells are put into a copy of the puzzle and judged by its own rules, so a layout
    // whose end cells do not match m_HeadIndex and m_TailIndex is reported here.
    ChainMaze solved = Puzzle();
    for (int chain = 0; chain < kChains; ++chain) {
        std::ranges::transform(*lists[chain], solved.chains[chain].begin(), &APA2C2BallInfo::m_completeIndex);
    }
    data.That(m_HeadIndex, solved.IsSolved(), "and m_TailIndex are not where the solved cells put the cables' ends");
}

std::array<const std::vector<APA2C2BallInfo*>*, APA2C2BallLock::kChains> APA2C2BallLock::SceneLists() const {
    // The position in this array is the cable's number, which also indexes the handles, the end
    // cells and the pictures.
    return {&bodyList1, &bodyList2, &bodyList3, &bodyList4};
}

void APA2C2BallLock::CloseInit() {
    LockMazeBase::CloseInit();
    bodyList = {bodyList1, bodyList2, bodyList3, bodyList4};
    // The balls are placed before the handles are set up, because a handle's Init records where
    // its node stands, and that node is an end ball.
    InitBall();
    for (int chain = 0; chain < kChains; ++chain) {
        m_headBall[chain]->Init(this, chain);
        m_tailBall[chain]->Init(this, chain);
    }
}

void APA2C2BallLock::PutBall(APA2C2BallInfo* ball) const {
    ball->GetNode()->SetAnchoredPosition(PlaceOf(ball->m_gridIndex));
}

void APA2C2BallLock::InitBall() {
    for (const auto& chain : bodyList) {
        for (APA2C2BallInfo* ball : chain) {
            PutBall(ball);
            ball->Init();
        }
    }
}

void APA2C2BallLock::Open() {
    LockMazeBase::Open();
    SetTips();
}

void APA2C2BallLock::SetTips() const {
    if (!m_TipsImage) return;
    // With no items listed nothing is wanted, and the tip is hidden.
    const bool isWanted = std::ranges::any_of(m_TipsItem, [](const OperationItem* item) { return !item->IsDone(); });
    m_TipsImage->GetNode()->SetActive(isWanted);
}

ChainMaze APA2C2BallLock::Puzzle() const {
    ChainMaze board{.walls = std::make_shared<const Rules::Maze>(Maze()),
                    .heads = m_HeadIndex,
                    .tails = m_TailIndex,
                    .needed = Count(m_HeadImage)};
    // Read from the scene's lists and not from bodyList, which is filled in CloseInit, so that
    // Check can build the puzzle too.
    for (const std::vector<APA2C2BallInfo*>* list : SceneLists()) {
        std::vector<int>& cells = board.chains.emplace_back();
        for (const APA2C2BallInfo* ball : *list) cells.push_back(ball->m_gridIndex);
    }
    return board;
}

std::optional<std::pair<const Node*, Vec2>> APA2C2BallLock::Pull(const ChainMaze::Move& move) const {
    const std::optional<int> target = Puzzle().Target(move);
    if (!target || !InRange(bodyList, move.chain) || bodyList[move.chain].empty()) return std::nullopt;
    const APA2C2BallInfo* ball = move.isHead ? bodyList[move.chain].front() : bodyList[move.chain].back();
    // Gives the node to pull and the offset from its present cell to the target, or nothing when
    // the move is not allowed.
    return std::pair{ball->GetNode(), PlaceOf(*target) - PlaceOf(ball->m_gridIndex)};
}

int APA2C2BallLock::CellUnder(Vec2 point) const {
    // The nearest cell, so that a ball changes cell half way across either way.
    const Vec2 offset = point - m_RegionPos;
    const int column = static_cast<int>(std::lround(offset.x / m_OffsetDis.x));
    // Rows count downwards while y grows upwards, hence the sign. With cells 100 apart and 5
    // columns, an offset of 130, -60 gives column 1 and row 1, which is cell 6.
    const int row = static_cast<int>(std::lround(-offset.y / m_OffsetDis.y));
    // A column outside the grid must be refused here, or the sum below would turn it into a cell
    // of a neighbouring row.
    if (column < 0 || column >= m_ColDount || row < 0) return -1;
    return column + m_ColDount * row;
}

APA2C2BallInfo* APA2C2BallLock::Grabbed(const APA2C2BallItem& item, int index) const {
    if (!InRange(bodyList, index) || bodyList[index].empty()) return nullptr;
    return item.IsHead() ? bodyList[index].front() : bodyList[index].back();
}

void APA2C2BallLock::DragBegin(const APA2C2BallItem& item, int index) {
    APA2C2BallInfo* ball = IsPlayable() ? Grabbed(item, index) : nullptr;
    if (!ball) return;
    m_NowIndex = ball->m_gridIndex;
    m_dragPoint = ball->GetNode()->AnchoredPosition();
    const std::vector<APA2C2BallInfo*>& chain = bodyList[index];
    // The neighbour is brought forward first and the grabbed ball after it, so the ball ends up on
    // top. In a cable of five balls, the neighbour of the tail has index 3.
    chain[item.IsHead() ? 1 : chain.size() - 2]->GetNode()->MoveToFront();
    ball->GetNode()->MoveToFront();
}

void APA2C2BallLock::DragMove(const APA2C2BallItem& item, int index, Vec2 movement) {
    APA2C2BallInfo* ball = IsPlayable() ? Grabbed(item, index) : nullptr;
    if (!ball) return;
    const Vec2 to = m_dragPoint + movement;
    // The clamped point is kept, so travel beyond the edge is not stored up. With the limit at
    // 300, a pull of 50 past it and 50 back leaves the point at 250.
    m_dragPoint = {std::clamp(to.x, m_minVector.x, m_maxVector.x), std::clamp(to.y, m_minVector.y, m_maxVector.y)};
    // While a step carries the ball into its cell, the ball is where the step has it.
    if (!m_isMove) ball->GetNode()->SetAnchoredPosition(m_dragPoint);
    // The ball's own cell, which a reset may have changed since the drag began.
    m_NowIndex = ball->m_gridIndex;
    // Judged under the finger: a ball that a step has carried ahead of it would step again.
    const int target = CellUnder(m_dragPoint);
    const Rules::Maze walls = Maze();
    int direction = 0;
    while (direction < 4 && walls.Step(m_NowIndex, direction) != target) ++direction;
    // The point must be in a cell one open step away from the ball, and the puzzle must allow that
    // move as well. A fast drag that skips a cell moves nothing.
    if (direction == 4 || !Puzzle().Target({index, item.IsHead(), direction})) return;
    MoveAnim(index, item.IsHead(), target);
}

void APA2C2BallLock::MoveAnim(int index, bool isHead, int target) {
    // One step runs at a time for all the cables together, since m_isMove belongs to the lock.
    if (m_isMove) return;
    m_isMove = true;
    Screen().PlayButtonEffect();
    std::vector<APA2C2BallInfo*>& chain = bodyList[index];
    const int last = Count(chain) - 1;
    // From the far end on, each ball takes the place of the one before it, and the grabbed one steps into the target.
    const auto follow = [&](int ball, int leader) {
        chain[ball]->m_gridIndex = chain[leader]->m_gridIndex;
        Tweens::Move(chain[ball]->GetNode(), PlaceOf(chain[ball]->m_gridIndex), kStepSeconds);
    };
    // The far end goes first because each ball must read its leader's cell before the leader
    // changes it. A head at 3 followed by 2 and 1, pulled to 4, ends up as 4, 3, 2.
    if (isHead) {
        for (int ball = last; ball >= 1; --ball) follow(ball, ball - 1);
    } else {
        for (int ball = 0; ball < last; ++ball) follow(ball, ball + 1);
    }
    APA2C2BallInfo* grabbed = chain[isHead ? 0 : last];
    grabbed->m_gridIndex = target;
    m_NowIndex = target;
    // All the tweens of a step take equally long, so the grabbed ball's completion stands for the
    // whole chain.
    Tweens::Move(grabbed->GetNode(), PlaceOf(target), kStepSeconds).OnComplete([this] {
        m_isMove = false;
        AutoRoate();
    });
}

void APA2C2BallLock::DragEnd(const APA2C2BallItem& item, int index) {
    APA2C2BallInfo* ball = IsPlayable() ? Grabbed(item, index) : nullptr;
    // A step under way takes the ball to its cell itself, and must be left to finish.
    if (!ball || m_isMove) return;
    // A ball let go between cells slides back to the cell it still belongs to.
    Tweens::Move(ball->GetNode(), PlaceOf(ball->m_gridIndex), kStepSeconds);
}

void APA2C2BallLock::StopChains() {
    StopPieces(m_HeadImage);
    StopPieces(m_TailImage);
    for (const auto& chain : bodyList) StopPieces(chain);
    // Cleared by hand, because the step whose completion would clear it has just been stopped, and
    // a flag left set would block every further step.
    m_isMove = false;
}

void APA2C2BallLock::AutoRoate() {
    const ChainMaze board = Puzzle();
    const int decorated = std::min(Count(m_HeadImage), kChains);
    // Every spin is stopped before any is started, so a cable that stays in place does not get a
    // second spin on top of the first, and one pulled out of place comes to rest.
    for (int chain = 0; chain < decorated; ++chain) {
        StopPiece(m_HeadImage[chain]);
        StopPieces(bodyList[chain]);
        StopPiece(m_TailImage[chain]);
    }
    int placed = 0;
    for (int chain = 0; chain < decorated; ++chain) {
        if (!board.IsPlaced(chain)) continue;
        ++placed;
        Spin(m_HeadImage[chain], 360);
        for (const APA2C2BallInfo* ball : bodyList[chain]) Spin(ball->GetNode(), -360);
        Spin(m_TailImage[chain], 360);
    }
    // With three pictures and two cables placed, the lock stays shut. Cables without a picture are
    // not counted.
    if (placed < Count(m_HeadImage)) return;
    m_IsSkip = false;
    LockOpen();
}

void APA2C2BallLock::LockReset() {
    if (!IsPlayable()) return;
    LockMazeBase::LockReset();
    // Running steps are stopped before the balls are put back, or they would go on pulling them
    // towards the cells they had been heading for.
    StopChains();
    for (const auto& chain : bodyList) {
        for (APA2C2BallInfo* ball : chain) {
            ball->InitGrid();
            // PutBall reads m_gridIndex, so it has to follow InitGrid.
            PutBall(ball);
        }
    }
}

void APA2C2BallLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip has to show the solved layout: movement is stopped, each ball is completed, and
    // InitBall then places them all. When opened by play, the balls are already where they belong.
    if (m_IsSkip) {
        StopChains();
        for (const auto& chain : bodyList) {
            for (APA2C2BallInfo* ball : chain) ball->Complete();
        }
        InitBall();
    }
    LockMazeBase::LockOpen();
}

void APA2C2BallItem::Describe(Type<APA2C2BallItem>& type) {
    type.Field<&APA2C2BallItem::m_itemkey>();
}

void APA2C2BallItem::Init(APA2C2BallLock* lock, int index) {
    m_Lock = lock;
    m_Index = index;
    m_initPoint = GetNode()->AnchoredPosition();
}

void APA2C2BallItem::OnBeginDrag(const PointerEvent&) {
    if (!m_Lock) return;
    // Set only when there is a lock, so the handlers that test m_IsHeld can use m_Lock without
    // testing it again.
    m_IsHeld = true;
    m_Lock->DragBegin(*this, m_Index);
}

void APA2C2BallItem::OnDrag(const PointerEvent& event) {
    if (!m_IsHeld) return;
    // The movement is turned into the parent's space, where the ball's anchored position is
    // measured, so the ball keeps up with the finger when the parent is scaled.
    const Vec2 movement = GetNode()->Parent()->ToCanvas().Inverse().Vector(event.CanvasDelta());
    m_Lock->DragMove(*this, m_Index, movement);
}

void APA2C2BallItem::OnEndDrag(const PointerEvent&) {
    // Taking the flag and clearing it in one step means that a drag is ended once, whether its end
    // or OnDisable comes first.
    if (!std::exchange(m_IsHeld, false)) return;
    m_Lock->DragEnd(*this, m_Index);
}

void APA2C2BallItem::OnDisable() {
    // A handle that is disabled in mid-drag may get no end event, so the ball is sent back to its
    // cell from here.
    if (std::exchange(m_IsHeld, false)) m_Lock->DragEnd(*this, m_Index);
}

void APA2C2BallLine::Describe(Type<APA2C2BallLine>& type) {
    using Connector = APA2C2BallLine;
    type.Field<&Connector::Point1>()
        .Field<&Connector::Point2>()
        .Field<&Connector::Line>()
        .Field<&Connector::lineWidth>();
}

void APA2C2BallLine::OnCreate() {
    if (!Line) return;
    // With the pivot in the middle of the left edge, the line starts at Point1, and setting its
    // width and rotation swings it out towards Point2.
    Line->SetPivot({0, 0.5f});
    Line->SetScale(1);
    // The line lies between the balls and must not catch the touches meant for them.
    if (Image* image = Line->Get<Image>()) image->SetTakesTouches(false);
    Line->SetSize({0, 0});
}

void APA2C2BallLine::OnLateUpdate() {
    Follow();
}

double APA2C2BallLine::SecondsUntilDue() const {
    if (!Line || !Point1 || !Point2) return Time::kNeverDue;
    // An update is due only when an end has moved since the last Follow, so a line at rest costs
    // no work.
    return Time::DueWhile(m_Followed != std::array{Point1->AnchoredPosition(), Point2->AnchoredPosition()});
}

void APA2C2BallLine::Follow() {
    if (!Line || !Point1 || !Point2) return;
    m_Followed = {Point1->AnchoredPosition(), Point2->AnchoredPosition()};
    const Vec2 from = Point1->AnchoredPosition();
    const Vec2 way = Point2->AnchoredPosition() - from;
    Line->SetAnchoredPosition(from);
    Line->SetSize({Length(way), lineWidth});
    Line->SetRotation(AngleOf(way));
}

}  // namespace Hollowmere
