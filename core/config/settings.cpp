/*
 * Holds all settings in one global JSON tree, built on first use from the shipped file and then
 * the player's. The typed getters copy a value out through `Find`, and the overrides change the
 * same tree in memory.
 */
#include "core/config/settings.h"

#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/host.h"

namespace Settings {
namespace {

using Engine::Json;

struct Store {
    Store() {
        Overlay(Engine::Assets::ResourceText("settings").value_or(""), "the shipped settings");
        const std::string path = Engine::GetHost().GetFolders().config + "/settings.json";
        Overlay(Velmora::Core::FileUtil::ReadFileByPath(path, Engine::FileLimit::kSettings), path);
    }

    void Overlay(std::string_view text, std::string_view origin) {
        if (text.empty()) return;
        const std::optional<Json> overlay = Velmora::Core::JsonUtil::Parse(text);
        // A merge patch joins nested objects, replaces arrays whole and removes a key whose new
        // value is null.
        if (overlay && overlay->is_object()) return values.merge_patch(*overlay);
        Engine::LogWarning("Ignoring {}: not a JSON object, or nested too deeply", origin);
    }

    Json values = Json::object();
};

Json::json_pointer PathOf(std::string_view key) {
    // "time.ntp.port" becomes the pointer "/time/ntp/port".
    return Json::json_pointer("/" + Engine::ReplaceAll(key, ".", "/"));
}

Json Find(std::string_view key) {
    const Json& values = Engine::Global<Store>().values;
    const Json::json_pointer path = PathOf(key);
    // `at` would throw on a missing path, so that case gives a null value instead.
    return values.contains(path) ? values.at(path) : Json();
}

}  // namespace

std::string Text(std::string_view key) {
    const Json value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

int Int(std::string_view key) {
    const Json value = Find(key);
    return value.is_number_integer() ? value.get<int>() : 0;
}

bool Bool(std::string_view key) {
    // Only a JSON `true` counts; 1 and "true" give false.
    return Find(key) == true;
}

std::vector<std::string> TextList(std::string_view key) {
    std::vector<std::string> texts;
    // A null value has no items, and a lone string is iterated as one item.
    for (const Json& item : Find(key)) {
        if (item.is_string()) texts.push_back(item.get<std::string>());
    }
    return texts;
}

void Override(std::string_view json) {
    Engine::Global<Store>().Overlay(json, "an override of the settings");
}

void SetText(std::string_view key, std::string_view value) {
    // Creates missing levels on the way, but throws if the path runs through a text or a number.
    Engine::Global<Store>().values[PathOf(key)] = value;
}

}  // namespace Settings
