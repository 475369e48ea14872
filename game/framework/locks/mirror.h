#pragma once

#include <vector>

#include "engine/base/lists.h"

namespace Hollowmere {

/// Changes a lock's part and its copy in the room behind the close-up. The list of copies may be short, or have gaps.
template <class Part, class Change>
void WithMirror(const std::vector<Part*>& parts, const std::vector<Part*>& mirrors, int index, Change change) {
    change(parts[index]);
    if (Engine::InRange(mirrors, index) && mirrors[index]) change(mirrors[index]);
}

}  // namespace Hollowmere
