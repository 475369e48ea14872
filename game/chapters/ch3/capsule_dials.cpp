/*
 * Turns dials in a ring, a tap moving two neighbours, both as the lock on screen and as a plain
 * board for the board search. Btn_TriggerClick and CapsuleRing::Play make the same step on m_MyKey
 * and on notches, so a change to the rule must be made in both.
 */
#include "game/chapters/ch3/capsule_dials.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(M3PharmacyCapsuleLock);
REGISTER_BOARD(M3PharmacyCapsuleLock);

std::vector<CapsuleRing::Move> CapsuleRing::Moves() const {
    std::vector<Move> dials(notches.size());
    std::iota(dials.begin(), dials.end(), 0);
    return dials;
}

void CapsuleRing::Play(Move dial) {
    // With three dials of 4 positions at {0, 0, 3}, a tap on dial 2 gives {1, 0, 0}: (2 + 1) % 3
    // is dial 0, and 3 + 1 comes round to 0.
    for (const int turned : {dial, (dial + 1) % Count(notches)}) {
        notches[turned] = (notches[turned] + 1) % positions;
    }
}

void M3PharmacyCapsuleLock::Describe(Type<M3PharmacyCapsuleLock>& type) {
    type.Extends<LockRotateBase>();
}

void M3PharmacyCapsuleLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .AtLeast(m_Key, 2)
        .That(m_MaxKey, m_MaxKey <= 0 || 360 % m_MaxKey == 0, "must divide 360, so that a dial comes round");
    LockRotateBase::Check(check);
}

void M3PharmacyCapsuleLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!InRange(m_MyKey, index)) return;
    // Each of the two dials turns its own picture in the room, where it has one.
    for (const int dial : {index, (index + 1) % Count(m_MyKey)}) {
        m_MyKey[dial] = NextPosition(dial);
        ShowStep(dial);
    }
    if (m_MyKey == m_Key) LockOpen();
}

CapsuleRing M3PharmacyCapsuleLock::Board() const {
    // At least 1, because Play takes the remainder by it and Check lets m_MaxKey be 0 or less.
    return {.notches = m_MyKey, .goal = m_Key, .positions = std::max(m_MaxKey, 1)};
}

}  // namespace Hollowmere
