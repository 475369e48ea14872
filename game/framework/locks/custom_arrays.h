#pragma once

#include <vector>

#include "game/framework/game_base.h"

namespace Engine {
class SceneValue;
}

namespace Hollowmere {

/// One row of a designer's table of numbers. In scene data it is a plain list.
struct CustomArrays {
    int Item(int index) const { return Array[index]; }
    void CustomArray(int count = 4) { Array.assign(count, 0); }

    std::vector<int> Array;
};

/// The same for images.
struct CustomImageArrays {
    Image* Item(int index) const { return ImageArray[index]; }
    void CustomArray(int count = 4) { ImageArray.assign(count, nullptr); }

    std::vector<Image*> ImageArray;
};

/// Circles of places over which pieces turn, as the ring-turning locks hold them: `places` gives each circle's places
/// and `held` the piece at each of them. Turns circle `circle` one place on, the last piece to the first place, and
/// tells every other circle that shares a place which piece now stands there.
void TurnSharedCircle(std::vector<CustomArrays>& held, const std::vector<CustomArrays>& places, int circle);

void Read(const SceneValue& value, CustomArrays& out);
void Read(const SceneValue& value, CustomImageArrays& out);

}  // namespace Hollowmere
