/*
 * Rolls a ball over several grids in turn, past pieces that the player may turn or slide first.
 * BallGrid holds the rules alone and can be played without a scene; C6GBallLock builds one from
 * its C6GBallInfo pieces for each step of a run, asks Advance what happens, writes the outcome
 * back and plays a tween, whose end asks for the next step while the ball rolls. Pieces keep the
 * same order in both, so an index from the grid names the same piece in the lock. m_IsMove holds
 * off taps while something moves.
 */
#include "game/chapters/ch6/rolling_ball.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kRollSound[] = "Bo";
constexpr float kSlideSeconds = 0.3f;
constexpr float kKeyFade = 0.5f;
constexpr float kBoardFade = 1;
/// How far short of a cell the ball stops when it bounces off it, and off the destination.
constexpr float kBumpShort = 18;
constexpr float kBumpShortOfDestination = 34;

// The bouncer's way on for each direction in and quarter turn, -1 where it bounces the ball back.
constexpr int kBounce[4][4] = {{-1, -1, 3, 2}, {2, 3, -1, -1}, {-1, 0, 1, -1}, {0, -1, -1, 1}};

}  // namespace

REGISTER_COMPONENT(C6GBallInfo);
REGISTER_COMPONENT(C6GBallLock);
REGISTER_BOARD(C6GBallLock);

// Directions 0 and 1 go a row back and a row on, 2 and 3 a column back and a column on. In a grid
// 5 wide and 5 high, cell 7 has the neighbours 2, 12, 6 and 8; cell 4 has none in direction 3
// rather than wrapping to 5.
int BallGrid::Neighbour(int cell, int direction) const {
    const int row = cell / width, column = cell % width;
    switch (direction) {
        case 0: return row > 0 ? cell - width : -1;
        case 1: return row < height - 1 ? cell + width : -1;
        case 2: return column > 0 ? cell - 1 : -1;
        case 3: return column < width - 1 ? cell + 1 : -1;
        default: return -1;
    }
}

// The first piece in the list wins when two share a cell. A taken key stays in the list as Null,
// so indexes hold through a run.
int BallGrid::PieceAt(int cell) const {
    const auto found = std::ranges::find(pieces, cell, &Piece::cell);
    return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

int BallGrid::OtherTransfer(int piece) const {
    for (int other = 0; other < Count(pieces); ++other) {
        if (other != piece && pieces[other].type == Transfer) return other;
    }
    return -1;
}

// Gives the direction in which the ball leaves the cell it enters, or -1 when it cannot roll
// through. Empty cells, keys and paired transfers leave the direction as it was.
int BallGrid::Pass(int direction, int cell) const {
    const int at = PieceAt(cell);
    if (at < 0) return direction;
    const Piece& piece = pieces[at];
    const bool isAcross = direction >= 2;
    switch (piece.type) {
        case Bounce:
            // A ball heading 0 into a piece at turn 2 leaves by 3, while at turn 0 it gets -1;
            // turns past 3 count round again.
            return InRange(kBounce, direction) && piece.rotate >= 0 ? kBounce[direction][piece.rotate % 4] : -1;
        // Never refuses the ball: turn 0 swaps 0 with 2 and 1 with 3, any other turn swaps 0 with
        // 3 and 1 with 2.
        case Bounce2: return piece.rotate == 0 ? (direction + 2) % 4 : 3 - direction;
        case Transfer: return OtherTransfer(at) >= 0 ? direction : -1;
        // Turn 0 lets only directions 2 and 3 through, any other turn only 0 and 1.
        case Obstacle2: return (piece.rotate == 0) == isAcross ? direction : -1;
        case Key: return direction;
        default: return -1;
    }
}

// Tells, for a cell that Pass refuses, whether the ball bounces off its edge or still rolls
// inside. The destination lets the ball in only when the keys are all taken and it heads opposite
// to the piece's own direction.
bool BallGrid::IsBarrier(int cell, int direction) const {
    const int at = PieceAt(cell);
    if (at < 0) return false;
    const Piece& piece = pieces[at];
    switch (piece.type) {
        case Destination: return !HasAllKeys() || piece.direction != Opposite(direction);
        case Obstacle: return true;
        case Bounce:
        case Obstacle2: return Pass(direction, cell) < 0;
        default: return false;
    }
}

// Moves the ball on from the cell it stands on; `direction` is the one it leaves by, already bent
// by the piece there. A transfer or a key acts here, as the ball leaves its cell, and not in the
// step that sent the ball to it.
BallGrid::Step BallGrid::Advance(int cell, int direction) {
    Step step;
    int next = Neighbour(cell, direction);
    int onward = next >= 0 ? Pass(direction, next) : -1;
    if (const int at = PieceAt(cell); at >= 0) {
        // The first half turns isEntrance true and puts the ball on the other half, heading the
        // same way. The next step starts on that half, turns the flag false and takes the plain
        // neighbour, so the ball is not sent back.
        if (pieces[at].type == Transfer && OtherTransfer(at) >= 0) {
            // Into the first half the ball jumps; out of the second it rolls on.
            if (!std::exchange(isEntrance, !isEntrance)) {
                step.jumpedTo = next = pieces[OtherTransfer(at)].cell;
                onward = direction;
            }
        } else if (pieces[at].type == Key) {
            pieces[at].type = Null;
            // Counted before the next cell is judged, so that a last key right beside the
            // destination still opens it.
            ++keysTaken;
            step.keyTaken = at;
        }
    }
    step.cell = next;
    if (next < 0) {
        step.cell = cell;
        step.kind = Step::Stop;
    } else if (onward >= 0) {
        step.kind = Step::Roll;
        step.direction = onward;
    } else if (IsBarrier(next, direction)) {
        step.kind = Step::Bump;
    } else {
        const int at = PieceAt(next);
        step.kind = at >= 0 && pieces[at].type == Destination && HasAllKeys() ? Step::Clear : Step::Into;
    }
    return step;
}

std::vector<BallGrid::Step> BallGrid::Run() {
    std::vector<Step> steps;
    const int origin = static_cast<int>(std::ranges::find(pieces, Origin, &Piece::type) - pieces.begin());
    if (origin >= Count(pieces)) return steps;
    int cell = pieces[origin].cell, direction = pieces[origin].direction;
    std::set<std::tuple<int, int, bool, int>> seen;
    // A ball that comes back to the same cell and direction with the same transfer state and key
    // count would circle for good. The run ends there, its last step a Roll, and counts as
    // stopped.
    while (seen.emplace(cell, direction, isEntrance, keysTaken).second) {
        steps.push_back(Advance(cell, direction));
        if (steps.back().kind != Step::Roll) break;
        cell = steps.back().cell;
        direction = steps.back().direction;
    }
    cleared = !steps.empty() && steps.back().kind == Step::Clear;
    stopped = !cleared;
    return steps;
}

// Starting the ball is a move as well, and Play runs it to its end. The board then offers no more
// moves, so a solution is any turns and slides followed by one start.
std::vector<BallGrid::Move> BallGrid::Moves() const {
    std::vector<Move> moves;
    if (stopped || cleared) return moves;
    for (const Piece& piece : pieces) {
        if (piece.type == Origin || piece.moving != Fixed) moves.push_back(piece.cell);
    }
    return moves;
}

void BallGrid::Play(Move cell) {
    const int at = PieceAt(cell);
    if (at < 0 || stopped || cleared) return;
    Piece& piece = pieces[at];
    if (piece.type == Origin) {
        Run();
    } else if (piece.moving == Turns) {
        // Four turns go 0, 1, 2, 3 and back to 0; the lower limit of 1 keeps a piece without turns
        // from dividing by zero.
        piece.rotate = (piece.rotate + 1) % std::max(piece.maxRotate, 1);
    } else if (piece.moving == Slides) {
        piece.cell = piece.moveCells[piece.moveCells[0] == piece.cell ? 1 : 0];
    }
}

void C6GBallInfo::Describe(Type<C6GBallInfo>& type) {
    using Info = C6GBallInfo;
    type.Field<&Info::m_Index>()
        .Field<&Info::m_Direction>()
        .Field<&Info::m_BallType>()
        .Field<&Info::m_MoveType>()
        .Field<&Info::m_Rotate>()
        .Field<&Info::m_MaxRotate>()
        .Field<&Info::m_MoveIndex>();
}

// A mirror has just two looks, 45 and 135 degrees. Other pieces go a quarter per turn, so turn 3
// stands at -270.
float C6GBallInfo::Angle() const {
    if (m_BallType == BallTypeBounce2 || (m_IsNoted && m_InitBallType == BallTypeBounce2))
        return m_Rotate == 0 ? 45 : 135;
    return -90.0f * static_cast<float>(m_Rotate);
}

// Notes the present state as the start that ResetInfo and Initial go back to, so it must run
// before the player changes the grid.
void C6GBallInfo::Init() {
    m_InitIndex = m_Index;
    m_InitRotate = m_Rotate;
    m_InitBallType = m_BallType;
    m_IsNoted = true;
    m_Trans = GetNode();
    m_Trans->SetRotation(Angle());
}

void C6GBallInfo::ResetInfo() {
    m_Index = m_InitIndex;
    m_Rotate = m_InitRotate;
    m_BallType = m_InitBallType;
    GetNode()->SetRotation(Angle());
    if (auto* image = Get<Image>()) image->SetAlpha(1);
}

// Until Init has run nothing is noted, and the present state is the start.
BallGrid::Piece C6GBallInfo::Initial() const {
    BallGrid::Piece piece = Now();
    if (!m_IsNoted) return piece;
    piece.cell = m_InitIndex;
    piece.rotate = m_InitRotate;
    piece.type = m_InitBallType;
    return piece;
}

BallGrid::Piece C6GBallInfo::Now() const {
    BallGrid::Piece piece{.type = m_BallType,
                          .moving = m_MoveType,
                          .cell = m_Index,
                          .direction = m_Direction,
                          .rotate = m_Rotate,
                          .maxRotate = m_MaxRotate};
    for (int i = 0; i < std::min(Count(m_MoveIndex), 2); ++i) piece.moveCells[i] = m_MoveIndex[i];
    return piece;
}

void C6GBallLock::Describe(Type<C6GBallLock>& type) {
    using Lock = C6GBallLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_Column>()
        .Field<&Lock::m_BallInfo1>()
        .Field<&Lock::m_BallInfo2>()
        .Field<&Lock::m_BallInfo3>()
        .Field<&Lock::m_BallTrans>()
        .Field<&Lock::m_LockImage>()
        .Field<&Lock::m_LockCount>()
        .Field<&Lock::m_Customs>()
        .Field<&Lock::m_Speed>();
}

void C6GBallLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Positive(m_Row)
        .Positive(m_Column)
        .Positive(m_Speed)
        .Length(m_Triggers, m_Row * m_Column)
        .Length(m_BallTrans, kLevels)
        .Length(m_LockImage, kLevels)
        .Length(m_LockCount, kLevels)
        .Length(m_Customs, kLevels);
    if (!data) return;
    const int cells = m_Row * m_Column;
    const auto checkLevel = [&](const std::vector<C6GBallInfo*>& level) {
        data.That(level, std::ranges::none_of(level, [](const C6GBallInfo* info) { return info == nullptr; }),
                  "has a gap");
        // Stops at a null piece, since the checks below read through each pointer.
        if (!data) return;
        const auto countOf = [&](C6GBallInfo::BallLockType type) {
            return std::ranges::count(level, type, &C6GBallInfo::m_BallType);
        };
        data.That(level, countOf(C6GBallInfo::BallTypeOrigin) == 1 && countOf(C6GBallInfo::BallTypeDestination) == 1,
                  "needs exactly one origin and one destination");
        for (const C6GBallInfo* info : level) {
            data.That(level, info->m_Index >= 0 && info->m_Index < cells, "has a piece off the grid");
            data.That(level, info->m_Direction >= 0 && info->m_Direction < 4, "has a direction outside 0 to 3");
            data.That(level, info->m_MoveType != C6GBallInfo::BallMoveTypeRotate || info->m_MaxRotate > 0,
                      "has a turning piece without turns");
            // A slide swaps the cell the piece is on for the other of its two, so its own cell has
            // to be one of them.
            const bool slides = info->m_MoveType == C6GBallInfo::BallMoveTypeMove;
            data.That(level,
                      !slides || (Count(info->m_MoveIndex) == 2 &&
                                  std::ranges::all_of(info->m_MoveIndex,
                                                      [&](int cell) { return cell >= 0 && cell < cells; }) &&
                                  Has(info->m_MoveIndex, info->m_Index)),
                      "has a sliding piece without its two cells, one of them its own");
        }
    };
    checkLevel(m_BallInfo1);
    checkLevel(m_BallInfo2);
    checkLevel(m_BallInfo3);
}

// Clamped because m_LockIndex reaches kLevels once the last grid is cleared; the pieces then still
// come from that last grid.
const std::vector<C6GBallInfo*>& C6GBallLock::PiecesOf(int level) const {
    switch (std::clamp(level, 0, kLevels - 1)) {
        case 0: return m_BallInfo1;
        case 1: return m_BallInfo2;
        default: return m_BallInfo3;
    }
}

Vec2 C6GBallLock::CellPosition(int cell) const {
    return m_Triggers[cell]->GetNode()->AnchoredPosition();
}

BallGrid C6GBallLock::GridOf(int level, bool asLaidOut) const {
    // m_Row serves as the number of cells in one row, the width by which Neighbour splits a cell
    // number.
    BallGrid grid{.width = m_Row, .height = m_Column, .keysWanted = m_LockCount[std::clamp(level, 0, kLevels - 1)]};
    for (const C6GBallInfo* info : PiecesOf(level)) grid.pieces.push_back(asLaidOut ? info->Initial() : info->Now());
    return grid;
}

// A copy of the live state: what Advance changes in it reaches the lock only where AutonMove
// writes it back.
BallGrid C6GBallLock::Board() const {
    if (HasBadData()) return {};
    BallGrid grid = GridOf(m_LockIndex, false);
    grid.keysTaken = m_UseLockCount;
    grid.isEntrance = m_IsEntrance;
    grid.stopped = m_IsStopped;
    grid.cleared = m_LockIndex >= kLevels;
    return grid;
}

std::vector<std::pair<std::string, BallGrid>> C6GBallLock::Deals() const {
    std::vector<std::pair<std::string, BallGrid>> deals;
    if (HasBadData()) return deals;
    for (int level = 0; level < kLevels; ++level)
        deals.emplace_back("grid " + std::to_string(level), GridOf(level, true));
    return deals;
}

void C6GBallLock::CloseInit() {
    LockBase::CloseInit();
    // Every grid is noted as laid out, so that the later ones can be proved before they are played.
    for (int level = 0; level < kLevels; ++level) {
        for (C6GBallInfo* info : PiecesOf(level)) info->Init();
    }
    InitLock();
}

// Shows the solved look: the last grid alone, its ball on the destination and every lock image
// faded out.
void C6GBallLock::OpenInit() {
    LockBase::OpenInit();
    constexpr int kLast = kLevels - 1;
    for (C6GBallInfo* info : PiecesOf(kLast)) {
        info->Init();
        info->GetNode()->SetAnchoredPosition(CellPosition(info->m_Index));
        if (info->m_BallType == C6GBallInfo::BallTypeDestination)
            m_BallTrans[kLast]->GetNode()->SetAnchoredPosition(CellPosition(info->m_Index));
    }
    for (int level = 0; level < kLevels; ++level) {
        m_Customs[level]->SetAlpha(level == kLast ? 1 : 0);
        m_LockImage[level]->SetAlpha(0);
    }
    ShowGrid(kLast);
}

void C6GBallLock::ShowGrid(int level) const {
    for (int other = 0; other < kLevels; ++other) {
        for (const C6GBallInfo* info : PiecesOf(other)) info->GetNode()->SetActive(other == level);
        m_BallTrans[other]->GetNode()->SetActive(other == level);
    }
}

// Noting the pieces again does no harm, because the player has not yet touched this grid. The
// cells of the ball and the destination are kept for the run and for a reset.
void C6GBallLock::InitLock() {
    m_IsMove = m_IsStopped = m_IsEntrance = false;
    m_UseLockCount = 0;
    for (C6GBallInfo* info : Pieces()) {
        info->Init();
        if (info->m_BallType == C6GBallInfo::BallTypeDestination) m_DestinationIndex = info->m_Index;
        if (info->m_BallType == C6GBallInfo::BallTypeOrigin) m_BallIndex = info->m_Index;
    }
    PlacePieces();
    ShowGrid(m_LockIndex);
    Ball()->GetNode()->SetAnchoredPosition(CellPosition(m_BallIndex));
}

void C6GBallLock::PlacePieces() const {
    for (const C6GBallInfo* info : Pieces()) {
        info->GetNode()->SetAnchoredPosition(CellPosition(info->m_Index));
        info->GetNode()->SetRotation(info->Angle());
    }
}

void C6GBallLock::Btn_TriggerClick(int cell) {
    if (!IsPlayable() || m_IsMove || m_LockIndex >= kLevels || !InRange(m_Triggers, cell)) return;
    const int at = Board().PieceAt(cell);
    if (at < 0) return;
    LockBase::Btn_TriggerClick(cell);
    C6GBallInfo* info = Pieces()[at];
    if (info->m_BallType == C6GBallInfo::BallTypeOrigin) {
        // Stays set after a failed run too, so taps do nothing until LockReset clears it; after a
        // cleared grid InitLock does so.
        m_IsMove = true;
        EnterPoint(cell, info->m_Direction);
    } else if (info->m_MoveType == C6GBallInfo::BallMoveTypeRotate) {
        m_IsMove = true;
        // Counts at once, unlike a slide, which changes m_Index on arrival. m_IsMove keeps a run
        // from starting in between.
        info->m_Rotate = (info->m_Rotate + 1) % info->m_MaxRotate;
        // Ends on the angle of its new turn, which a mirror, alike half a turn round, reaches by a quarter.
        Tweens::RotateBy(info->GetNode(), -90, m_Speed).OnComplete([this, info] {
            m_IsMove = false;
            info->GetNode()->SetRotation(info->Angle());
        });
    } else if (info->m_MoveType == C6GBallInfo::BallMoveTypeMove) {
        m_IsMove = true;
        const int to = info->m_MoveIndex[info->m_MoveIndex[0] == info->m_Index ? 1 : 0];
        Tweens::Move(info->GetNode(), CellPosition(to), kSlideSeconds).OnComplete([this, info, to] {
            m_IsMove = false;
            info->m_Index = to;
        });
    }
}

void C6GBallLock::EnterPoint(int cell, int direction) {
    PlayEffect(kRollSound);
    // m_Speed is passed as a duration, so a larger value rolls slower. Linear easing keeps the
    // pace even from cell to cell.
    Tweens::Move(Ball(), CellPosition(cell), m_Speed).SetEase(Ease::Linear).OnComplete([this, cell, direction] {
        if (cell == m_DestinationIndex && m_UseLockCount >= m_LockCount[m_LockIndex]) return;
        AutonMove(cell, direction);
    });
}

void C6GBallLock::AutonMove(int cell, int direction) {
    BallGrid grid = Board();
    const BallGrid::Step step = grid.Advance(cell, direction);
    m_IsEntrance = grid.isEntrance;
    if (step.jumpedTo >= 0) Ball()->GetNode()->SetAnchoredPosition(CellPosition(step.jumpedTo));
    if (step.keyTaken >= 0) {
        C6GBallInfo* key = Pieces()[step.keyTaken];
        key->m_BallType = C6GBallInfo::BallTypeNull;
        if (auto* image = key->Get<Image>()) Tweens::Fade(image, 0, kKeyFade);
        // Fades at the exact count, so a key beyond the number wanted does not start the fade
        // again.
        if (++m_UseLockCount == m_LockCount[m_LockIndex]) Tweens::Fade(m_LockImage[m_LockIndex], 0, kKeyFade);
    }
    switch (step.kind) {
        case BallGrid::Step::Roll: return EnterPoint(step.cell, step.direction);
        case BallGrid::Step::Bump: return PxMove(step.cell);
        case BallGrid::Step::Into:
        case BallGrid::Step::Clear: {
            const bool clears = step.kind == BallGrid::Step::Clear;
            m_IsStopped = !clears;
            Tweens::Move(Ball(), CellPosition(step.cell), m_Speed).SetEase(Ease::Linear).OnComplete([this, clears] {
                if (clears) CustomsClearance();
            });
            return;
        }
        case BallGrid::Step::Stop: m_IsStopped = true; return;
    }
}

void C6GBallLock::PxMove(int cell) {
    m_IsStopped = true;
    // Short of the cell, on the line back to where the ball stands.
    const Vec2 target = CellPosition(cell);
    // Points from the target to the ball. With the ball at 0 and the target at 100 on one axis, it
    // is -100 and the ball stops at 82, or at 66 before the destination. A length of zero skips
    // the division.
    const Vec2 back = Ball()->GetNode()->AnchoredPosition() - target;
    const float length = Length(back);
    const float shortBy = cell == m_DestinationIndex ? kBumpShortOfDestination : kBumpShort;
    const Vec2 stop = length > 0 ? target + back * (shortBy / length) : target;
    Tweens::Move(Ball(), stop, m_Speed).SetEase(Ease::Linear);
}

void C6GBallLock::CustomsClearance() {
    m_IsClearing = true;
    SetCanTouch(false);
    Tweens::Fade(m_Customs[m_LockIndex], 0, kBoardFade).OnComplete([this] {
        // Skipped while the grid faded: the next grid is not laid out over the solved look.
        if (!IsPlayable()) {
            m_IsClearing = false;
            SetCanTouch(true);
            return;
        }
        ++m_LockIndex;
        if (m_LockIndex >= kLevels) {
            m_IsClearing = false;
            SetCanTouch(true);
            return LockOpen();
        }
        // Lays the new grid out before its board fades in; touch comes back only after that fade.
        InitLock();
        Tweens::Fade(m_Customs[m_LockIndex], 1, kBoardFade).OnComplete([this] {
            m_IsClearing = false;
            SetCanTouch(true);
        });
    });
}

void C6GBallLock::StopAll() {
    StopPiece(Ball());
    StopPieces(Pieces());
}

void C6GBallLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip during a run or a move ends it where the state stands, so that no later step plays a solved grid.
    if (m_IsMove && !m_IsClearing) {
        // A turning piece then snaps to its new turn and a sliding one back to the cell it left,
        // since that is what their fields hold.
        StopAll();
        PlacePieces();
    }
    LockBase::LockOpen();
}

void C6GBallLock::LockReset() {
    if (!IsPlayable() || m_IsClearing || m_LockIndex >= kLevels) return;
    LockBase::LockReset();
    // The run's next step, a turn's end or a slide's arrival would otherwise change the grid put back.
    StopAll();
    m_IsMove = m_IsStopped = m_IsEntrance = false;
    m_UseLockCount = 0;
    // The fields go back first, because PlacePieces reads each cell and angle from them.
    for (C6GBallInfo* info : Pieces()) info->ResetInfo();
    PlacePieces();
    Tweens::Fade(m_LockImage[m_LockIndex], 1, kKeyFade);
    Ball()->GetNode()->SetAnchoredPosition(CellPosition(m_BallIndex));
}

}  // namespace Hollowmere
