#pragma once

#include <string_view>
#include <vector>

#include "tests/support/harness.h"

namespace Testing {

/// Every node that a harness path can mean, the best fit first.
std::vector<Engine::Node*> FindNodes(std::string_view path);

/// Looks for a point at which a touch would go to the node.
Reach FindReach(Engine::Node* node);

}  // namespace Testing
