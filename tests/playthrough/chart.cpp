#include "tests/playthrough/chart.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "tests/support/harness.h"

namespace Playthrough {
namespace {

using nlohmann::json;

Strings ListOf(const json& value) {
    return value.is_string() ? Strings{value.get<std::string>()} : value.get<Strings>();
}

Move ReadMove(const json& entry) {
    return {ListOf(entry.value("needs", json::array())), ListOf(entry.at("do")), entry.value("upsideDown", false)};
}

Way ReadWay(json entry) {
    if (entry.is_string()) entry = {{"to", entry}};
    const std::string to = entry.at("to");
    entry.emplace("do", "tap To" + to);
    return {ReadMove(entry), to};
}

void ReadInto(Chart& chart, const json& file) {
    const json ways = file.value("ways", json::object());
    for (const auto& [room, list] : ways.items()) {
        for (const json& way : list) chart.ways.emplace(room, ReadWay(way));
    }
    for (const json& step : file.at("steps")) {
        chart.steps.push_back(
            {ReadMove(step), ListOf(step.at("done")), step.value("in", ""), step.value("last", false)});
    }
}

}  // namespace

Chart Chart::Load(int chapter) {
    namespace fs = std::filesystem;
    Chart chart;
    const fs::directory_iterator folder(Testing::SourceFolder() + "/tests/playthrough/charts");
    for (const fs::path& path : std::set<fs::path>(folder, {})) {
        if (!path.filename().string().starts_with("ch" + std::to_string(chapter))) continue;
        try {
            ReadInto(chart, json::parse(Engine::ReadWholeFile(path).value_or(""), nullptr, true, true));
        } catch (const json::exception& error) {
            throw Testing::Failure(path.filename().string() + ": " + error.what());
        }
    }
    return chart;
}

}  // namespace Playthrough
