/*
 * Keeps a puzzle of coupled heights as plain numbers and moves the stones' nodes to match.
 * `RandomKey` makes the goal by playing random taps from all 0 through `SteleBoard::Tap`, the same
 * rule the player's taps go through, so every goal can be reached. `m_Key` holds the goal and
 * `m_MyKey` the player's heights; each height is an index into `m_MoveY`. The rubbing reads
 * `m_Key` from the stele and picks a sprite by the same index.
 */
#include "game/chapters/ch7/stele.h"

#include <algorithm>
#include <set>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/mission7.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kCoupled = 4;

bool IsAllZero(const std::vector<int>& heights) {
    return std::ranges::all_of(heights, [](int height) { return height == 0; });
}

void SetY(Node* stone, float y) {
    stone->SetAnchoredPosition({stone->AnchoredPosition().x, y});
}

}  // namespace

REGISTER_COMPONENT(C7MRSteleLock);
REGISTER_BOARD(C7MRSteleLock);
REGISTER_COMPONENT(QNW_7ZT__Screed);

// A remainder in C++ keeps the sign of the dividend, hence the second step: with `maxKey` 5,
// height 0 moved by -2 gives -2, then 3. Tapping stone 1 with four stones at 0 therefore leaves 3,
// 1, 0, 4.
void SteleBoard::Tap(std::vector<int>& heights, int stone, int maxKey) {
    const auto move = [&](int at, int by) {
        if (InRange(heights, at)) heights[at] = ((heights[at] + by) % maxKey + maxKey) % maxKey;
    };
    if (stone >= kCoupled) return move(stone, 1);
    for (int at = 0; at < kCoupled; ++at) move(at, kCoupling[stone][at]);
}

// Follows every sequence of taps layer by layer, the set merging equal heights, so that after the
// loop `reached` holds what exactly `kDrawTaps` taps can give. One stone with `maxKey` 5 fails:
// five taps of 1 always bring it back to 0, and `RandomKey` would never end.
bool SteleBoard::CanDraw(int stones, int maxKey) {
    std::set<std::vector<int>> reached{std::vector<int>(stones, 0)};
    for (int tap = 0; tap < kDrawTaps; ++tap) {
        std::set<std::vector<int>> next;
        for (const std::vector<int>& heights : reached) {
            for (int stone = 0; stone < stones; ++stone) {
                std::vector<int> tapped = heights;
                Tap(tapped, stone, maxKey);
                next.insert(std::move(tapped));
            }
        }
        reached = std::move(next);
    }
    return std::ranges::any_of(reached, [](const std::vector<int>& heights) { return !IsAllZero(heights); });
}

// Every stone can be tapped at any heights, so the moves are simply all the indices.
std::vector<SteleBoard::Move> SteleBoard::Moves() const {
    std::vector<Move> stones(heights.size());
    for (int stone = 0; stone < Count(stones); ++stone) stones[stone] = stone;
    return stones;
}

void C7MRSteleLock::Describe(Type<C7MRSteleLock>& type) {
    using Lock = C7MRSteleLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_MoveY>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_MainMoveTrans>();
}

// `CanDraw` is tried only once the other checks hold, since `Tap` divides by `m_MaxKey`, which bad
// data may leave at 0.
void C7MRSteleLock::Check(DataCheck& check) const {
    const int stones = Count(m_Key);
    FieldCheck data(check, *this);
    data.AtLeast(m_Key, 1)
        .Length(m_Triggers, stones)
        .Length(m_MoveTrans, stones)
        .That(m_MainMoveTrans, Count(m_MainMoveTrans) <= stones && !Has(m_MainMoveTrans, nullptr),
              "follows the stones, at most one each")
        .That(m_MaxKey, m_MaxKey >= 2, "needs two heights or more")
        .Length(m_MoveY, std::max(m_MaxKey, 0));
    // The wanted heights are drawn again until they are not all 0.
    if (data) data.That(m_MaxKey, SteleBoard::CanDraw(stones, m_MaxKey), "lets every draw end with the stones at 0");
}

void C7MRSteleLock::Init(const Strings& itemName) {
    // The test for bad data comes first, so such a lock neither draws nor counts as drawn.
    if (!HasBadData() && !std::exchange(m_IsDrawn, true)) RandomKey();
    LockBase::Init(itemName);
}

void C7MRSteleLock::RandomKey() {
    const int stones = Count(m_Key);
    // Five taps can cancel out, and a goal of all 0 would match the starting heights, so such a
    // draw is thrown away.
    do {
        m_Key.assign(stones, 0);
        for (int tap = 0; tap < SteleBoard::kDrawTaps; ++tap) SetKey(Random::Range(0, stones), m_Key);
    } while (IsAllZero(m_Key));
    m_MyKey.assign(stones, 0);
}

// Expects heights from 0 to `m_MaxKey` - 1. The room may mirror fewer stones than the close-up
// has.
void C7MRSteleLock::PlaceStones(const std::vector<int>& heights) const {
    for (int stone = 0; stone < Count(heights); ++stone) {
        const auto y = static_cast<float>(m_MoveY[heights[stone]]);
        SetY(m_MoveTrans[stone], y);
        if (InRange(m_MainMoveTrans, stone)) SetY(m_MainMoveTrans[stone], y);
    }
}

void C7MRSteleLock::OpenInit() {
    PlaceStones(m_Key);
    LockBase::OpenInit();
}

// Stores each stone's position for `LockReset`, which takes the x from it, and then sets the
// stones to height 0.
void C7MRSteleLock::CloseInit() {
    m_MyKey.assign(m_Key.size(), 0);
    m_RegionPos.clear();
    for (const Node* stone : m_MoveTrans) m_RegionPos.push_back(stone->AnchoredPosition());
    m_MainRegionPos.clear();
    for (const Node* stone : m_MainMoveTrans) m_MainRegionPos.push_back(stone->AnchoredPosition());
    LockBase::CloseInit();
    PlaceStones(m_MyKey);
}

void C7MRSteleLock::Btn_TriggerClick(int stone) {
    if (!IsPlayable() || !InRange(m_MyKey, stone)) return;
    LockBase::Btn_TriggerClick(stone);
    SetKey(stone, m_MyKey);
    for (int at = 0; at < Count(m_MyKey); ++at) {
        const auto y = static_cast<float>(m_MoveY[m_MyKey[at]]);
        if (InRange(m_MainMoveTrans, at)) SetY(m_MainMoveTrans[at], y);
        // A tap may come while stones still rise from the one before, so the old move is ended
        // before a new one drives the same y.
        StopPiece(m_MoveTrans[at]);
        Tweens::MoveY(m_MoveTrans[at], y, kMoveSeconds);
    }
    // The numbers decide, not the pictures: the lock opens at the matching tap, while the stones
    // may still be rising.
    if (m_MyKey == m_Key) LockOpen();
}

// Relies on the positions stored by `CloseInit`, and sets y to the first height at once, without a
// tween.
void C7MRSteleLock::LockReset() {
    if (!IsPlayable() || m_MyKey.empty()) return;
    LockBase::LockReset();
    StopPieces(m_MoveTrans);
    m_MyKey.assign(m_MyKey.size(), 0);
    const auto y = static_cast<float>(m_MoveY[0]);
    for (int stone = 0; stone < Count(m_MoveTrans); ++stone)
        m_MoveTrans[stone]->SetAnchoredPosition({m_RegionPos[stone].x, y});
    for (int stone = 0; stone < Count(m_MainMoveTrans); ++stone)
        m_MainMoveTrans[stone]->SetAnchoredPosition({m_MainRegionPos[stone].x, y});
}

void QNW_7ZT__Screed::Describe(Type<QNW_7ZT__Screed>& type) {
    type.Extends<BagPopBase>().Field<&QNW_7ZT__Screed::m_Image>().Field<&QNW_7ZT__Screed::m_Sprite>();
}

void QNW_7ZT__Screed::Open() {
    const Mission7* root = Mission7::Of(*GetNode());
    const auto* stele = root ? dynamic_cast<const C7MRSteleLock*>(root->SteleLock()) : nullptr;
    if (stele) {
        for (int stone = 0; stone < Count(stele->m_Key) && stone < Count(m_Image); ++stone) {
            Image* image = m_Image[stone];
            // A stone with no picture, or a height with no sprite, is passed over and the rest are
            // still filled in.
            if (!image || !InRange(m_Sprite, stele->m_Key[stone])) continue;
            image->SetSprite(m_Sprite[stele->m_Key[stone]]);
            image->SetNativeSize();
        }
    }
    BagPopBase::Open();
}

}  // namespace Hollowmere
