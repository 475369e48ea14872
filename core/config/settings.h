#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Hosts, links and keys. The defaults are in data/resources/settings.json, and "settings.json" in the player's
/// configuration folder overrides any of them. A key is the path through the file's objects: "time.ntp.port".
/// A key that is missing or holds another type gives the empty value. Main thread only.
namespace Settings {

std::string Text(std::string_view key);
int Int(std::string_view key);
bool Bool(std::string_view key);
std::vector<std::string> TextList(std::string_view key);

/// Lays a JSON object over the settings for the rest of the run, as the player's file does.
void Override(std::string_view json);
/// The same for one text.
void SetText(std::string_view key, std::string_view value);

}  // namespace Settings
