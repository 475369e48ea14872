/*
 * Keeps two parallel arrays indexed by place, the numbers in `m_MyKey` and the standing tokens in
 * `m_TokenAt`, and turns both through `RingPairs` whenever a button is clicked. `CloseInit` and
 * `OpenInit` first resolve the four ring lists into one token and one position per place, which
 * the later turns and resets rely on. A click moves the data at once and lets tweens catch up,
 * then compares the numbers with `m_Key` to decide whether to open. Skipping and resetting share
 * `PutBack`, which undoes the token order and writes the wanted numbers onto the tokens instead.
 */
#include "game/chapters/ch2/token_changer.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 0.4f;

}  // namespace

REGISTER_COMPONENT(M2_1_RotatePuzzle);
REGISTER_BOARD(M2_1_RotatePuzzle);

void M2_1_RotatePuzzle::Describe(Type<M2_1_RotatePuzzle>& type) {
    using Lock = M2_1_RotatePuzzle;
    type.Extends<LockBase>()
        .Field<&Lock::Puzzle>()
        .Field<&Lock::PuzzleSprite>()
        .Field<&Lock::m_KeyText>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::IsRight>()
        .Field<&Lock::Puzzle1ID>()
        .Field<&Lock::Puzzle2ID>()
        .Field<&Lock::Puzzle3ID>()
        .Field<&Lock::Puzzle4ID>()
        .Field<&Lock::Puzzle1Rect>()
        .Field<&Lock::Puzzle2Rect>()
        .Field<&Lock::Puzzle3Rect>()
        .Field<&Lock::Puzzle4Rect>()
        .Field<&Lock::isComplete>();
}

void M2_1_RotatePuzzle::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // The length of `m_MyKey` defines how many places there are; the other per-place lists are
    // measured against it.
    const int places = Count(m_MyKey);
    data.AtLeast(m_MyKey, 1)
        .Length(m_Key, places)
        .Length(m_Triggers, RingPairs::kRings)
        .Length(Puzzle, places)
        .Length(m_KeyText, places)
        .Shuffled(m_Key, m_MyKey);
    // Sprites are optional, but once there are some, each number is used as an index into them by
    // `SetSprite`.
    if (!PuzzleSprite.empty()) {
        data.Below(m_MyKey, Count(PuzzleSprite)).That(PuzzleSprite, !Has(PuzzleSprite, nullptr), "has a gap");
    }
    data.Length(Puzzle1ID, RingPairs::kPlaces)
        .Length(Puzzle2ID, RingPairs::kPlaces)
        .Length(Puzzle3ID, RingPairs::kPlaces)
        .Length(Puzzle4ID, RingPairs::kPlaces)
        .Length(Puzzle1Rect, RingPairs::kPlaces)
        .Length(Puzzle2Rect, RingPairs::kPlaces)
        .Length(Puzzle3Rect, RingPairs::kPlaces)
        .Length(Puzzle4Rect, RingPairs::kPlaces)
        .Below(Puzzle1ID, places)
        .Below(Puzzle2ID, places)
        .Below(Puzzle3ID, places)
        .Below(Puzzle4ID, places);
    // The steps below index by the ring lists, so they may run only once lengths and ranges have
    // passed.
    if (!data) return;
    check.Require(RingPairs::AreShared(Rings(m_MyKey).rings),
                  "places 2 and 3 of rings 1 and 2 must be places 1 and 0 of rings 3 and 4");
    // Every place is on a ring, and a place on two rings has one token.
    std::vector<const Node*> tokens(places, nullptr);
    // A place that two rings share is visited twice, and the second visit must find the same
    // token. A place no ring names stays null and fails the requirement below.
    bool isOneEach = true;
    for (const auto& [slots, rects] : Groups()) {
        for (int k = 0; k < RingPairs::kPlaces; ++k) {
            const Node*& token = tokens[(*slots)[k]];
            isOneEach = isOneEach && (!token || token == (*rects)[k]);
            token = (*rects)[k];
        }
    }
    check.Require(isOneEach && !Has(tokens, nullptr), "every place needs one token, named alike by the rings it is on");
}

std::array<std::pair<const std::vector<int>*, const std::vector<Node*>*>, RingPairs::kRings> M2_1_RotatePuzzle::Groups()
    const {
    return {{{&Puzzle1ID, &Puzzle1Rect},
             {&Puzzle2ID, &Puzzle2Rect},
             {&Puzzle3ID, &Puzzle3Rect},
             {&Puzzle4ID, &Puzzle4Rect}}};
}

// Pairs any per-place values with the ring layout, so the same turn works on numbers and on token
// indices. `Check` calls it too, so a short slot list is copied only as far as it goes.
RingPairs M2_1_RotatePuzzle::Rings(std::vector<int> values) const {
    RingPairs rings{.tokens = std::move(values), .goal = m_Key};
    for (int ring = 0; ring < RingPairs::kRings; ++ring) {
        const std::vector<int>& slots = *Groups()[ring].first;
        std::ranges::copy_n(slots.begin(), std::min<int>(Count(slots), RingPairs::kPlaces), rings.rings[ring].begin());
    }
    return rings;
}

// Must run while the tokens still stand where they start, because their current positions become
// the fixed positions of the places.
void M2_1_RotatePuzzle::FindTokens() {
    m_Tokens.assign(m_MyKey.size(), nullptr);
    for (const auto& [slots, rects] : Groups()) {
        for (int k = 0; k < RingPairs::kPlaces; ++k) m_Tokens[(*slots)[k]] = (*rects)[k];
    }
    m_TokenAt.resize(m_Tokens.size());
    std::iota(m_TokenAt.begin(), m_TokenAt.end(), 0);
    m_PlacePoint.clear();
    for (const Node* token : m_Tokens) m_PlacePoint.push_back(token->AnchoredPosition());
}

void M2_1_RotatePuzzle::CloseInit() {
    ResetKey = m_MyKey;
    FindTokens();
    SetSprite();
    LockBase::CloseInit();
}

// An already solved lock shows the goal numbers on tokens left at their starting places, the same
// picture that a skip produces.
void M2_1_RotatePuzzle::OpenInit() {
    LockBase::OpenInit();
    FindTokens();
    isComplete = true;
    m_MyKey = m_Key;
    SetSprite();
}

// Writes by starting place, not by where a token stands now, so it is right only while `m_TokenAt`
// is the identity.
void M2_1_RotatePuzzle::SetSprite() {
    for (int place = 0; place < Count(m_MyKey); ++place) {
        if (!PuzzleSprite.empty()) Puzzle[place]->SetSprite(PuzzleSprite[m_MyKey[place]]);
        m_KeyText[place]->SetText(std::to_string(m_MyKey[place]));
    }
}

std::vector<const Node*> M2_1_RotatePuzzle::Tokens() const {
    std::vector<const Node*> tokens;
    for (const int token : m_TokenAt) tokens.push_back(m_Tokens[token]);
    return tokens;
}

void M2_1_RotatePuzzle::Btn_TriggerClick(int index) {
    if (isComplete || !InRange(m_Triggers, index)) return;
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    // Only the places of the ring are wanted here, so no values are passed.
    const RingPairs::Ring ring = Rings({}).rings[index];
    // A token still on its way from the last turn arrives first.
    for (const int place : ring) Tweens::Complete(m_Tokens[m_TokenAt[place]]);
    // The tokens and their numbers go round alike.
    RingPairs numbers = Rings(m_MyKey), tokens = Rings(m_TokenAt);
    numbers.Turn(index, IsRight);
    tokens.Turn(index, IsRight);
    m_MyKey = std::move(numbers.tokens);
    m_TokenAt = std::move(tokens.tokens);
    // After the turn `m_TokenAt[place]` is the token that now belongs there, so it is sent to that
    // place's fixed point.
    for (const int place : ring) {
        Tweens::Move(m_Tokens[m_TokenAt[place]], m_PlacePoint[place], kTurnSeconds).SetEase(Ease::OutQuart);
    }
    // Numbers are compared, not tokens, so two tokens with the same number can stand in for each
    // other.
    if (m_MyKey != m_Key) return;
    // With the skip flag off, `LockOpen` leaves the tokens to finish their last turn.
    m_IsSkip = false;
    LockOpen();
}

void M2_1_RotatePuzzle::PutBack(const std::vector<int>& numbers) {
    // A tween left running would carry its token away again after the positions are set.
    StopPieces(m_Tokens);
    m_MyKey = numbers;
    std::iota(m_TokenAt.begin(), m_TokenAt.end(), 0);
    for (int place = 0; place < Count(m_Tokens); ++place) m_Tokens[place]->SetAnchoredPosition(m_PlacePoint[place]);
    SetSprite();
}

void M2_1_RotatePuzzle::LockOpen() {
    if (!CanOpen()) return;
    // Set only once opening is allowed; after a refusal the buttons go on turning the rings.
    isComplete = true;
    if (m_IsSkip) PutBack(m_Key);
    LockBase::LockOpen();
}

void M2_1_RotatePuzzle::LockReset() {
    LockBase::LockReset();
    PutBack(ResetKey);
    LogInfo("重置");
}

}  // namespace Hollowmere
