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

void Read(const SceneValue& value, CustomArrays& out);
void Read(const SceneValue& value, CustomImageArrays& out);

}  // namespace Hollowmere
