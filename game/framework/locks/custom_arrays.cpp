/*
 * Turns one circle of pieces and copies the result into the circles that cross it, and reads table
 * rows from scene data as plain lists.
 */
#include "game/framework/locks/custom_arrays.h"

#include <algorithm>

#include "engine/scene/scene_value.h"
#include "engine/ui/image.h"

namespace Hollowmere {

void TurnSharedCircle(std::vector<CustomArrays>& held, const std::vector<CustomArrays>& places, int circle) {
    std::vector<int>& pieces = held[circle].Array;
    // Pieces 5, 6, 7 become 7, 5, 6. The circle must hold at least one.
    std::rotate(pieces.rbegin(), pieces.rbegin() + 1, pieces.rend());
    const std::vector<int>& slots = places[circle].Array;
    for (std::size_t p = 0; p < slots.size(); ++p) {
        for (std::size_t other = 0; other < held.size(); ++other) {
            const std::vector<int>& otherSlots = places[other].Array;
            for (std::size_t q = 0; q < otherSlots.size(); ++q) {
                // Places are matched by number; pieces and slots share an index, so both lists
                // must be equally long.
                if (static_cast<int>(other) != circle && otherSlots[q] == slots[p]) held[other].Array[q] = pieces[p];
            }
        }
    }
}

void Read(const SceneValue& value, CustomArrays& out) {
    Read(value, out.Array);
}
void Read(const SceneValue& value, CustomImageArrays& out) {
    Read(value, out.ImageArray);
}

}  // namespace Hollowmere
