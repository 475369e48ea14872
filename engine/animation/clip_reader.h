#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace Engine {

class SceneValue;

/// Reads clips as docs/animation.md describes, adding the channels that they drive. Throws `SceneError`.
void ReadClips(const SceneValue& value, std::vector<Clip>& clips, std::vector<Channel>& channels);

}  // namespace Engine
