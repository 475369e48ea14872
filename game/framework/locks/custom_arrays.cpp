#include "game/framework/locks/custom_arrays.h"

#include "engine/scene/scene_value.h"
#include "engine/ui/image.h"

namespace Hollowmere {

void Read(const SceneValue& value, CustomArrays& out) {
    Read(value, out.Array);
}
void Read(const SceneValue& value, CustomImageArrays& out) {
    Read(value, out.ImageArray);
}

}  // namespace Hollowmere
