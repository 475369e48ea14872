#pragma once

#include <compare>
#include <string>
#include <vector>

namespace Hollowmere {

/// Wind bells rung in a set order. A bell cannot be rung while it swings, and the order is judged as each swing ends.
class BellOrder {
public:
    enum class SwingEnd { kNothing, kOpens, kWrong };

    BellOrder() = default;
    BellOrder(std::string key, int bells) : m_Key(std::move(key)), m_Swinging(bells, false) {}

    /// False for a bell that is still swinging, or once the order has been rung.
    bool Ring(int bell);
    /// A full order that is wrong is forgotten, and every bell then swings once to say so. The right one opens once
    /// only, however many swings end after it.
    SwingEnd EndSwing(int bell);
    /// The swings are cut short: no bell is left marked as swinging.
    void StopSwinging();
    /// The lock may not open yet: the order rung is forgotten, and can be rung again.
    void Forget();
    void Reset();

    bool IsSwinging(int bell) const { return m_Swinging[bell]; }
    bool IsOpen() const { return m_IsOpen; }
    const std::string& Rung() const { return m_Rung; }
    int Bells() const { return static_cast<int>(m_Swinging.size()); }

    /// A move rings a bell and lets it swing out.
    using Move = int;
    std::vector<Move> Moves() const;
    void Play(Move bell);
    bool IsSolved() const { return m_IsOpen; }
    auto operator<=>(const BellOrder&) const = default;

private:
    std::string m_Key, m_Rung;  ///< bell numbers in decimal
    std::vector<bool> m_Swinging;
    bool m_IsOpen = false;
};

}  // namespace Hollowmere
