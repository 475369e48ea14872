#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Objects keep their insertion order. Source files that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace Engine
