/*
 * Keeps the bells rung so far as a string of digits. Ring adds to it at once, but it is compared
 * with the key only when a swing ends.
 */
#include "game/chapters/ch2/bell_order.h"

#include <algorithm>

namespace Hollowmere {

bool BellOrder::Ring(int bell) {
    if (m_IsOpen || bell < 0 || bell >= Bells() || m_Swinging[bell]) return false;
    m_Swinging[bell] = true;
    m_Rung += std::to_string(bell);
    return true;
}

BellOrder::SwingEnd BellOrder::EndSwing(int bell) {
    if (bell >= 0 && bell < Bells()) m_Swinging[bell] = false;
    if (m_IsOpen) return SwingEnd::kNothing;
    // The end of any swing judges the whole string: with the key 012, bell 0 coming to rest opens
    // the lock if 1 and 2 have been rung meanwhile.
    if (m_Rung == m_Key) {
        m_IsOpen = true;
        return SwingEnd::kOpens;
    }
    // Quick ringing can overshoot the key before a swing ends, and a longer string is wrong too.
    if (m_Rung.size() < m_Key.size()) return SwingEnd::kNothing;
    m_Rung.clear();
    return SwingEnd::kWrong;
}

void BellOrder::StopSwinging() {
    std::fill(m_Swinging.begin(), m_Swinging.end(), false);
}

void BellOrder::Forget() {
    m_Rung.clear();
    m_IsOpen = false;
}

void BellOrder::Reset() {
    StopSwinging();
    Forget();
}

std::vector<BellOrder::Move> BellOrder::Moves() const {
    std::vector<Move> bells;
    for (int bell = 0; bell < Bells(); ++bell) {
        if (!m_Swinging[bell]) bells.push_back(bell);
    }
    return bells;
}

void BellOrder::Play(Move bell) {
    if (Ring(bell)) EndSwing(bell);
}

}  // namespace Hollowmere
