/*
 * Expands the shorthands of scene data into plain JSON before nodes are made from it. "use"
 * fetches a part, fills in its parameters and lays the node's own keys over it; "grid" makes one
 * filled copy of a node per cell. Both rest on the same "$name" replacement, which leaves unknown
 * names in place, so an outer pass can run before an inner one has its values. Input is checked on
 * the way, and a bad count or a part nested too deeply throws `SceneError`.
 */
#include "engine/scene/scene_parts.h"

#include <cctype>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/blueprint.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

constexpr int kMaxPartDepth = 16;
constexpr int kMaxGridCells = 4096;

bool IsNameChar(char c) {
    // The cast matters: a negative char, as in UTF-8 text, is undefined input for isalnum. An
    // underscore is no name character, so "$i_a" reads the name i.
    return std::isalnum(static_cast<unsigned char>(c));
}

/// Replaces "$name" and "${name}". A text that is nothing else becomes the value itself, whatever its type.
/// Unknown names stay, for a grid or part further in.
Json FilledText(std::string_view text, const Json& values) {
    std::string result;
    for (std::size_t at; (at = text.find('$')) != text.npos;) {
        const bool isBraced = text.substr(at).starts_with("${");
        const std::size_t first = at + (isBraced ? 2 : 1);
        const std::size_t last = std::find_if_not(text.begin() + first, text.end(), IsNameChar) - text.begin();
        // The minimum covers a "${name" that reaches the end of the text without its brace.
        const std::size_t end = std::min(last + (isBraced ? 1 : 0), text.size());
        const auto value = values.find(std::string(text.substr(first, last - first)));
        if (value == values.end()) {
            result += text.substr(0, end);
        } else if (result.empty() && at == 0 && end == text.size()) {
            // With i = 3, "$i" becomes the number 3, while "Slot$i" becomes the text "Slot3".
            return *value;
        } else {
            result.append(text.substr(0, at)).append(value->is_string() ? value->get<std::string>() : value->dump());
        }
        // Going on behind the replaced name means that a "$" inside an inserted value isn't filled
        // in by this pass.
        text.remove_prefix(end);
    }
    return result.append(text);
}

Json Filled(const Json& json, const Json& values) {
    if (json.is_string()) return FilledText(json.get_ref<const std::string&>(), values);
    if (json.is_primitive()) return json;
    Json result(json.type());
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (json.is_array()) {
            result.push_back(Filled(*entry, values));
        } else {
            const Json key = FilledText(entry.key(), values);
            // Keys must be texts, so a key "$i" that became the number 3 is written back as "3".
            result[key.is_string() ? key.get<std::string>() : key.dump()] = Filled(*entry, values);
        }
    }
    return result;
}

/// Records merge and null removes. A child overrides the part's child of the same name, or else is added.
void Override(Json& part, const Json& node) {
    for (const auto& [key, value] : node.items()) {
        if (key != "children" || !value.is_array()) {
            // A null for "children" also comes this way and removes all the part's children,
            // whereas a list is matched child by child.
            part.merge_patch(Json::object({{key, value}}));
            continue;
        }
        // Creates a null when the part has no children, which the first push_back turns into a
        // list.
        Json& children = part[key];
        for (const Json& child : value) {
            const auto twin = std::find_if(children.begin(), children.end(), [&](const Json& other) {
                return child.contains("name") && other.contains("name") && other["name"] == child["name"];
            });
            if (twin == children.end()) {
                children.push_back(child);
            } else {
                Override(*twin, child);
            }
        }
    }
}

// Gives null for a missing key, so callers treat "absent" and "null" alike.
Json Take(Json& node, const char* key) {
    Json value = node.value(key, Json());
    node.erase(key);
    return value;
}

SceneValue Plain(const Json& json) {
    return {json, nullptr, nullptr, {}};
}

std::string ExpandUse(Json& node, int depth) {
    if (!node.contains("use")) return {};
    if (depth > kMaxPartDepth) throw SceneError("a part uses itself");
    const SceneRef source = RequireScene(Plain(Take(node, "use")).AsText());
    // Parameters go in before the part's own "use" is expanded, so a part can pass them on through
    // its "with". "use" and "with" have left the node by now, so the override below doesn't bring
    // them back.
    Json part = WithParameters(*source->root, Take(node, "with"));
    part.erase("template");
    ExpandUse(part, depth + 1);
    // Comes last so that the node wins over the part, and the part over the one it uses itself.
    Override(part, node);
    node = std::move(part);
    return source->id;
}

struct Grid {
    static void Describe(Type<Grid>& type) {
        type.Field<&Grid::count>()
            .Field<&Grid::columns>()
            .Field<&Grid::step>()
            .Field<&Grid::from>()
            .Field("as", &Grid::indexName)
            .Field<&Grid::radius>()
            .Field<&Grid::turn>()
            .Field(
                "each", +[](Grid& grid, const SceneValue& value) { grid.each = value.AsList(); });
    }

    int count = 0;
    int columns = 0;
    int from = 0;
    Vec2 step{0};
    float radius = 0;
    std::optional<float> turn;
    std::string indexName = "i";
    std::vector<SceneValue> each;
};

}  // namespace

Json WithParameters(const Json& part, const Json& given) {
    Json values = part.value("params", Json::object());
    if (!given.is_null()) {
        // Given values replace defaults of the same name, and names without a default are added
        // too.
        for (const auto& [name, value] : Plain(given).AsRecord()) values[std::string(name)] = value.Raw();
    }
    Json filled = values.empty() ? part : Filled(part, values);
    filled.erase("params");
    return filled;
}

std::string ExpandUse(Json& node) {
    return ExpandUse(node, 0);
}

std::vector<Json> ExpandGrid(const Json& node) {
    Json cell = node;
    const Json settings = Take(cell, "grid");
    Grid grid;
    Read(Plain(settings), grid);
    if (grid.count == 0) grid.count = static_cast<int>(grid.each.size());
    if (grid.count < 1 || grid.count > kMaxGridCells) throw SceneError("grid: needs a count, or an 'each' list");
    // Without a column count, a step with an x part puts all cells in one row, and one without
    // puts them in a single column.
    if (grid.columns < 1) grid.columns = grid.step.x == 0 ? 1 : grid.count;
    if (const Json name = cell.value("name", Json());
        name.is_string() && name.get<std::string>().find('$') == std::string::npos) {
        // Gives each cell a name of its own: "Slot" becomes "Slot${i}", then "Slot0", "Slot1" and
        // so on. A name with a "$" is left as written.
        cell["name"] = fmt::format("{}${{{}}}", name.get<std::string>(), grid.indexName);
    }

    std::vector<Json> cells;
    for (int i = 0; i < grid.count; ++i) {
        const int row = i / grid.columns, column = i % grid.columns;
        // By default the cells share out a full circle clockwise. Four cells with radius 100 turn
        // by -90 each, so cell 1 stands at (100, 0) from the centre.
        const float angle = grid.turn.value_or(-360.f / grid.count) * i;
        Json values{{grid.indexName, grid.from + i}, {"row", row}, {"column", column}, {"angle", angle}};
        if (i < std::ssize(grid.each)) {
            const Json& given = grid.each[i].Raw();
            // An entry's own members win over names such as "row", but only in the filled text;
            // the offset below still uses the computed row, column and angle. Cells beyond the end
            // of the list get just the computed values.
            values.update(given.is_object() ? given : Json::object({{"value", given}}));
        }
        cells.push_back(Filled(cell, values));
        Vec2 offset{0};
        if (const Json own = Take(cells.back(), "offset"); !own.is_null()) Read(Plain(own), offset);
        // Adds to the cell's own offset, which was filled in first and so may differ by cell. With
        // 3 columns and a step of (10, -20), cell 4 is in row 1, column 1 and moves by (10, -20).
        offset += grid.step * Vec2(column, row) + Rotated({0, grid.radius}, angle);
        cells.back()["offset"] = {offset.x, offset.y};
    }
    return cells;
}

}  // namespace Engine
