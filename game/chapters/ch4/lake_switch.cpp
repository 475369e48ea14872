/*
 * Runs a ring of two-state switches, each linked to its two neighbours, that opens when the states
 * equal m_Key. Moves go through Flip, which lets the shared Lights rules work out the new states
 * and then slides the knobs to match. The scramble at set-up uses the same moves, and its result
 * is kept for resets.
 */
#include "game/chapters/ch4/lake_switch.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kFewestSwitches = 4;

}  // namespace

REGISTER_COMPONENT(C4LakeSwitch);
REGISTER_BOARD(C4LakeSwitch);

void C4LakeSwitch::Describe(Type<C4LakeSwitch>& type) {
    using Lock = C4LakeSwitch;
    type.Extends<LockBase>().Field<&Lock::m_Key>().Field<&Lock::m_Interval>();
}

void C4LakeSwitch::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_Triggers, kFewestSwitches).Length(m_Key, Count(m_Triggers));
    data.That(m_Key, std::ranges::all_of(m_Key, [](int state) { return state == 0 || state == 1; }),
              "must hold only 0 and 1");
}

// The ring closes at its ends: with four switches, switch 0 links to 3 and 1. Adding count before
// the remainder keeps the index from going negative.
Rules::Lights C4LakeSwitch::Board() const {
    Rules::Lights board{m_MyKey, m_Key, {}};
    const int count = Count(m_MyKey);
    for (int at = 0; at < count; ++at) board.links.push_back({(at + count - 1) % count, (at + 1) % count});
    return board;
}

void C4LakeSwitch::Flip(int index) {
    Rules::Lights board = Board();
    board.Play(index);
    m_MyKey = board.lights;
    Slide(kSlideSeconds);
}

void C4LakeSwitch::Slide(float seconds) const {
    for (int at = 0; at < Count(m_Triggers); ++at) {
        Node* knob = m_Triggers[at]->GetNode();
        // State 1 rests at x 0 and state 0 at m_Interval.
        const float x = m_MyKey[at] == 1 ? 0 : m_Interval;
        // Stopped first, so that a quick second click does not leave two tweens pulling one knob.
        StopPiece(knob);
        if (seconds <= 0) {
            knob->SetAnchoredPosition({x, knob->AnchoredPosition().y});
        } else {
            Tweens::MoveX(knob, x, seconds);
        }
    }
}

void C4LakeSwitch::CloseInit() {
    m_MyKey.assign(m_Triggers.size(), 0);
    std::vector<int> order(m_Triggers.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);
    // From all zeros, every switch but the last in the shuffled order is played once, so four
    // switches get three moves.
    for (int flip = 0; flip + 1 < Count(order); ++flip) Flip(order[flip]);
    m_initKey = m_MyKey;
    LockBase::CloseInit();
    // Puts the knobs in place at once, ending the slides that the scramble's flips started.
    Slide(0);
}

void C4LakeSwitch::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || !InRange(m_MyKey, index)) return;
    Flip(index);
    // Compared as soon as the states change, without waiting for the knobs to arrive.
    if (m_MyKey != m_Key) return;
    m_IsSkip = false;
    LockOpen();
}

void C4LakeSwitch::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        for (const Image* knob : m_Triggers) {
            StopPiece(knob->GetNode());
            Tweens::MoveX(knob->GetNode(), m_Interval, kSlideSeconds);
        }
    }
    LockBase::LockOpen();
}

void C4LakeSwitch::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    // Brings back the same scramble rather than dealing a new one.
    m_MyKey = m_initKey;
    Slide(0);
}

}  // namespace Hollowmere
