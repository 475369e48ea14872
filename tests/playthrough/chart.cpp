/*
 * Reads a chapter's JSON files into one Chart. Load picks the files by name and hands each to
 * ReadInto, which adds to what earlier files gave. A missing key or a wrong type throws from the
 * JSON library, and Load turns that into a Failure naming the file.
 */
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
    // emplace leaves a "do" that is already there, so "Hall" alone becomes "tap ToHall" while a
    // way with its own actions keeps them.
    entry.emplace("do", "tap To" + to);
    return {ReadMove(entry), to};
}

Argument ReadArgument(const json& entry) {
    Argument argument{.needs = ListOf(entry.at("needs"))};
    const json& answer = entry.at("answer");
    if (answer.is_number_integer()) {
        argument.answer = answer.get<int>();
    } else {
        argument.answer = answer.get<std::string>();
    }
    return argument;
}

void ReadInto(Chart& chart, const json& file) {
    // Held in a variable because items() only refers to it: a temporary would be gone before the
    // loop ran.
    const json ways = file.value("ways", json::object());
    for (const auto& [room, list] : ways.items()) {
        for (const json& way : list) chart.ways.emplace(room, ReadWay(way));
    }
    const json arguments = file.value("answers", json::object());
    for (const auto& [paragraph, entries] : arguments.items()) {
        for (const json& entry : entries.is_array() ? entries : json::array({entries}))
            chart.arguments.emplace(paragraph, ReadArgument(entry));
    }
    for (const json& step : file.value("steps", json::array())) {
        chart.steps.push_back(
            {ReadMove(step), ListOf(step.at("done")), step.value("in", ""), step.value("last", false)});
    }
}

}  // namespace

Chart Chart::Load(int chapter) {
    namespace fs = std::filesystem;
    Chart chart;
    const fs::directory_iterator folder(Testing::SourceFolder() + "/tests/playthrough/charts");
    // A directory is listed in no set order; the set sorts the paths, so steps join up in the same
    // order on each run.
    for (const fs::path& path : std::set<fs::path>(folder, {})) {
        if (!path.filename().string().starts_with("ch" + std::to_string(chapter))) continue;
        try {
            // An unreadable file becomes empty text, which fails to parse and so ends in the
            // Failure below.
            ReadInto(chart, json::parse(Engine::ReadWholeFile(path).value_or(""), nullptr, true, true));
        } catch (const json::exception& error) {
            throw Testing::Failure(path.filename().string() + ": " + error.what());
        }
    }
    return chart;
}

}  // namespace Playthrough
