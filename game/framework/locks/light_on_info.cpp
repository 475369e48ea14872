/*
 * Describes the one field, a list of light indices, for scene data.
 */
#include "game/framework/locks/light_on_info.h"

#include "engine/scene/type.h"

namespace Hollowmere {

void LightOnInfo::Describe(Type<LightOnInfo>& type) {
    type.Field("m_lightIndex", &LightOnInfo::m_lightIndex);
}

}  // namespace Hollowmere
