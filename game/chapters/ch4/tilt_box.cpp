/*
 * Slides candies through a walled grid, with the rules in a board of cell numbers and the pictures
 * moved by a lock that follows it. A press passes through OnClickDirections to Start, which picks
 * the first steps; Step then slides the pictures, waits, lets Arrive settle the cells and calls
 * itself with the steps that follow. The lock builds a new board from its chunks whenever it needs
 * one, so m_index in each chunk is the lasting position. The flags in isMove mark a tilt under way
 * and hold off presses and resets.
 */
#include "game/chapters/ch4/tilt_box.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kStepSeconds = 0.15f;
constexpr float kGatherSeconds = 2;

}  // namespace

// Cells run row by row, so 15 is row 1, column 3: up gives 3, down 27, left 14 and right 16. The
// column tests keep 11 + 1 from wrapping into the next row.
int TiltBoxBoard::Next(int cell, int direction) {
    const int column = cell % kWidth, row = cell / kWidth;
    switch (direction) {
        case 0: return row > 0 ? cell - kWidth : -1;
        case 1: return row < kHeight - 1 ? cell + kWidth : -1;
        case 2: return column > 0 ? cell - 1 : -1;
        case 3: return column < kWidth - 1 ? cell + 1 : -1;
        default: return -1;
    }
}

// The target test comes first and is what pins a candy that has arrived. An edge comes back from
// Next as -1, which InRange drops before the wall map is read.
int TiltBoxBoard::StepOf(int candy, int direction) const {
    const int cell = cells[candy];
    if (cell == targets[candy]) return -1;
    const int next = Next(cell, direction);
    if (!InRange(walls, next) || walls[next] != 0) return -1;
    return std::ranges::find(cells, next) == cells.end() ? next : -1;
}

// Judged with all candies still in place: with two on 5 and 6 tilted right, the one on 5 gets -1
// although 6 is about to empty.
std::vector<int> TiltBoxBoard::Start(int direction) const {
    std::vector<int> steps;
    for (int candy = 0; candy < Count(cells); ++candy) steps.push_back(StepOf(candy, direction));
    return steps;
}

// A step of -1 is skipped and not worked out again, so a stopped candy rests until the next tilt.
// Say two slide right from 4 and 6 to 5 and 7: listed first, the rear one finds 6 still taken and
// stops on 5; listed second, it goes on to 6.
std::vector<int> TiltBoxBoard::Arrive(std::vector<int> steps, int direction) {
    for (int candy = 0; candy < Count(cells); ++candy) {
        if (steps[candy] < 0) continue;
        cells[candy] = steps[candy];
        if (IsSolved()) return std::vector<int>(cells.size(), -1);
        steps[candy] = StepOf(candy, direction);
    }
    return steps;
}

void TiltBoxBoard::Play(Move direction) {
    for (std::vector<int> steps = Start(direction); std::ranges::any_of(steps, [](int to) { return to >= 0; });)
        steps = Arrive(std::move(steps), direction);
}

REGISTER_COMPONENT(C4SF3BoxChunk);
REGISTER_COMPONENT(C4SF3BoxLock);
REGISTER_BOARD(C4SF3BoxLock);

void C4SF3BoxChunk::Describe(Type<C4SF3BoxChunk>& type) {
    using Chunk = C4SF3BoxChunk;
    type.Field<&Chunk::m_candiesImage>().Field<&Chunk::m_index>().Field<&Chunk::m_cadiesType>().Field<&Chunk::m_Key>();
}

void C4SF3BoxLock::Describe(Type<C4SF3BoxLock>& type) {
    using Lock = C4SF3BoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_ChunkImage>()
        .Field<&Lock::m_chunkInfo>()
        .Field<&Lock::m_initKey>()
        .Field<&Lock::Row>()
        .Field<&Lock::List>()
        .Operation("OnClickDirections", &Lock::OnClickDirections)
        .Operation("MoveCandies", &Lock::MoveCandies);
}

void C4SF3BoxLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int cells = TiltBoxBoard::kWidth * TiltBoxBoard::kHeight;
    data.That(Row == TiltBoxBoard::kWidth && List == TiltBoxBoard::kHeight, "the box is 12 cells by 6")
        .Length(m_initKey, cells)
        .Length(m_ChunkImage, cells)
        .Length(m_Triggers, 4)
        .AtLeast(m_chunkInfo, 1);
    std::vector<int> starts;
    for (const C4SF3BoxChunk* chunk : m_chunkInfo) {
        if (!chunk) continue;
        FieldCheck piece(check, *chunk);
        piece.Set(chunk->m_candiesImage)
            .Below(chunk->m_index, chunk->m_index, cells)
            .Below(chunk->m_Key, chunk->m_Key, cells);
        piece.That(chunk->m_cadiesType != 0, "a candy's mark must not be 0, which is a free cell");
        const bool isFree = InRange(m_initKey, chunk->m_index) && InRange(m_initKey, chunk->m_Key) &&
                            m_initKey[chunk->m_index] == 0 && m_initKey[chunk->m_Key] == 0;
        piece.That(isFree, "a candy must start and end on free cells");
        starts.push_back(chunk->m_index);
    }
    std::ranges::sort(starts);
    data.That(std::ranges::adjacent_find(starts) == starts.end(), "two candies start on one cell");
    data.That(!Board().IsSolved() || m_chunkInfo.empty(), "the candies start on their targets");
}

// The walls come from m_initKey, not m_myKey, where the candies' own marks would read as walls. A
// null chunk gets -1 as both cell and target, so it counts as home and takes no step.
TiltBoxBoard C4SF3BoxLock::Board() const {
    TiltBoxBoard board{m_initKey, {}, {}};
    for (const C4SF3BoxChunk* chunk : m_chunkInfo) {
        board.cells.push_back(chunk ? chunk->m_index : -1);
        board.targets.push_back(chunk ? chunk->m_Key : -1);
    }
    return board;
}

bool C4SF3BoxLock::IsSliding() const {
    return std::ranges::find(isMove, true) != isMove.end();
}

void C4SF3BoxLock::CloseInit() {
    LockBase::CloseInit();
    m_myKey = m_initKey;
    // Init has to save the starting cells before InitChunk calls RestIndex, or the first opening
    // would send the candies to the default cell 0.
    for (C4SF3BoxChunk* chunk : m_chunkInfo) chunk->Init();
    isMove.assign(m_chunkInfo.size(), false);
    InitChunk();
}

void C4SF3BoxLock::PlaceImage(const C4SF3BoxChunk& chunk, int cell) const {
    Node* image = chunk.m_candiesImage->GetNode();
    StopPiece(image);
    image->SetLocalPosition(UIPointConvert(m_ChunkImage[cell]->GetNode(), image->Parent()));
}

void C4SF3BoxLock::InitChunk() {
    isMove.assign(m_chunkInfo.size(), false);
    m_myKey = m_initKey;
    for (C4SF3BoxChunk* chunk : m_chunkInfo) {
        chunk->RestIndex();
        PlaceImage(*chunk, chunk->m_index);
        m_myKey[chunk->m_index] = chunk->m_cadiesType;
    }
}

void C4SF3BoxLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || IsSliding()) return;
    OnClickDirections(index);
}

void C4SF3BoxLock::OnClickDirections(int direction) {
    if (!IsPlayable() || direction < 0 || direction > 3) return;
    PlayEffect(m_TriggersSound);
    Step(Board().Start(direction), direction);
}

// One round moves each sliding candy by one cell. The flags are written before the early return,
// so a round with no steps left clears them all and so ends the slide.
void C4SF3BoxLock::Step(std::vector<int> steps, int direction) {
    bool isAnyStep = false;
    for (int candy = 0; candy < Count(m_chunkInfo); ++candy) {
        isMove[candy] = steps[candy] >= 0;
        if (!isMove[candy]) continue;
        isAnyStep = true;
        Node* image = m_chunkInfo[candy]->m_candiesImage->GetNode();
        const Vec2 to = UIPointConvert(m_ChunkImage[steps[candy]]->GetNode(), image->Parent());
        Tweens::MoveLocal(image, to, kStepSeconds).SetEase(Ease::Linear);
    }
    if (!isAnyStep) return;
    // Every step takes as long, so all of them end together and are handled in list order.
    Delay(kStepSeconds, [this, steps = std::move(steps), direction]() mutable {
        if (!IsSliding()) return;  // a skip ended the tilt
        TiltBoxBoard board = Board();
        // Arrive overwrites the board's cells but works on its own copy of `steps`, so the loop
        // below still knows which candies moved and from where.
        const std::vector<int> from = board.cells;
        std::vector<int> next = board.Arrive(steps, direction);
        for (int candy = 0; candy < Count(m_chunkInfo); ++candy) {
            if (steps[candy] < 0) continue;
            C4SF3BoxChunk* chunk = m_chunkInfo[candy];
            m_myKey[from[candy]] = 0;
            m_myKey[board.cells[candy]] = chunk->m_cadiesType;
            chunk->m_index = board.cells[candy];
        }
        if (board.IsSolved()) {
            // No further round follows to clear the flags, so it is done here. With m_IsSkip
            // false, LockOpen leaves the pictures where they slid to.
            isMove.assign(m_chunkInfo.size(), false);
            m_IsSkip = false;
            return LockOpen();
        }
        Step(std::move(next), direction);
    });
}

void C4SF3BoxLock::MoveCandies() {
    for (const C4SF3BoxChunk* chunk : m_chunkInfo) {
        Node* image = chunk->m_candiesImage->GetNode();
        Tweens::MoveLocal(image, UIPointConvert(m_ChunkImage[chunk->m_index]->GetNode(), image->Parent()),
                          kGatherSeconds);
    }
}

void C4SF3BoxLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // With the flags cleared, a round still waiting in Step returns at once and cannot pull
        // the candies off their targets.
        isMove.assign(m_chunkInfo.size(), false);
        for (const C4SF3BoxChunk* chunk : m_chunkInfo) PlaceImage(*chunk, chunk->m_Key);
    }
    LockBase::LockOpen();
}

void C4SF3BoxLock::LockReset() {
    if (IsSliding()) return;
    LockBase::LockReset();
    InitChunk();
}

}  // namespace Hollowmere
