#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace Engine {

/// A scene file as its author wrote it (docs/scenes.md).
struct SceneData {
    std::string id;  ///< names the file in messages
    std::shared_ptr<const Json> root;
};
using SceneRef = std::shared_ptr<const SceneData>;

/// Comments are allowed. Logs an error and gives null when the text is not a JSON object.
SceneRef ParseScene(std::string id, std::string_view text);

}  // namespace Engine
