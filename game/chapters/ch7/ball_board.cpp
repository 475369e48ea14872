/*
 * Moves balls over a small grid by whole-board pushes and opens the lock when they cover a stored
 * pattern. The rules work on a bit mask, bit n standing for cell n; the lock keeps the same board
 * as one cell per ball image and as a vector in the notation of kBallKey. An arrow press turns the
 * balls into a mask, asks the rules which can step, tweens those images and compares the board
 * with the key once the last has landed. Separately, a shuffled order of four animals says which
 * way each head must go.
 */
#include "game/chapters/ch7/ball_board.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using Ch7Layouts::kBallCells;
using Ch7Layouts::kBallKey;
using Ch7Layouts::kBallRow;
using Ch7Layouts::kBallRows;
using Ch7Layouts::kBalls;

bool IsDrain(int cell) {
    return kBallKey[cell] < 0;
}

/// Pushes from every start to the pattern, by a breadth-first search back from the pattern over the board's pushes.
const std::map<std::uint32_t, int>& Distances() {
    // Built once, on the first call, since filling it means pushing every start in all four
    // directions.
    static const std::map<std::uint32_t, int> distances = [] {
        std::map<std::uint32_t, std::vector<std::uint32_t>> from;
        for (const std::uint32_t start : BallBoard::Starts()) {
            for (int direction = 0; direction < 4; ++direction)
                from[BallBoard::Push(start, direction)].push_back(start);
        }
        std::map<std::uint32_t, int> found{{BallBoard::Key(), 0}};
        std::deque<std::uint32_t> open{BallBoard::Key()};
        for (; !open.empty(); open.pop_front()) {
            for (const std::uint32_t before : from[open.front()]) {
                // Boards leave the queue nearest first, so the first distance recorded for a board
                // is its smallest and later ones are refused. A board one push before a board at 2
                // gets 3.
                if (found.emplace(before, found[open.front()] + 1).second) open.push_back(before);
            }
        }
        return found;
    }();
    return distances;
}

}  // namespace

REGISTER_COMPONENT(M7SMoveBallLock);
REGISTER_BOARD(M7SMoveBallLock);

int BallBoard::Next(int cell, int direction) {
    const int row = cell / kBallRow, column = cell % kBallRow;
    int next = -1;
    switch (direction) {
        case 0: next = row > 0 ? cell - kBallRow : -1; break;
        case 1: next = row < kBallRows - 1 ? cell + kBallRow : -1; break;
        case 2: next = column > 0 ? cell - 1 : -1; break;
        case 3: next = column < kBallRow - 1 ? cell + 1 : -1; break;
        default: break;
    }
    // The range test comes first so that kBallKey is not read at -1. A drain ends a line just as
    // the edge does.
    return next >= 0 && IsDrain(next) ? -1 : next;
}

bool BallBoard::CanStep(std::uint32_t balls, int cell, int direction) {
    if ((balls >> cell & 1) == 0) return false;
    // Looks past the balls ahead for an empty cell. Of two balls in line with a gap in front of
    // the first, both can step; with the edge there instead, neither can.
    for (int at = Next(cell, direction); at >= 0; at = Next(at, direction)) {
        if ((balls >> at & 1) == 0) return true;
    }
    return false;
}

// No two balls land on one cell: a ball that can step faces either an empty cell or a ball that
// can step too. Each decision reads the old mask, not the half-built one, so the push is
// simultaneous.
std::uint32_t BallBoard::Push(std::uint32_t balls, int direction) {
    std::uint32_t after = 0;
    for (int cell = 0; cell < kBallCells; ++cell) {
        if ((balls >> cell & 1) == 0) continue;
        after |= 1u << (CanStep(balls, cell, direction) ? Next(cell, direction) : cell);
    }
    return after;
}

std::uint32_t BallBoard::Key() {
    std::uint32_t key = 0;
    for (int cell = 0; cell < kBallCells; ++cell) key |= (kBallKey[cell] == 1 ? 1u : 0u) << cell;
    return key;
}

std::vector<std::uint32_t> BallBoard::Starts() {
    std::vector<std::uint32_t> starts;
    // Tries every mask, 1,048,576 of them for 20 cells. Six balls on the 18 cells that two drains
    // leave free make 18,564 starts.
    for (std::uint32_t balls = 0; balls < (1u << kBallCells); ++balls) {
        if (std::popcount(balls) != kBalls) continue;
        bool onDrain = false;
        for (int cell = 0; cell < kBallCells; ++cell) onDrain = onDrain || ((balls >> cell & 1) && IsDrain(cell));
        if (!onDrain) starts.push_back(balls);
    }
    return starts;
}

// Follows the distances down to 0, so a board at distance 3 yields three pushes. A board already
// in the pattern gives an empty list, not nullopt.
std::optional<std::vector<BallBoard::Move>> BallBoard::Solve() const {
    const std::map<std::uint32_t, int>& distances = Distances();
    std::vector<Move> pushes;
    for (std::uint32_t at = balls; at != Key();) {
        const auto here = distances.find(at);
        if (here == distances.end()) return std::nullopt;
        int direction = 0;
        while (direction < 4 && distances.at(Push(at, direction)) != here->second - 1) ++direction;
        pushes.push_back(direction);
        at = Push(at, direction);
    }
    return pushes;
}

void M7SMoveBallLock::Describe(Type<M7SMoveBallLock>& type) {
    using Lock = M7SMoveBallLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_GridImage>()
        .Field<&Lock::m_BallImage>()
        .Field<&Lock::m_ObstacleImage>()
        .Field<&Lock::m_AnimalImage>()
        .Field<&Lock::m_HeadMoveItem>()
        .Operation("BtnArrowUp", &Lock::BtnArrowUp)
        .Operation("BtnArrowDown", &Lock::BtnArrowDown)
        .Operation("BtnArrowLeft", &Lock::BtnArrowLeft)
        .Operation("BtnArrowRight", &Lock::BtnArrowRight);
}

void M7SMoveBallLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_GridImage, kBallCells)
        .Length(m_BallImage, kBalls)
        .Length(m_ObstacleImage, 2)
        .Length(m_AnimalImage, kAnimals);
}

// Cells 0 and 3 give 1 + 8 = 9. A cell listed twice still sets one bit.
std::uint32_t M7SMoveBallLock::Bits(const std::vector<int>& cells) {
    std::uint32_t balls = 0;
    for (const int cell : cells) balls |= 1u << cell;
    return balls;
}

void M7SMoveBallLock::Init(const Strings& itemName) {
    RandomAnimal();
    LockBase::Init(itemName);
}

std::string M7SMoveBallLock::AnimalsKey() const {
    return m_OpreationName + "Animals";
}

void M7SMoveBallLock::RandomAnimal() {
    if (Count(m_AnimalImage) != kAnimals) return;
    m_AnimalPoint.clear();
    for (const Image* animal : m_AnimalImage) m_AnimalPoint.push_back(animal->GetNode()->AnchoredPosition());
    m_AnimalIndex = {0, 1, 2, 3};
    // -1 is no direction, so no head counts as done before it has been pushed.
    m_AnimalMoveIndex.assign(kAnimals, -1);
    // Solved, the board keeps the animals where they stood at the solve: they are the heads' clue.
    const std::string kept = Value() ? GetString(AnimalsKey()) : std::string();
    std::vector<int> places;
    for (const char digit : kept) places.push_back(digit - '0');
    // Only the digits 0 to 3, each once, pass. "2031" puts animal 0 on place 2 and animal 1 on
    // place 0; a string of another length or with a repeated digit leads to a fresh shuffle.
    if (std::ranges::is_permutation(places, m_AnimalIndex)) {
        m_AnimalIndex = places;
    } else {
        Random::Shuffle(m_AnimalIndex);
    }
    for (int animal = 0; animal < kAnimals; ++animal)
        m_AnimalImage[animal]->GetNode()->SetAnchoredPosition(m_AnimalPoint[m_AnimalIndex[animal]]);
}

void M7SMoveBallLock::OpenInit() {
    // Solved in an earlier visit, the board is laid out as it was left: the balls in the pattern, the bars in place.
    m_Key.assign(kBallKey.begin(), kBallKey.end());
    m_MyKey = m_Key;
    InitBall();
    LockBase::OpenInit();
}

void M7SMoveBallLock::CloseInit() {
    m_Key.assign(kBallKey.begin(), kBallKey.end());
    LockBase::CloseInit();
    // InitBall reads a grid image for every cell, so bad data has to stop here.
    if (HasBadData()) return;
    RandomKey();
    m_InitKey = m_MyKey;
    InitBall();
}

void M7SMoveBallLock::RandomKey() {
    std::vector<int> cells;
    for (int cell = 0; cell < kBallCells; ++cell) {
        if (!IsDrain(cell)) cells.push_back(cell);
    }
    // Draws again when the balls fall into the pattern, which would be a solved start. The loop
    // can end only while there are more free cells than balls.
    do {
        Random::Shuffle(cells);
        m_MyKey.assign(kBallCells, 0);
        for (int cell = 0; cell < kBallCells; ++cell) m_MyKey[cell] = IsDrain(cell) ? -1 : 0;
        for (int ball = 0; ball < kBalls; ++ball) m_MyKey[cells[ball]] = 1;
    } while (m_MyKey == m_Key);
}

// Walks the cells in order, so the first ball image takes the lowest filled cell. Entry n of
// m_BallIndex is the cell of ball image n, and BtnArrow relies on that pairing.
void M7SMoveBallLock::InitBall() {
    m_BallIndex.clear();
    int drain = 0;
    for (int cell = 0; cell < kBallCells; ++cell) {
        const Vec2 at = m_GridImage[cell]->GetNode()->AnchoredPosition();
        if (m_MyKey[cell] == 1 && Count(m_BallIndex) < kBalls) {
            m_BallImage[m_BallIndex.size()]->GetNode()->SetAnchoredPosition(at);
            m_BallIndex.push_back(cell);
        } else if (m_MyKey[cell] < 0 && drain < Count(m_ObstacleImage)) {
            m_ObstacleImage[drain++]->GetNode()->SetAnchoredPosition(at);
        }
    }
}

void M7SMoveBallLock::BtnArrow(int direction) {
    if (!IsPlayable() || Count(m_BallIndex) != kBalls) return;
    if (!IsTouch()) {
        PlayEffect("TouchButton");
        TouchMaxFail();
        return;
    }
    // Named with its class because this lock's own override does nothing.
    LockBase::Btn_TriggerClick(direction);
    // Balls still on their way take no new push: deciding from their old cells could send two onto one cell.
    if (m_IsAction) return;
    const std::uint32_t balls = Bits(m_BallIndex);
    std::vector<std::pair<int, int>> steps;  // ball, cell it goes to
    for (int cell = 0; cell < kBallCells; ++cell) {
        if (!BallBoard::CanStep(balls, cell, direction)) continue;
        // The search cannot miss: CanStep is true only for a cell with a ball, and the mask was
        // made from this list.
        const int ball = static_cast<int>(std::ranges::find(m_BallIndex, cell) - m_BallIndex.begin());
        steps.emplace_back(ball, BallBoard::Next(cell, direction));
    }
    // With nothing to move, no tween would complete, and m_IsAction would stay set and block every
    // later push.
    if (steps.empty()) return;
    m_IsAction = true;
    m_Moving = Count(steps);
    for (const auto& [ball, to] : steps) {
        Tweens::Move(m_BallImage[ball], m_GridImage[to]->GetNode()->AnchoredPosition(), kMoveSeconds)
            .OnComplete([this, ball = ball, to = to] {
                m_BallIndex[ball] = to;
                // The board is tested once the whole push has landed, never half of it.
                if (--m_Moving == 0) {
                    m_IsAction = false;
                    SetKey();
                }
            });
    }
}

// Drains are written as -1 because the whole vector is compared with the key. Which ball stands on
// which cell makes no difference.
void M7SMoveBallLock::SetKey() {
    for (int cell = 0; cell < kBallCells; ++cell) m_MyKey[cell] = IsDrain(cell) ? -1 : 0;
    for (const int cell : m_BallIndex) m_MyKey[cell] = 1;
    if (m_MyKey == m_Key) LockOpen();
}

void M7SMoveBallLock::EndPush() {
    StopPieces(m_BallImage);
    // Cleared by hand, since the countdown in BtnArrow does so only when every ball lands.
    m_IsAction = false;
    m_Moving = 0;
}

void M7SMoveBallLock::LockOpen() {
    if (!CanOpen()) return;
    if (Count(m_AnimalIndex) == kAnimals) {
        std::string places;
        // One digit a place, which RandomAnimal turns back by subtracting '0'.
        for (const int place : m_AnimalIndex) places += static_cast<char>('0' + place);
        SaveString(AnimalsKey(), places);
    }
    if (m_IsSkip && Count(m_BallImage) == kBalls && Count(m_GridImage) == kBallCells) {
        // Must come before InitBall, or a push under way could still move images and cells after
        // they are laid out.
        EndPush();
        m_MyKey = m_Key;
        InitBall();
    }
    LockBase::LockOpen();
}

void M7SMoveBallLock::LockReset() {
    // m_InitKey is filled only by CloseInit, so there is no start to return to before that.
    if (!IsPlayable() || m_InitKey.empty()) return;
    LockBase::LockReset();
    EndPush();
    m_MyKey = m_InitKey;
    InitBall();
}

// The reverse of m_AnimalIndex: with {2, 0, 3, 1}, place 3 gives animal 2.
int M7SMoveBallLock::GetLocationIndex(int place) const {
    const auto found = std::ranges::find(m_AnimalIndex, place);
    return found == m_AnimalIndex.end() ? 0 : static_cast<int>(found - m_AnimalIndex.begin());
}

void M7SMoveBallLock::SetHeadMove(int head, int direction) {
    if (!InRange(m_AnimalMoveIndex, head)) return;
    m_AnimalMoveIndex[head] = direction;
    HeadMoveOver();
}

bool M7SMoveBallLock::IsHeadsDone() const {
    // Place numbers double as direction numbers, so an animal on place 2 wants its head pushed
    // with direction 2. The empty test matters because two empty lists would compare equal.
    return !m_AnimalIndex.empty() && m_AnimalMoveIndex == m_AnimalIndex;
}

void M7SMoveBallLock::HeadMoveOver() {
    if (IsHeadsDone() && m_HeadMoveItem) m_HeadMoveItem->OnPointerClickSave(true);
}

std::vector<std::pair<std::string, BallBoard>> M7SMoveBallLock::Deals() const {
    std::vector<std::pair<std::string, BallBoard>> deals;
    for (const std::uint32_t start : BallBoard::Starts()) {
        // The pattern is left out, as RandomKey never deals it.
        if (start != BallBoard::Key()) deals.emplace_back(std::to_string(start), BallBoard{start});
    }
    return deals;
}

}  // namespace Hollowmere
