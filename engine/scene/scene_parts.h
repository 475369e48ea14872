#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

// The shorthands of scene data that stand for other scene data. They throw `SceneError`.

namespace Engine {

/// A part with its "params" filled in: from `given`, which may be null, or else with their defaults.
Json WithParameters(const Json& part, const Json& given);

/// Replaces a node's "use" by the part it names, filled in from "with" and overridden by the node's other keys.
/// Gives the id of the part, or nothing when the node uses none.
std::string ExpandUse(Json& node);

/// One copy of the node for each cell of its "grid", each with its "offset" from the first.
std::vector<Json> ExpandGrid(const Json& node);

}  // namespace Engine
