/*
 * Keeps one parsed build record in a global optional, filled on first use and shared by the static
 * getters. `ReLoad` empties it, while `Save` writes a record to the project without touching the
 * cached one.
 */
#include "core/config/build_setting.h"

#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/global.h"

namespace Velmora::Core {
namespace {

std::optional<BuildSetting>& Cached() {
    return Engine::Global<std::optional<BuildSetting>>();
}

}  // namespace

const BuildSetting& BuildSetting::Setting() {
    if (!Cached()) {
        const std::string json = Engine::Assets::ResourceText("BuildSet").value_or("");
        Cached() = JsonUtil::FromJson<BuildSetting>(json).value_or(BuildSetting{});
    }
    return *Cached();
}

void BuildSetting::ReLoad() {
    // Ends the life of the record, so no reference from `Setting()` may be kept across this call.
    Cached().reset();
}

void BuildSetting::Save() const {
    const std::string json = JsonUtil::ToJson(*this);
    FileUtil::WriteFileInProject("data/resources/BuildSet.json", json);
    Engine::LogInfo("BuildSetting=> {}", json);
}

}  // namespace Velmora::Core
