#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// The other lights that a trigger toggles.
struct LightOnInfo {
    static void Describe(Type<LightOnInfo>& type);

    std::vector<int> m_lightIndex;
};

}  // namespace Hollowmere
