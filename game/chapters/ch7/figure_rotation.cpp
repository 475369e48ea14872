/*
 * Runs the ring seal and finds a way to solve it. The lock keeps two lists by setting, the
 * pictures in `m_MyKey` and the images in `m_Gem`, and shifts both by the same ring at each turn
 * so that they stay in step. `CloseInit` scrambles the board and notes where everything stood,
 * which is what a reset or a skip goes back to. `Board` copies the state into a `GemRings`, whose
 * solver works on numbers alone and never touches the scene.
 */
#include "game/chapters/ch7/figure_rotation.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kClockwiseTriggers = 4;
/// The longest run of plain turns that the solver tries before it reaches for a commutator.
constexpr int kPlainTurns = 4;

// Carries the last entry down to the front by swaps: over settings 2, 5, 7 showing A, B, C the
// result is C, A, B. A template, so that pictures and gem images go through the same code.
template <class List>
void ShiftRight(List& list, const std::vector<int>& ring) {
    for (int at = Count(ring) - 1; at > 0; --at) std::swap(list[ring[at]], list[ring[at - 1]]);
}

// The same swaps in the opposite order, so it exactly undoes `ShiftRight`: A, B, C becomes B, C,
// A.
template <class List>
void ShiftLeft(List& list, const std::vector<int>& ring) {
    for (int at = 0; at + 1 < Count(ring); ++at) std::swap(list[ring[at]], list[ring[at + 1]]);
}

/// Where each setting's picture comes from after a run of moves: after it, setting p shows what `from[p]` showed.
struct Macro {
    std::vector<GemRings::Move> moves;
    // These are settings, not pictures, so a macro's effect on any board is one lookup per
    // setting, without replaying its turns.
    std::vector<int> from;
};

}  // namespace

REGISTER_COMPONENT(M7FigureRotateLock);
REGISTER_BOARD(M7FigureRotateLock);

std::vector<GemRings::Move> GemRings::Moves() const {
    std::vector<Move> moves(2 * rings.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

void GemRings::Play(Move move) {
    const int count = Count(rings);
    // Also covers a board without rings, where the remainder below would divide by zero.
    if (move < 0 || move >= 2 * count) return;
    (move < count ? ShiftRight<std::vector<int>> : ShiftLeft<std::vector<int>>)(pictures, rings[move % count]);
}

std::optional<std::vector<GemRings::Move>> GemRings::Solve() const {
    const int count = Count(rings);
    const int places = Count(pictures);
    // With four rings, 1 gives 5 and 5 gives 1.
    const auto back = [count](Move move) { return (move + count) % (2 * count); };
    // Reads `goal` at every place shown, so it must be at least as long as `pictures`.
    const auto score = [this](const std::vector<int>& shown) {
        int right = 0;
        for (int place = 0; place < Count(shown); ++place) right += shown[place] == goal[place];
        return right;
    };

    // Every commutator of two rings, turned any number of settings each, plain and set up by one or two turns.
    std::vector<Macro> macros;
    const auto addMacro = [&](std::vector<Move> moves) {
        // Each setting starts with its own number as picture, so after the moves each one names
        // the setting its picture came from. The goal stays empty, as nothing asks this board
        // whether it is solved.
        GemRings traced{rings, {}, {}};
        traced.pictures.resize(places);
        std::iota(traced.pictures.begin(), traced.pictures.end(), 0);
        for (const Move move : moves) traced.Play(move);
        // Moves that leave every setting as it was can never raise the count.
        if (std::ranges::equal(traced.pictures, std::views::iota(0, places))) return;
        macros.push_back({std::move(moves), std::move(traced.pictures)});
    };
    const auto turns = [&](int ring, int steps) {
        const int size = Count(rings[ring]);
        steps = ((steps % size) + size) % size;
        // Takes the shorter way round: on a ring of 8, 3 steps are three clockwise turns, and -3
        // becomes 5 and then three turns back. The parentheses matter, since braces would build a
        // list of the two numbers.
        return 2 * steps <= size ? std::vector<Move>(steps, ring) : std::vector<Move>(size - steps, back(ring));
    };
    // The cost grows fast. Four rings of eight settings have 12 ordered pairs and 49 choices of
    // steps, each with up to 65 macros, so 38220 in all; a third set-up turn would multiply that
    // again.
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) {
            if (a == b) continue;
            for (int i = 1; i < Count(rings[a]); ++i) {
                for (int j = 1; j < Count(rings[b]); ++j) {
                    std::vector<Move> commutator;
                    // Turn a, turn b, undo a, undo b: whatever lies on only one ring mostly
                    // returns to its place. If the rings share a single setting, just three
                    // pictures move.
                    for (const auto& run : {turns(a, i), turns(b, j), turns(a, -i), turns(b, -j)})
                        commutator.insert(commutator.end(), run.begin(), run.end());
                    addMacro(commutator);
                    for (Move first = 0; first < 2 * count; ++first) {
                        std::vector<Move> once{first};
                        once.insert(once.end(), commutator.begin(), commutator.end());
                        once.push_back(back(first));
                        addMacro(once);
                        for (Move second = 0; second < 2 * count; ++second) {
                            // Undoing the first turn at once would only give the plain commutator
                            // again.
                            if (second == back(first)) continue;
                            std::vector<Move> twice{first, second};
                            twice.insert(twice.end(), commutator.begin(), commutator.end());
                            // The set-up is undone in reverse order, the second turn first, or the
                            // settings it moved would not come back.
                            twice.push_back(back(second));
                            twice.push_back(back(first));
                            addMacro(twice);
                        }
                    }
                }
            }
        }
    }

    GemRings board = *this;
    std::vector<Move> solution;
    // The fewest plain turns that raise the count, breadth first.
    const auto turnUp = [&] {
        struct Step {
            std::vector<int> shown;
            int from = -1;
            Move move = -1;
        };
        const int now = score(board.pictures);
        // The start has no parent and no move; `from` -1 ends the walk back below.
        std::vector<Step> steps{{board.pictures}};
        std::set<std::vector<int>> seen{board.pictures};
        for (int depth = 0, begin = 0; depth < kPlainTurns; ++depth) {
            const int end = Count(steps);
            // One pass expands one depth. `steps` grows meanwhile, so `end` is fixed beforehand
            // and entries are reached by index: a reference would dangle once the list
            // reallocates. With four rings, four depths add at most 3200 boards.
            for (int at = begin; at < end; ++at) {
                for (Move move = 0; move < 2 * count; ++move) {
                    if (steps[at].move >= 0 && move == back(steps[at].move)) continue;
                    GemRings next{rings, steps[at].shown, {}};
                    next.Play(move);
                    if (!seen.insert(next.pictures).second) continue;
                    steps.push_back({next.pictures, at, move});
                    if (score(next.pictures) <= now) continue;
                    std::vector<Move> run;
                    // Walks from the board found to the start, so the moves come out last first
                    // and are inserted reversed.
                    for (int step = Count(steps) - 1; steps[step].from >= 0; step = steps[step].from)
                        run.push_back(steps[step].move);
                    solution.insert(solution.end(), run.rbegin(), run.rend());
                    board.pictures = next.pictures;
                    return true;
                }
            }
            begin = end;
        }
        return false;
    };
    // The commutator that raises the count most, the shortest of those.
    const auto swapUp = [&] {
        const Macro* best = nullptr;
        int bestScore = score(board.pictures);
        std::vector<int> shown(places);
        for (const Macro& macro : macros) {
            for (int place = 0; place < places; ++place) shown[place] = board.pictures[macro.from[place]];
            const int right = score(shown);
            // The first pick must beat the present count; a tie counts only against a macro
            // already picked. One that merely keeps the count is thus never taken.
            if (right > bestScore || (best && right == bestScore && macro.moves.size() < best->moves.size())) {
                best = &macro;
                bestScore = right;
            }
        }
        if (!best) return false;
        for (const Move move : best->moves) board.Play(move);
        solution.insert(solution.end(), best->moves.begin(), best->moves.end());
        return true;
    };
    // Each round raises the count by at least one, so the loop runs at most once per setting
    // before it is solved or gives up.
    while (!board.IsSolved()) {
        if (!turnUp() && !swapUp()) return std::nullopt;
    }

    // A commutator may pass through the answer before its last turn, and the seal opens at the first turn that
    // shows it, taking none after: the way ends there. A turn straight after its own undoing is dropped too.
    std::vector<Move> way;
    GemRings played = *this;
    for (const Move move : solution) {
        if (played.IsSolved()) break;
        played.Play(move);
        if (!way.empty() && way.back() == back(move)) {
            // Dropping a pair can bring another together: with four rings, 0, 1, 5, 4 shrinks to
            // nothing.
            way.pop_back();
        } else {
            way.push_back(move);
        }
    }
    return way;
}

void M7FigureRotateLock::Describe(Type<M7FigureRotateLock>& type) {
    using Lock = M7FigureRotateLock;
    type.Extends<LockBase>()
        .Field<&Lock::angle>()
        .Field<&Lock::m_Circle>()
        .Field<&Lock::m_RotateDot>()
        .Field<&Lock::m_Gem>()
        .Field<&Lock::m_gemObject>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Sprite>()
        .Field<&Lock::m_ChangeImage>()
        .Operation("TouchChange", &Lock::TouchChange);
}

void M7FigureRotateLock::RightRotate(std::vector<int>& key, const std::vector<int>& ring) {
    ShiftRight(key, ring);
}

void M7FigureRotateLock::LeftRotate(std::vector<int>& key, const std::vector<int>& ring) {
    ShiftLeft(key, ring);
}

void M7FigureRotateLock::Check(DataCheck& check) const {
    const int places = Count(m_Key);
    FieldCheck data(check, *this);
    data.Positive(angle)
        .AtLeast(m_Circle, 1)
        .Length(m_RotateDot, Count(m_Circle))
        .Length(m_Gem, places)
        .Set(m_gemObject);
    // `RandomKey` repeats until the board differs from the target, which would never happen with
    // one picture everywhere.
    data.That(m_Key, places > 0 && std::ranges::any_of(m_Key, [&](int picture) { return picture != m_Key[0]; }),
              "is empty or one picture everywhere, so no scramble can differ from it");
    if (!data) return;
    data.Below(m_Key, Count(m_Sprite));
    // A tap shifts a ring by one entry and turns it by 360 / `angle`; only with `angle` settings
    // on the ring do the two agree.
    for (const CustomArrays& ring : m_RotateDot) {
        data.That(m_RotateDot, Count(ring.Array) == angle, "has a ring whose settings are not `angle` in number")
            .Below(m_RotateDot, ring.Array, places);
    }
}

void M7FigureRotateLock::Init(const Strings& itemName) {
    // Whole degrees, 45 for an `angle` of 8. Bad data has not been ruled out at this point, hence
    // the test for zero.
    RotateEuler = angle != 0 ? static_cast<float>(360 / angle) : 0;
    LockBase::Init(itemName);
}

void M7FigureRotateLock::CloseInit() {
    LockBase::CloseInit();
    if (HasBadData()) return;
    RandomKey();
}

void M7FigureRotateLock::RandomKey() {
    // Starting from the target and making only turns the player can make keeps every scramble
    // solvable.
    m_MyKey = m_Key;
    while (m_MyKey == m_Key) {
        for (int turn = 0; turn < kScrambleTurns; ++turn) {
            const bool back = Random::Range(0, 2) == 1;
            const std::vector<int>& ring = m_RotateDot[Random::Range(0, Count(m_Circle))].Array;
            back ? LeftRotate(m_MyKey, ring) : RightRotate(m_MyKey, ring);
        }
    }
    m_initKey = m_MyKey;
    m_ballPoint.clear();
    m_Rotate.clear();
    // Entry i of these lists belongs to setting i, which `PutGemsBack` relies on.
    for (const Image* gem : m_Gem) {
        m_ballPoint.push_back(gem->GetNode()->AnchoredPosition());
        m_Rotate.push_back(gem->GetNode()->Rotation());
    }
    m_GemStart = m_Gem;
    for (int gem = 0; gem < Count(m_Gem); ++gem) m_Gem[gem]->SetSprite(m_Sprite[m_MyKey[gem]]);
}

void M7FigureRotateLock::GatherGems() {
    for (const Image* gem : m_Gem) {
        // A gem left under the ring that last carried it would turn with that ring even after
        // passing to another.
        gem->GetNode()->SetParent(m_gemObject);
        gem->GetNode()->MoveToFront();
    }
}

void M7FigureRotateLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || m_MyKey.empty() || index < 0) return;
    // With four rings, trigger 5 is ring 1 turned back.
    RotateCircle(index % Count(m_Circle), index < kClockwiseTriggers);
}

void M7FigureRotateLock::RotateCircle(int circle, bool clockwise) {
    if (isMove) return;
    PlayEffect("TouchButton");
    isMove = true;
    Node* ring = m_Circle[circle];
    ring->MoveToFront();
    GatherGems();
    const std::vector<int>& places = m_RotateDot[circle].Array;
    // Must come before the shifts below: `m_Gem` still lists the gems that stand on this ring now.
    for (const int place : places) m_Gem[place]->GetNode()->SetParent(ring);
    const float to = ring->Rotation() + (clockwise ? -RotateEuler : RotateEuler);
    // Only the flag waits for the turn to end. The lists change at once, so the answer is
    // recognised while the ring is still moving.
    Tweens::Rotate(ring, to, kTurnSeconds).SetEase(Ease::Linear).OnComplete([this] { isMove = false; });
    if (clockwise) {
        RightRotate(m_MyKey, places);
        ShiftRight(m_Gem, places);
    } else {
        LeftRotate(m_MyKey, places);
        ShiftLeft(m_Gem, places);
    }
    if (m_MyKey == m_Key) LockOpen();
}

void M7FigureRotateLock::PutGemsBack(const std::vector<int>& pictures) {
    StopPieces(m_Circle);
    // Cleared here rather than left to the callback of a turn that has just been stopped;
    // otherwise taps could stay blocked.
    isMove = false;
    m_Gem = m_GemStart;
    // The gems leave the rings before these go back to 0, or they would be turned along with them.
    // The noted positions also count from this parent.
    GatherGems();
    for (int gem = 0; gem < Count(m_Gem); ++gem) {
        Node* node = m_Gem[gem]->GetNode();
        node->SetAnchoredPosition(m_ballPoint[gem]);
        node->SetRotation(m_Rotate[gem]);
        m_Gem[gem]->SetSprite(m_Sprite[pictures[gem]]);
    }
    for (Node* ring : m_Circle) ring->SetRotation(0);
}

void M7FigureRotateLock::LockReset() {
    // An empty `m_GemStart` means that no scramble was made, so there is nothing to go back to.
    if (!IsPlayable() || m_GemStart.empty()) return;
    m_MyKey = m_initKey;
    PutGemsBack(m_MyKey);
}

void M7FigureRotateLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_GemStart.empty()) {
        // The list is set along with the pictures, so `Board` reports a solved seal after a skip
        // too.
        m_MyKey = m_Key;
        PutGemsBack(m_Key);
    }
    LockBase::LockOpen();
}

GemRings M7FigureRotateLock::Board() const {
    GemRings board{{}, m_MyKey, m_Key};
    for (const CustomArrays& ring : m_RotateDot) board.rings.push_back(ring.Array);
    return board;
}

void M7FigureRotateLock::TouchChange() {
    if (m_Sprite.empty() || !m_ChangeImage) return;
    // Moves on before showing, so the first touch shows picture 1; with three pictures the order
    // is 1, 2, 0.
    m_ChangeIndex = (m_ChangeIndex + 1) % Count(m_Sprite);
    m_ChangeImage->SetSprite(m_Sprite[m_ChangeIndex]);
}

}  // namespace Hollowmere
