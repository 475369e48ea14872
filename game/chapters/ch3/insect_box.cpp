/*
 * Runs a lock of overlapping circles of gems, where a press turns one circle by a place and the
 * board opens once every insect lies where the goal wants it. The rules live in InsectCircles, on
 * plain vectors of slot values, and the lock keeps gems, lights and sound in step with them.
 * CloseInit deals and records the start, Btn_TriggerClick and Turn advance it, and PutBack returns
 * to the recorded start for a reset or a skip. Solve and CountSolvable look arrangements up in a
 * TurnTable, which is searched once per set of circles and goal and then shared.
 */
#include "game/chapters/ch3/insect_box.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kEmpty = -1;
constexpr int kComingBack = 2;  ///< the insect that the player brings back
constexpr float kTurnSeconds = 0.5f;
constexpr float kLightSeconds = 1;
constexpr int kCurveResolution = 10;
constexpr char kTurnSound[] = "Puzzlewood";
constexpr int kDeals = 16;
// The table takes one byte per arrangement, so this is also a limit in bytes. Eleven insects
// without an empty place need 11! = 39,916,800 and fit; twelve need 479,001,600 and do not.
constexpr std::size_t kLargestTable = 50'000'000;

// Pack gives a slot four bits of a 64-bit word, and 16 * 4 = 64.
constexpr int kMostSlots = 16;
using Codes = std::array<std::uint8_t, kMostSlots>;

/// Every arrangement of a goal's values, numbered, with the fewest turns from each to the goal: found breadth first
/// from the goal, turning the circles backward.
class TurnTable {
public:
    // Keeps the table of the last board asked about. The key is the circles with the goal
    // appended, not the current values, so every position of one puzzle shares a table. Null means
    // the puzzle is unsuitable for a table; a caller's shared_ptr keeps its table alive after
    // another board replaces it here.
    static std::shared_ptr<const TurnTable> For(const InsectCircles& board) {
        static std::vector<std::vector<int>> key;
        static std::shared_ptr<const TurnTable> table;
        std::vector<std::vector<int>> wanted = board.circles;
        wanted.push_back(board.goal);
        if (!table || key != wanted) {
            key = wanted;
            table = std::make_shared<const TurnTable>(board);
            if (!table->m_IsUsable) table.reset();
        }
        return table;
    }

    explicit TurnTable(const InsectCircles& board) : m_Circles(board.circles) {
        for (const int value : board.goal) {
            if (value != kEmpty) m_Items.push_back(value);
        }
        // CodesOf finds values by binary search, and the duplicate test below compares neighbours;
        // both need this order.
        std::ranges::sort(m_Items);
        m_Slots = Count(board.goal);
        m_Empties = m_Slots - Count(m_Items);
        const bool isDistinct = std::ranges::adjacent_find(m_Items) == m_Items.end();
        // Ways to place the empties times orders of the insects. Seven insects in ten places give
        // C(10, 3) * 7! = 120 * 5040 = 604,800.
        std::size_t size = Choose(m_Slots, m_Empties);
        for (int i = 2; i <= Count(m_Items); ++i) size *= i;
        // Leaves before anything large is allocated; For then drops the table, so the lookups run
        // on usable ones.
        if (!isDistinct || m_Slots > kMostSlots || size > kLargestTable) return;
        m_IsUsable = true;
        m_Factorials.assign(m_Items.size() + 1, 1);
        for (int i = 1; i <= Count(m_Items); ++i) m_Factorials[i] = m_Factorials[i - 1] * i;
        m_Distance.assign(size, kUnseen);
        // The goal can be dereferenced here: its values are distinct and are the very ones m_Items
        // was built from.
        Search(*CodesOf(board.goal));
    }

    // Nothing comes back both for values that are not a rearrangement of the goal's and for an
    // arrangement from which no turns lead to the goal.
    std::optional<int> Distance(const std::vector<int>& values) const {
        const auto codes = CodesOf(values);
        if (!codes) return std::nullopt;
        const std::uint8_t distance = m_Distance[Rank(*codes)];
        return distance == kUnseen ? std::nullopt : std::optional<int>(distance);
    }
    std::size_t Reached() const { return m_Reached; }

private:
    static constexpr std::uint8_t kUnseen = 255;

    // Binomial coefficients from Pascal's triangle, built on first use. The zero for k > n matters
    // to Rank: an empty place in slot 0 adds Choose(0, 1) = 0.
    static std::size_t Choose(int n, int k) {
        static const auto kTable = [] {
            std::array<std::array<std::size_t, 17>, 17> table{};
            for (int m = 0; m < 17; ++m) {
                table[m][0] = 1;
                for (int j = 1; j <= m; ++j) table[m][j] = table[m - 1][j - 1] + (j < m ? table[m - 1][j] : 0);
            }
            return table;
        }();
        return k <= n ? kTable[n][k] : 0;
    }

    /// Each value as its place among the goal's, and an empty place as one past them.
    std::optional<Codes> CodesOf(const std::vector<int>& values) const {
        if (Count(values) != m_Slots) return std::nullopt;
        Codes codes{};
        for (int slot = 0; slot < m_Slots; ++slot) {
            const int value = values[slot];
            if (value == kEmpty) {
                // With up to 16 slots this code is at most 15 when there is an empty place, so it
                // still fits the four bits of Pack.
                codes[slot] = static_cast<std::uint8_t>(m_Items.size());
                continue;
            }
            const auto found = std::ranges::lower_bound(m_Items, value);
            if (found == m_Items.end() || *found != value) return std::nullopt;
            codes[slot] = static_cast<std::uint8_t>(found - m_Items.begin());
        }
        // Sorted codes must read 0, 1, 2 and so on, then the empty code for the rest. This turns
        // away a repeated or absent insect, which would otherwise get the rank of a different
        // arrangement or one outside the table.
        std::vector<int> sorted(codes.begin(), codes.begin() + m_Slots);
        std::ranges::sort(sorted);
        std::vector<int> expected(m_Slots, Count(m_Items));
        std::iota(expected.begin(), expected.begin() + Count(m_Items), 0);
        if (sorted != expected) return std::nullopt;
        return codes;
    }

    /// Where the empty places are, then the order of the values in the others.
    std::size_t Rank(const Codes& codes) const {
        const int items = Count(m_Items);
        std::size_t where = 0, order = 0;
        int empties = 0, placed = 0;
        std::uint32_t used = 0;
        for (int slot = 0; slot < m_Slots; ++slot) {
            const int code = codes[slot];
            if (code == items) {
                where += Choose(slot, ++empties);
                continue;
            }
            // Counts the smaller codes not yet placed, which is this digit of the order in the
            // factorial number system.
            const int smaller = std::popcount(~used & ((1u << code) - 1));
            order += smaller * m_Factorials[items - 1 - placed++];
            used |= 1u << code;
        }
        // Three slots with codes 1, empty, 0 and two insects: the empty in slot 1 gives where =
        // Choose(1, 1) = 1, code 1 has one smaller code unused and gives order = 1, so the rank is
        // 1 * 2! + 1 = 3 of 0 to 5.
        return where * m_Factorials[items] + order;
    }

    std::uint64_t Pack(const Codes& codes) const {
        std::uint64_t packed = 0;
        // Goes from the last slot down so that slot 0 ends in the lowest bits, where Unpack
        // starts.
        for (int slot = m_Slots - 1; slot >= 0; --slot) packed = packed << 4 | codes[slot];
        return packed;
    }
    Codes Unpack(std::uint64_t packed) const {
        Codes codes{};
        for (int slot = 0; slot < m_Slots; ++slot, packed >>= 4) codes[slot] = packed & 0xf;
        return codes;
    }

    // Since the steps are undone turns, a distance counts forward turns to the goal. A circle is
    // directed, so searching with Play itself would measure the way from the goal instead.
    void Search(const Codes& goal) {
        std::vector<std::uint64_t> queue{Pack(goal)};
        m_Distance[Rank(goal)] = 0;
        for (std::size_t at = 0; at < queue.size(); ++at) {
            // A copy, because push_back below may move the queue's storage.
            const Codes codes = Unpack(queue[at]);
            const std::uint8_t distance = m_Distance[Rank(codes)];
            for (const std::vector<int>& circle : m_Circles) {
                // Backward: each value goes to the place before it.
                Codes before = codes;
                for (int p = 0; p + 1 < Count(circle); ++p) before[circle[p]] = codes[circle[p + 1]];
                before[circle.back()] = codes[circle.front()];
                std::uint8_t& seen = m_Distance[Rank(before)];
                if (seen != kUnseen) continue;
                // Stops at 254, as 255 would read as not yet seen and the arrangement would be
                // queued again.
                seen = static_cast<std::uint8_t>(std::min(distance + 1, kUnseen - 1));
                queue.push_back(Pack(before));
            }
        }
        // An arrangement is queued once, when first seen, so the queue's length is the number
        // reached, the goal included.
        m_Reached = queue.size();
    }

    std::vector<std::vector<int>> m_Circles;
    std::vector<int> m_Items;
    int m_Slots = 0, m_Empties = 0;
    std::vector<std::size_t> m_Factorials;
    std::vector<std::uint8_t> m_Distance;
    std::size_t m_Reached = 0;
    bool m_IsUsable = false;
};

/// No insect in its own place of the order.
bool IsDeranged(const std::vector<int>& order) {
    for (int i = 0; i < Count(order); ++i) {
        if (order[i] == i) return false;
    }
    return true;
}

// Play and Search index slots without checks and use front and back, so circles must pass here
// first. A slot listed twice in a circle would make a turn lose one value and double another.
bool AreCirclesSound(const std::vector<std::vector<int>>& circles, int slots) {
    for (const std::vector<int>& circle : circles) {
        if (circle.size() < 2) return false;
        for (const int slot : circle) {
            if (slot < 0 || slot >= slots || std::ranges::count(circle, slot) != 1) return false;
        }
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(C3L3BoxRotateLock);
REGISTER_BOARD(C3L3BoxRotateLock);

std::vector<InsectCircles::Move> InsectCircles::Moves() const {
    std::vector<Move> all(circles.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Moves every value one place on along the circle, the last to the front: places 0, 1, 2 holding
// a, b, c become c, a, b.
void InsectCircles::Play(Move circle) {
    const std::vector<int>& slots = circles[circle];
    const int last = values[slots.back()];
    // From the back, so that a value is read before it is overwritten; the last one is saved above
    // for the same reason.
    for (int p = Count(slots) - 1; p > 0; --p) values[slots[p]] = values[slots[p - 1]];
    values[slots.front()] = last;
}

// A shortest solution, read off the table without a search: from a board n turns away, some circle
// leads to one n - 1 away. Where several do, the lowest index is taken. A solved board gives an
// empty list, not nullopt.
std::optional<std::vector<InsectCircles::Move>> InsectCircles::Solve() const {
    if (!AreCirclesSound(circles, Count(goal))) return std::nullopt;
    const auto table = TurnTable::For(*this);
    if (!table) return std::nullopt;
    auto distance = table->Distance(values);
    if (!distance) return std::nullopt;
    InsectCircles board = *this;
    std::vector<Move> moves;
    while (*distance > 0) {
        for (const Move circle : Moves()) {
            InsectCircles next = board;
            next.Play(circle);
            if (table->Distance(next.values) != *distance - 1) continue;
            board = std::move(next);
            moves.push_back(circle);
            break;
        }
        --*distance;
    }
    return moves;
}

// Counts all arrangements that can be turned into the goal, whether or not Deal could produce
// them; 0 also stands for unsound circles or a puzzle without a table.
std::size_t InsectCircles::CountSolvable() const {
    const auto table = AreCirclesSound(circles, Count(goal)) ? TurnTable::For(*this) : nullptr;
    return table ? table->Reached() : 0;
}

void C3L3BoxRotateLock::Describe(Type<C3L3BoxRotateLock>& type) {
    using Lock = C3L3BoxRotateLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_RotateArrays>()
        .Field<&Lock::m_Gem>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_InsectSprite>()
        .Field<&Lock::m_InsectLightImage>()
        .Field<&Lock::m_CurveTect>()
        .Field<&Lock::m_InsectItem>()
        .Operation("ShowInsect", &Lock::ShowInsect);
}

void C3L3BoxRotateLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    std::vector<std::vector<int>> circles;
    for (const CustomArrays& circle : m_RotateArrays) circles.push_back(circle.Array);
    // Turn uses one index for the trigger, circle and curve, and one for a gem and its place,
    // hence the equal lengths. Two insects are the minimum because a single one cannot be dealt
    // away from its own place, and the shuffle in CloseInit would not end.
    data.AtLeast(m_RotateArrays, 1)
        .Length(m_Triggers, Count(m_RotateArrays))
        .Length(m_CurveTect, Count(m_RotateArrays))
        .Length(m_Gem, Count(m_Key))
        .AtLeast(m_InsectSprite, 2)
        .Set(m_InsectItem)
        .That(m_RotateArrays, AreCirclesSound(circles, Count(m_Key)),
              "needs circles of two places or more, each place once and on the board");
    // The checks below build on the lengths and references tested above.
    if (!data) return;
    // Otherwise the gap in Deal would be negative.
    data.That(m_InsectSprite, Count(m_InsectSprite) <= Count(m_Key), "has more insects than the board has places");
    std::vector<int> insects;
    for (const int value : m_Key) {
        if (value != kEmpty) insects.push_back(value);
    }
    std::ranges::sort(insects);
    std::vector<int> expected(m_InsectSprite.size());
    std::iota(expected.begin(), expected.end(), 0);
    data.That(m_Key, insects == expected, "must ask for each insect once, and -1 for the other places");
    // Lights are indexed by insect, not by place.
    data.Length(m_InsectLightImage, Count(m_InsectSprite));
    for (const Node* gem : m_Gem) {
        data.That(m_Gem, !gem || gem->Find("insect"), "needs a child \"insect\" on every gem");
    }
}

Image* C3L3BoxRotateLock::InsectOf(int gem) const {
    return m_Gem[gem]->Find<Image>("insect");
}

// Leaves the empty places in the middle. Order 1, 0, 3, 2 on six places has a gap of 2 and gives
// 1, 0, -1, -1, 3, 2. With an odd number of insects the larger part goes to the end.
std::vector<int> C3L3BoxRotateLock::Deal(const std::vector<int>& order) const {
    // The first half fills the first places, the second half the last.
    const int insects = Count(order), gap = Count(m_Key) - insects;
    std::vector<int> values(m_Key.size(), kEmpty);
    for (int i = 0; i < insects; ++i) values[i < insects / 2 ? i : i + gap] = order[i];
    return values;
}

void C3L3BoxRotateLock::CloseInit() {
    LockBase::CloseInit();
    m_RandomKey.resize(m_InsectSprite.size());
    std::iota(m_RandomKey.begin(), m_RandomKey.end(), 0);
    // Kept as the fixed places of the circles, while m_RotateArrays comes to tell which gems stand
    // on them.
    m_InitRotateArrays = m_RotateArrays;
    // No insect is dealt its own place.
    do {
        Random::Shuffle(m_RandomKey);
    } while (!IsDeranged(m_RandomKey));
    m_MyKey = Deal(m_RandomKey);
    // Two copies of the deal: m_initKey is what PutBack restores and a skip overwrites, m_Dealt
    // still tells which gem was given which insect.
    m_initKey = m_MyKey;
    m_Dealt = m_MyKey;
    m_ballPoint.clear();
    for (int gem = 0; gem < Count(m_Gem); ++gem) {
        m_ballPoint.push_back(m_Gem[gem]->LocalPosition());
        Image* insect = InsectOf(gem);
        const int value = m_MyKey[gem];
        if (value == kEmpty) {
            insect->SetAlpha(0);
            continue;
        }
        insect->SetSprite(m_InsectSprite[value]);
        // Hidden by alpha alone: its value is in m_MyKey and turns with the rest until ShowInsect
        // fades it in.
        if (value == kComingBack && !m_InsectItem->IsDone()) insect->SetAlpha(0);
    }
    m_GemStart = m_Gem;
    // Needs m_InitRotateArrays, m_GemStart, m_ballPoint and m_initKey filled, since it copies all
    // of them back.
    PutBack();
}

InsectCircles C3L3BoxRotateLock::Board() const {
    InsectCircles board{.values = m_MyKey, .goal = m_Key};
    for (const CustomArrays& circle : m_InitRotateArrays) board.circles.push_back(circle.Array);
    return board;
}

std::vector<std::pair<std::string, InsectCircles>> C3L3BoxRotateLock::Deals() const {
    std::vector<std::pair<std::string, InsectCircles>> deals;
    // The circles' places as the data gives them, before any turn.
    InsectCircles board{.goal = m_Key};
    for (const CustomArrays& circle : m_InitRotateArrays.empty() ? m_RotateArrays : m_InitRotateArrays) {
        board.circles.push_back(circle.Array);
    }
    // A fixed seed, so repeated calls give the same list.
    std::mt19937 draws(3);
    std::vector<int> order(m_InsectSprite.size());
    while (Count(deals) < kDeals) {
        std::iota(order.begin(), order.end(), 0);
        std::ranges::shuffle(order, draws);
        if (!IsDeranged(order)) continue;
        board.values = Deal(order);
        deals.emplace_back("deal " + std::to_string(deals.size()), board);
    }
    return deals;
}

void C3L3BoxRotateLock::Btn_TriggerClick(int index) {
    // One turn at a time: a second one would send gems off from halfway. Before CloseInit
    // m_InitRotateArrays is empty and no index is in range.
    if (isMove || !InRange(m_InitRotateArrays, index)) return;
    PlayEffectAgain(kTurnSound);
    isMove = true;
    Turn(index);
}

void C3L3BoxRotateLock::Turn(int circle) {
    const std::vector<int>& slots = m_InitRotateArrays[circle].Array;
    const std::vector<int>& gems = m_RotateArrays[circle].Array;
    const int last = Count(slots) - 1;
    InsectCircles board = Board();
    board.Play(circle);
    // The new state holds from the press on, ahead of the gems; the lights and the test for the
    // goal wait for the movement to end.
    m_MyKey = board.values;

    // Each gem goes to the next place, which is taken from where the places are, not from where gems stand.
    const bool isUpperRow = circle < Count(m_InitRotateArrays) / 2;
    for (int p = 0; p <= last; ++p) {
        Node* gem = m_Gem[gems[p]];
        const Vec2 to = m_ballPoint[slots[p == last ? 0 : p + 1]];
        // The first half of the circles bends the leg from its first place, the others the leg
        // back from the last to the first. Of four circles, 0 and 1 bend the first leg.
        const bool isCurved = isUpperRow ? p == 0 : p == last;
        Tween leg = isCurved && m_CurveTect[circle]
                        ? Tweens::Path(gem, {m_CurveTect[circle]->LocalPosition(), to}, kTurnSeconds)
                        : Tweens::MoveLocal(gem, to, kTurnSeconds);
        // All legs take the same time, so one of them reports for the turn. Leg 1 exists in every
        // circle, as Check asks for two places or more.
        if (p == 1) {
            leg.OnComplete([this] {
                isMove = false;
                ShowLights();
                if (m_MyKey != m_Key) return;
                // Solved by hand, so LockOpen must not take its skip branch, which would send the
                // gems back to their starting places.
                m_IsSkip = false;
                LockOpen();
            });
        }
    }
    // After the loop, because gems refers into m_RotateArrays.
    TurnSharedCircle(m_RotateArrays, m_InitRotateArrays, circle);
}

void C3L3BoxRotateLock::ShowLights() const {
    for (int slot = 0; slot < Count(m_Key); ++slot) {
        const int wanted = m_Key[slot];
        if (wanted == kEmpty) continue;
        Tweens::Fade(m_InsectLightImage[wanted], m_MyKey[slot] == wanted ? 1.f : 0.f, kLightSeconds);
    }
}

// Returns to the recorded start without a new shuffle. Stopping a gem comes before placing it, or
// a running turn could carry it off again; isMove is cleared so that presses count after an
// interrupted turn.
void C3L3BoxRotateLock::PutBack() {
    isMove = false;
    m_RotateArrays = m_InitRotateArrays;
    m_Gem = m_GemStart;
    for (int gem = 0; gem < Count(m_Gem); ++gem) {
        StopPiece(m_Gem[gem]);
        m_Gem[gem]->SetLocalPosition(m_ballPoint[gem]);
        m_Gem[gem]->SetRotation(0);
    }
    m_MyKey = m_initKey;
    ShowLights();
}

void C3L3BoxRotateLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // PutBack copies m_initKey into m_MyKey, so writing the goal here makes the state the
        // solved one and lights every insect's light.
        for (int slot = 0; slot < Count(m_Gem) && slot < Count(m_Key); ++slot) m_initKey[slot] = m_Key[slot];
        PutBack();
    }
    LockBase::LockOpen();
}

void C3L3BoxRotateLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    PutBack();
}

void C3L3BoxRotateLock::ShowInsect() {
    if (HasBadData()) return;
    // By the gem that was dealt the insect, wherever the circles have taken it.
    for (int gem = 0; gem < Count(m_Dealt); ++gem) {
        if (m_Dealt[gem] == kComingBack) Tweens::Fade(InsectOf(gem), 1, kLightSeconds);
    }
}

}  // namespace Hollowmere
