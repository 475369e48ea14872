#pragma once

#include <compare>
#include <vector>

namespace Hollowmere {

/// Lights in hidden groups. Groups 1 to 3 have five lights each, and count once they are all lit with no stranger
/// between: a light of another group puts out the unfinished group. Higher groups are strangers of fewer lights.
struct StarBoard {
    using Move = int;  ///< a light
    static constexpr int kGroups = 3, kGroupSize = 5;

    bool IsLit(int light) const { return lit[light]; }
    int LitIn(int group) const;
    /// Gives the group that the light made whole, or 0. Nothing happens to a light that is lit.
    int Play(Move light);
    void Complete(int group);
    void PutOut(int group);

    std::vector<Move> Moves() const;
    bool IsSolved() const;
    auto operator<=>(const StarBoard&) const = default;

    std::vector<int> groups;  ///< of each light
    std::vector<bool> lit;
    int current = 0;  ///< the group being lit, or 0
};

}  // namespace Hollowmere
