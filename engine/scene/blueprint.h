#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_data.h"

namespace Engine {

struct ComponentClass;

/// One node of a scene with its parts, grids and places worked out: all that is needed to build it, or a clone.
struct Blueprint {
    struct Part {
        const ComponentClass* type;
        std::shared_ptr<const Json> fields;
    };

    std::string file;
    std::string name;
    std::string tag;
    std::string drawing;
    bool isActive = true;
    Pose pose;
    std::vector<Part> components;
    std::vector<std::shared_ptr<const Blueprint>> children;
};

/// Logs each fault and leaves out what it affects; null when that is the root.
std::shared_ptr<const Blueprint> PlanScene(const SceneData& scene);

// These throw `SceneError`.
SpriteRef RequireSprite(std::string_view drawing, std::string_view name);
SceneRef RequireScene(std::string_view id);

}  // namespace Engine
