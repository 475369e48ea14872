/*
 * Runs a box-pushing puzzle in stages. `BoxPushing` holds the rules and a solver as a plain value,
 * and the lock builds one from its own fields whenever it needs a ruling. A press goes through
 * `Btn_TriggerClick` to tweens, whose ends commit the new cells; `Arrive` then tests the board,
 * and a cleared stage either opens the lock or lays the next cellar behind the curtains.
 * `m_IsMove` blocks presses during a step or a change of stage, and an empty `m_MyKey` means no
 * cellar has been laid.
 */
#include "game/chapters/ch7/box_pushing.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using namespace Ch7Layouts;

// Reads row after row, so a cell's index is its row times the side plus its column. Any character
// other than 'o' and 'W' means no cell: "Wo." gives 0, 1, -1.
std::vector<int> MapValues(const std::array<std::string_view, kCellarSide>& rows) {
    std::vector<int> map;
    for (const std::string_view row : rows) {
        for (const char cell : row) map.push_back(cell == 'o' ? 1 : cell == 'W' ? 0 : -1);
    }
    return map;
}

}  // namespace

REGISTER_COMPONENT(M7SokobanLock);
REGISTER_BOARD(M7SokobanLock);

BoxPushing BoxPushing::FromMap(const std::vector<int>& map, std::vector<int> boxes, std::vector<int> targets,
                               int pusher) {
    BoxPushing board{.pusher = pusher, .boxes = std::move(boxes), .targets = std::move(targets)};
    for (int cell = 0; cell < std::min(Count(map), kCells); ++cell) {
        // One bit a cell over two 64-bit words: cell 70 is bit 6 of word 1. Walls and missing
        // cells both leave their bit clear, so the rules treat them alike.
        if (map[cell] == 1) board.floor[cell / 64] |= std::uint64_t{1} << (cell % 64);
    }
    // `HasBox` and `Play` use binary search, which needs the boxes in ascending order.
    std::ranges::sort(board.boxes);
    return board;
}

// Row ends are tested by column: left from cell 9 would be cell 8, the end of the row above, so 9
// % 9 = 0 refuses it. Up from cell 4 gives -5, which the last line turns into -1, and down from 76
// would be 85, past the 81 cells.
int BoxPushing::Next(int cell, Move direction) const {
    int next = -1;
    switch (direction) {
        case 0: next = cell - kSide; break;
        case 1: next = cell + kSide < kCells ? cell + kSide : -1; break;
        case 2: next = cell % kSide > 0 ? cell - 1 : -1; break;
        case 3: next = cell % kSide < kSide - 1 ? cell + 1 : -1; break;
        default: break;
    }
    return next >= 0 && IsFloor(next) ? next : -1;
}

bool BoxPushing::HasBox(int cell) const {
    return std::ranges::binary_search(boxes, cell);
}

std::vector<BoxPushing::Move> BoxPushing::Moves() const {
    std::vector<Move> moves;
    for (Move direction = 0; direction < 4; ++direction) {
        const int next = Next(pusher, direction);
        if (next < 0) continue;
        if (HasBox(next)) {
            // A push needs a free floor cell behind the box, so two boxes in a line cannot be
            // pushed together.
            const int beyond = Next(next, direction);
            if (beyond < 0 || HasBox(beyond)) continue;
        }
        moves.push_back(direction);
    }
    return moves;
}

// Expects a direction from `Moves`; it checks nothing itself, and a blocked direction could leave
// the pusher or a box at -1.
void BoxPushing::Play(Move direction) {
    const int next = Next(pusher, direction);
    const auto box = std::ranges::lower_bound(boxes, next);
    if (box != boxes.end() && *box == next) {
        *box = Next(next, direction);
        // A push up or down shifts a box by 9 and can carry it past another in the order: with
        // boxes 40 and 42, pushing 40 down gives 49 and 42, which must become 42 and 49.
        std::ranges::sort(boxes);
    }
    pusher = next;
}

bool BoxPushing::IsSolved() const {
    return std::ranges::all_of(boxes, [this](int box) { return Has(targets, box); });
}

std::optional<std::vector<BoxPushing::Move>> BoxPushing::Solve() const {
    // A box can still reach a target from the cells that a pull from some target would bring it to.
    std::array<bool, kCells> live{};
    // Serves as both queue and result: cells found live are appended, and the loop below goes on
    // until no new ones turn up.
    std::vector<int> pulled;
    for (const int target : targets) {
        if (!live[target]) pulled.push_back(target);
        live[target] = true;
    }
    for (int i = 0; i < Count(pulled); ++i) {
        for (Move direction = 0; direction < 4; ++direction) {
            // Works a push backwards. For target 40 and direction 3, `from` is 41 and the cell
            // after it, 42, must be floor too, because the pusher has to stand there to push the
            // box left from 41 to 40. Other boxes are ignored, so a live cell may still be blocked
            // in play, but a dead one is hopeless.
            const int from = Next(pulled[i], direction);
            if (from < 0 || live[from] || Next(from, direction) < 0) continue;
            live[from] = true;
            pulled.push_back(from);
        }
    }
    // A board is packed seven bits a cell: the pusher, then the boxes in order.
    const auto pack = [](const BoxPushing& board) {
        // Cells go up to 80, so seven bits hold one, and 64 bits have room for the pusher and
        // eight boxes. Pusher 3 with boxes 10 and 20 packs as 3 * 128 + 10 = 394, then 394 * 128 +
        // 20 = 50452. As the boxes are sorted, boards that differ only in which box is which share
        // a key.
        std::uint64_t key = static_cast<std::uint64_t>(board.pusher);
        for (const int box : board.boxes) key = key << 7 | static_cast<std::uint64_t>(box);
        return key;
    };
    struct Step {
        int from;
        Move move;
    };
    // Takes the boxes off from the last to the first, and what remains is the pusher. Floor and
    // targets never change during the search, so they are copied from this board.
    const auto unpack = [this](std::uint64_t key) {
        BoxPushing board = *this;
        for (int box = Count(board.boxes) - 1; box >= 0; --box, key >>= 7)
            board.boxes[box] = static_cast<int>(key & 127);
        board.pusher = static_cast<int>(key);
        return board;
    };
    std::vector<std::uint64_t> boards{pack(*this)};
    // Runs parallel to `boards`: entry i tells from which board, and by which move, board i was
    // reached. The start has -1, where the walk back ends.
    std::vector<Step> steps{{-1, 0}};
    std::unordered_set<std::uint64_t> seen{boards.front()};
    for (int i = 0; i < Count(boards); ++i) {
        const BoxPushing board = unpack(boards[i]);
        // Boards are taken in order of their distance from the start, so the first solved one
        // gives a shortest answer. A start that is already solved returns an empty list, not
        // `nullopt`.
        if (board.IsSolved()) {
            std::vector<Move> moves;
            for (int at = i; steps[at].from >= 0; at = steps[at].from) moves.push_back(steps[at].move);
            std::ranges::reverse(moves);
            return moves;
        }
        for (const Move direction : board.Moves()) {
            const int to = Next(board.pusher, direction);
            // `Moves` has already made sure that the cell behind the box is floor, so the index
            // into `live` is valid.
            if (board.HasBox(to) && !live[Next(to, direction)]) continue;
            BoxPushing next = board;
            next.Play(direction);
            const std::uint64_t key = pack(next);
            if (!seen.insert(key).second) continue;
            boards.push_back(key);
            steps.push_back({i, direction});
        }
    }
    return std::nullopt;
}

void M7SokobanLock::Describe(Type<M7SokobanLock>& type) {
    using Lock = M7SokobanLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MapImage>()
        .Field<&Lock::m_BoxImage>()
        .Field<&Lock::m_DestinationImage>()
        .Field<&Lock::m_Player>()
        .Field<&Lock::m_MapSprite>()
        .Field<&Lock::m_LibImage>();
}

void M7SokobanLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_MapImage, kCellarCells)
        .AtLeast(m_BoxImage, kCellarMaxBarrels)
        .AtLeast(m_DestinationImage, kCellarMaxBarrels)
        .Set(m_Player)
        .AtLeast(m_MapSprite, kBoxOnTarget + 1)
        .Length(m_LibImage, 2)
        .AtLeast(m_Triggers, 4);
}

// `FromMap` sorts its own copy of the boxes, so `m_BoxKey` keeps its order, in which entry i
// belongs to picture i.
BoxPushing M7SokobanLock::Board() const {
    return BoxPushing::FromMap(m_MyKey, m_BoxKey, m_Key, m_PlayerIndex);
}

std::vector<std::pair<std::string, BoxPushing>> M7SokobanLock::Deals() const {
    std::vector<std::pair<std::string, BoxPushing>> deals;
    for (int map = 0; map < kCellarMaps; ++map) {
        const CellarStart& start = kCellarStarts[map];
        deals.emplace_back("cellar " + std::to_string(map),
                           BoxPushing::FromMap(MapValues(kCellarRows[map]),
                                               {start.barrels.begin(), start.barrels.begin() + start.count},
                                               {start.marks.begin(), start.marks.begin() + start.count}, start.potman));
    }
    return deals;
}

void M7SokobanLock::CloseInit() {
    LockBase::CloseInit();
    // Laying a cellar indexes the pictures and sprites whose numbers `Check` tests. Stopping here
    // leaves `m_MyKey` empty, which presses, resets and skips test for.
    if (HasBadData()) return;
    InitKey();
}

void M7SokobanLock::InitKey() {
    m_Level = std::clamp(GetInt(LevelKey()), 0, kCellarStages - 1);
    // Cellars are stored in blocks, one block a stage, each as long as the number of stages: with
    // three stages, stage 1 draws from 3, 4 and 5.
    m_RandomLevel = Random::Range(kCellarStages * m_Level, kCellarStages * m_Level + kCellarStages);
    LogInfo("m_RandomLevel{}", m_RandomLevel);
    const CellarStart& start = kCellarStarts[m_RandomLevel];
    m_MyKey = MapValues(kCellarRows[m_RandomLevel]);
    m_BoxKey.assign(start.barrels.begin(), start.barrels.begin() + start.count);
    m_Key.assign(start.marks.begin(), start.marks.begin() + start.count);
    m_PlayerIndex = start.potman;
    // Kept so that a reset restores this same cellar without drawing another.
    m_InitPlayerIndex = m_PlayerIndex;
    m_InitBoxKey = m_BoxKey;
    InitMap();
}

void M7SokobanLock::InitMap() {
    for (int cell = 0; cell < kCellarCells; ++cell) {
        Image* image = m_MapImage[cell];
        image->GetNode()->SetActive(m_MyKey[cell] >= 0);
        if (m_MyKey[cell] >= 0) image->SetSprite(m_MapSprite[m_MyKey[cell] == 1 ? kFloor : kWall]);
    }
    for (int box = 0; box < Count(m_BoxKey); ++box) ShowBox(box, m_BoxKey[box]);
    for (int mark = 0; mark < Count(m_Key); ++mark) {
        m_DestinationImage[mark]->GetNode()->SetActive(true);
        m_DestinationImage[mark]->GetNode()->SetAnchoredPosition(CellPlace(m_Key[mark]));
    }
    // Stages have more barrels as they go, so the pictures of a smaller stage are never left over.
    m_Player->GetNode()->SetAnchoredPosition(CellPlace(m_PlayerIndex));
}

bool M7SokobanLock::IsKey(int cell) const {
    return Has(m_Key, cell);
}

void M7SokobanLock::ShowBox(int box, int cell) {
    Image* image = m_BoxImage[box];
    image->GetNode()->SetActive(true);
    image->GetNode()->SetAnchoredPosition(CellPlace(cell));
    image->SetSprite(m_MapSprite[IsKey(cell) ? kBoxOnTarget : kBox]);
}

void M7SokobanLock::Btn_TriggerClick(int direction) {
    if (m_IsMove || !IsPlayable() || m_MyKey.empty()) return;
    LockBase::Btn_TriggerClick(direction);
    const BoxPushing board = Board();
    // Also turns away any direction outside 0 to 3, as `Moves` never lists one.
    if (!Has(board.Moves(), direction)) return;
    const int next = board.Next(m_PlayerIndex, direction);
    m_IsMove = true;
    SetCanTouch(false);
    // Searches `m_BoxKey` and not the sorted `board.boxes`, because the index also picks the
    // picture. With `m_BoxKey` {50, 30}, the barrel on 50 is picture 0, though it comes second in
    // the board.
    if (const auto box = std::ranges::find(m_BoxKey, next); box != m_BoxKey.end()) {
        const int index = static_cast<int>(box - m_BoxKey.begin());
        const int beyond = board.Next(next, direction);
        // `m_BoxKey` changes only when the barrel arrives, so a stopped step leaves it on its old
        // cell. This tween starts before the player's and lasts as long, as `Arrive` needs the
        // barrel's new cell when it tests the board.
        Tweens::Move(m_BoxImage[index], CellPlace(beyond), kStepSeconds).OnComplete([this, index, beyond] {
            m_BoxImage[index]->SetSprite(m_MapSprite[IsKey(beyond) ? kBoxOnTarget : kBox]);
            m_BoxKey[index] = beyond;
        });
    }
    Tweens::Move(m_Player, CellPlace(next), kStepSeconds).OnComplete([this, next] { Arrive(next); });
}

void M7SokobanLock::Arrive(int cell) {
    m_IsMove = false;
    SetCanTouch(true);
    m_PlayerIndex = cell;
    IsComplete();
}

void M7SokobanLock::IsComplete() {
    if (!Board().IsSolved()) return;
    // `finished` is the stage just cleared and `m_Level` the one after it. With three stages,
    // clearing stage 0 saves 1 and goes on, while clearing stage 2 opens the lock and saves no
    // level here.
    const int finished = m_Level++;
    if (finished >= kCellarStages - 1) {
        LockOpen();
    } else {
        // Must come before `InitKey`, which reads the stage back from the save and not from
        // `m_Level`.
        SaveInt(LevelKey(), m_Level);
        m_IsMove = true;
        SetCanTouch(false);
        MoveCurtains(kCurtainClosed);
        Delay(kCurtainSeconds, [this] {
            // A skip while the curtains were closing has solved the lock: no cellar is laid under its solved look.
            if (IsPlayable()) InitKey();
            // Runs even after a skip, or the curtains would stay closed over the solved cellar.
            MoveCurtains(kCurtainOpen);
            Delay(kCurtainSeconds, [this] {
                m_IsMove = false;
                SetCanTouch(true);
            });
        });
    }
    LogInfo("完成箱子游戏");
}

// The curtains mirror each other: 120 puts the left one at -120 and the right one at 120.
void M7SokobanLock::MoveCurtains(float x) {
    Tweens::MoveX(m_LibImage[0], -x, kCurtainSeconds);
    Tweens::MoveX(m_LibImage[1], x, kCurtainSeconds);
}

// Leaves the pieces wherever they were stopped, with `m_BoxKey` and `m_PlayerIndex` still at the
// cells before the step, so a caller has to place the pictures again.
void M7SokobanLock::StopMoves() {
    StopPieces(m_BoxImage);
    StopPiece(m_Player);
    m_IsMove = false;
    SetCanTouch(true);
}

// While an ordinary step runs, `m_BoxKey` still has the cells from before it, so a solved board
// together with `m_IsMove` tells a change of stage from a step.
void M7SokobanLock::LockReset() {
    if (!IsPlayable() || m_MyKey.empty()) return;
    // During a change of stage the next cellar is about to be laid; there is nothing to put back.
    if (m_IsMove && Board().IsSolved()) return;
    LockBase::LockReset();
    StopMoves();
    m_PlayerIndex = m_InitPlayerIndex;
    m_BoxKey = m_InitBoxKey;
    InitMap();
}

void M7SokobanLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_MyKey.empty()) {
        // A step under way would carry its barrel off the mark it is shown on.
        StopMoves();
        // Pairs barrel i with mark i, which works because `InitKey` takes the same number of each.
        // Only the pictures move; `m_BoxKey` stays as it was.
        for (int box = 0; box < Count(m_BoxKey); ++box) ShowBox(box, m_Key[box]);
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
