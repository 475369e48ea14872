/*
 * Runs a swap puzzle in which twelve weights must leave three scales level. Two lists run in step:
 * m_MyKey holds the picture on each place and m_WeightKey the weight, and a swap changes both.
 * Init draws a start with no scale level and stores it for the reset; after a swap, ShowLight
 * turns the lamps to the new state and opens the lock if all are level. DessertScales holds the
 * weighing rules, which the lock and its data check share.
 */
#include "game/chapters/ch6/dessert_balance.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kPlaces = DessertScales::kPlaces;
constexpr int kScales = DessertScales::kScales;
constexpr int kShownLast = 2;  ///< the dessert that is missing until it is put on its plate
constexpr char kDessertPlaced[] = "UseQNW_6CF_Dessert";
constexpr char kLightsOn[] = "TouchQNW_6ML_Switch";
constexpr float kLampSeconds = 1;

/// Each scale's pans: the first place and the number of places on each side.
constexpr std::array<std::pair<int, int>, kScales> kPans{{{0, 1}, {2, 2}, {6, 3}}};

/// Whether the weights can be laid out so that every scale is level (`level`), or so that none is.
bool CanLay(std::map<int, int>& left, std::vector<int>& laid, bool level) {
    // Fills the places in order and backs out of dead ends, leaving `left` and `laid` as they were
    // on return, on success too. Check relies on that when it calls this twice with the same two.
    const int place = Count(laid);
    for (int scale = 0; scale < kScales; ++scale) {
        const auto [first, side] = kPans[scale];
        // A scale is weighed as soon as its last place is filled, which cuts off bad branches
        // early: scale 1 starts at place 2 with two places a side, so it is judged when 6 weights
        // are laid.
        if (place != first + 2 * side) continue;
        const bool isLevel = DessertScales{laid}.State(scale) == DessertScales::kLevel;
        if (isLevel != level) return false;
    }
    if (place == kPlaces) return true;
    // Equal weights are counted together, so each different weight is tried once for a place.
    for (auto& [weight, count] : left) {
        if (count == 0) continue;
        --count;
        laid.push_back(weight);
        const bool can = CanLay(left, laid, level);
        laid.pop_back();
        ++count;
        if (can) return true;
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(M6LRDessertLock);
REGISTER_BOARD(M6LRDessertLock);

// A place with no weight counts as 0. A weight of 3 on place 0 and 5 on place 1 give kRightHeavier
// for scale 0.
int DessertScales::State(int scale) const {
    if (scale < 0 || scale >= kScales) return kLevel;
    const auto [first, side] = kPans[scale];
    int left = 0, right = 0;
    for (int i = 0; i < side; ++i) {
        left += InRange(weights, first + i) ? weights[first + i] : 0;
        right += InRange(weights, first + side + i) ? weights[first + side + i] : 0;
    }
    return left > right ? kLeftHeavier : left < right ? kRightHeavier : kLevel;
}

bool DessertScales::IsAnyLevel() const {
    for (int scale = 0; scale < kScales; ++scale) {
        if (State(scale) == kLevel) return true;
    }
    return false;
}

bool DessertScales::IsSolved() const {
    for (int scale = 0; scale < kScales; ++scale) {
        if (State(scale) != kLevel) return false;
    }
    return true;
}

std::vector<DessertScales::Move> DessertScales::Moves() const {
    std::vector<Move> moves;
    for (int a = 0; a < Count(weights); ++a) {
        for (int b = a + 1; b < Count(weights); ++b) {
            // Swapping equal weights would leave the board as it was, so such pairs are left out;
            // with b above a, a pair is listed once. Twelve different weights give 66 moves.
            if (weights[a] != weights[b]) moves.emplace_back(a, b);
        }
    }
    return moves;
}

void M6LRDessertLock::Describe(Type<M6LRDessertLock>& type) {
    using Lock = M6LRDessertLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_DessertSprite>()
        .Field<&Lock::m_DessertImage>()
        .Field<&Lock::m_MainDessertImage>()
        .Field<&Lock::m_WeightKey>()
        .Field<&Lock::m_LightImage>()
        .Field<&Lock::m_LeftLight>()
        .Field<&Lock::m_RightLight>()
        .Operation("UseDessert", &Lock::UseDessert)
        .Operation("ShowLight", &Lock::ShowLight);
}

void M6LRDessertLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_DessertSprite, kPlaces)
        .Length(m_DessertImage, kPlaces)
        .Length(m_MainDessertImage, kPlaces)
        .Length(m_Triggers, kPlaces)
        .Length(m_WeightKey, kPlaces)
        .Length(m_LightImage, kScales)
        .Length(m_LeftLight, kScales)
        .Length(m_RightLight, kScales);
    // The searches below need the right number of weights, so they run only if the lengths hold.
    if (!data) return;
    std::map<int, int> weights;
    for (const int weight : m_WeightKey) ++weights[weight];
    std::vector<int> laid;
    // Set-up shuffles until no scale is level, so such an order must exist; and one with all three level to solve it.
    data.That(m_WeightKey, CanLay(weights, laid, false), "cannot be laid out with no scale level");
    data.That(m_WeightKey, CanLay(weights, laid, true), "cannot be laid out with every scale level");
}

void M6LRDessertLock::Init(const Strings& itemName) {
    if (!HasBadData()) {
        m_MyKey.resize(kPlaces);
        std::iota(m_MyKey.begin(), m_MyKey.end(), 0);
        // Pictures and weights are shuffled apart, so a dessert's weight can differ from one
        // set-up to the next.
        Random::Shuffle(m_MyKey);
        RrandomKey();
        // The start is stored after both shuffles, so that it is this draw that is kept and not
        // the scene's order.
        m_InitKey = m_MyKey;
        m_InitWeightKey = m_WeightKey;
        UpdateSprite();
    }
    LockBase::Init(itemName);
}

void M6LRDessertLock::RrandomKey() {
    // Ends only if some order leaves every scale unbalanced, which Check demands of the weights.
    // Twelve equal weights, for instance, would keep it looping for ever.
    do {
        Random::Shuffle(m_WeightKey);
    } while (Board().IsAnyLevel());
}

void M6LRDessertLock::UpdateSprite() {
    const bool isPlaced = IsDo(kDessertPlaced);
    for (int place = 0; place < kPlaces; ++place) {
        for (Image* image : {m_DessertImage[place], m_MainDessertImage[place]}) {
            image->SetSprite(m_DessertSprite[m_MyKey[place]]);
            // Goes by the dessert and not the place: if dessert 2 was shuffled to place 7, both
            // images of place 7 stay hidden until it is placed.
            image->GetNode()->SetActive(m_MyKey[place] != kShownLast || isPlaced);
        }
    }
}

void M6LRDessertLock::CloseInit() {
    LockBase::CloseInit();
    // Passes false, since set-up only lights the lamps and must not open the lock.
    if (IsDo(kLightsOn)) ShowLight(false);
}

void M6LRDessertLock::ShowLight(bool open) {
    for (int scale = 0; scale < kScales; ++scale) {
        const int state = IsComplete(scale);
        Tweens::Fade(m_LeftLight[scale], state == DessertScales::kLeftHeavier ? 1 : 0, kLampSeconds);
        Tweens::Fade(m_RightLight[scale], state == DessertScales::kRightHeavier ? 1 : 0, kLampSeconds);
        Tweens::Fade(m_LightImage[scale], state == DessertScales::kLevel ? 1 : 0, kLampSeconds);
    }
    if (open && Board().IsSolved()) LockOpen();
}

void M6LRDessertLock::SwapPlaces(int place, int other) {
    // Board reads m_WeightKey alone, so without this swap the pictures would change places and the
    // scales would not answer.
    std::swap(m_WeightKey[place], m_WeightKey[other]);
    SwapLock::SwapPlaces(place, other);
}

void M6LRDessertLock::LockOpen() {
    // Asked before the lamps are touched, so a refused opening changes nothing.
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // The skip leaves the desserts where they are; its lamps say level alone, not level and heavier at once.
        for (int scale = 0; scale < kScales; ++scale) {
            Tweens::Fade(m_LightImage[scale], 1, kLampSeconds);
            Tweens::Fade(m_LeftLight[scale], 0, kLampSeconds);
            Tweens::Fade(m_RightLight[scale], 0, kLampSeconds);
        }
    }
    LockBase::LockOpen();
}

void M6LRDessertLock::ResetPlaces() {
    // The weights go back before ShowLight, which reads them for the lamps.
    m_WeightKey = m_InitWeightKey;
    ShowLight(false);
}

}  // namespace Hollowmere
