/*
 * Turns the JSON of a scene into a tree of blueprints, without making a node. `PlanScene` starts
 * the walk, in which `PlanNodes` and `PlanNode` call each other down the children. Each node works
 * on its own copy of the `Context`, which `Place` changes from the parent's into the node's before
 * the children are planned, so siblings cannot affect each other. A fault that throws costs that
 * node with all below it, while a faulty component is left out alone.
 */
#include "engine/scene/blueprint.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/scene_parts.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

// The root counts as 1, so a node on the 65th level is refused.
constexpr int kMaxDepth = 64;

/// A node's own keys, as written.
struct NodeKeys {
    static void Describe(Type<NodeKeys>& type) {
        type.Field<&NodeKeys::name>()
            .Field<&NodeKeys::tag>()
            .Field<&NodeKeys::active>()
            .Field<&NodeKeys::art>()
            .Field<&NodeKeys::sprite>()
            .Field<&NodeKeys::zone>()
            .Field("pos", &NodeKeys::position)
            .Field<&NodeKeys::offset>()
            .Field<&NodeKeys::size>()
            .Field<&NodeKeys::anchor>()
            .Field<&NodeKeys::pivot>()
            .Field("rot", &NodeKeys::rotation)
            .Field<&NodeKeys::tilt>()
            .Field<&NodeKeys::scale>()
            .Field("template", &NodeKeys::templateName)
            .Field(
                "stretch", +[](NodeKeys& keys, const SceneValue& value) {
                    // "x" gives {1, 0}, `true` gives {1, 1} and `false` gives {0, 0}; `Place`
                    // multiplies by these to switch each axis.
                    const std::string axes = value.IsText() ? value.AsText() : value.AsBool() ? "xy" : "";
                    keys.stretch = {axes.find('x') != axes.npos, axes.find('y') != axes.npos};
                });
    }

    std::string name, tag, art, sprite, zone, templateName;
    bool active = true;
    std::optional<Vec2> position, size, pivot;
    Vec2 offset{0}, anchor{.5f}, stretch{0}, tilt{0}, scale{1};
    float rotation = 0;
};

/// What a node's children need to know of it.
struct Context {
    std::string file;
    std::string path;
    std::string drawing;
    Vec2 centerInDrawing{0};
    Vec2 size = kStageSize;
    int depth = 0;
};

bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

// "rooms/hall.json" gives "hall". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0,
// so nothing is cut off the front.
std::string_view Stem(std::string_view file) {
    file.remove_prefix(file.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

/// Gives the node its pose, and turns `context` from its parent's into its own.
void Place(const NodeKeys& keys, Context& context, Pose& pose) {
    const Vec2 parentSize = context.size;
    if (!keys.art.empty() && Stem(keys.art) != context.drawing) {
        context.drawing = Stem(keys.art);
        context.centerInDrawing = Vec2(0);
    }
    const std::string& shapeName = keys.zone.empty() ? keys.sprite : keys.zone;
    const SpriteRef shape = shapeName.empty() ? nullptr : RequireSprite(context.drawing, shapeName);
    // `RequireSprite` may have found the sprite outside this drawing, and then its `place` says
    // nothing about where this node belongs.
    const bool isDrawnHere = shape && shape->name.starts_with(context.drawing + "/");

    const Vec2 naturalSize = shape ? shape->size : keys.art.empty() ? Vec2(0) : kStageSize;
    // On a stretched axis the size is what is added to the parent's, so it defaults to 0. In a
    // parent 1000 wide, a given size of -40 makes the node 960 wide.
    pose.size = keys.size.value_or(naturalSize * (1.f - keys.stretch));
    pose.anchorMin = keys.anchor * (1.f - keys.stretch);
    pose.anchorMax = pose.anchorMin + keys.stretch;
    pose.pivot = keys.pivot.value_or(shape ? shape->pivot : Vec2(.5f));
    pose.rotation = keys.rotation;
    pose.tilt = keys.tilt;
    pose.scale = keys.scale;

    context.size = pose.size + parentSize * keys.stretch;
    const Vec2 anchorFromCenter = parentSize * (pose.anchorMin + keys.stretch * pose.pivot - .5f);
    const Vec2 pivotFromCenter = context.size * (pose.pivot - .5f);
    // Goes from the sprite's centre to its pivot, measured from the anchor. On one axis, with a
    // place of 300, the parent's centre at 100, a size of 80, and pivot and anchor both 0 in a
    // parent 1000 wide: 300 - 100 - 40 + 500 = 660. A stretched axis gets 0.
    const Vec2 drawnPosition =
        isDrawnHere
            ? (shape->place - context.centerInDrawing + pivotFromCenter - anchorFromCenter) * (1.f - keys.stretch)
            : Vec2(0);
    const Vec2 position = keys.position.value_or(drawnPosition);
    pose.position = position + keys.offset;

    // Children keep their drawn place on a drawn parent wherever it is put, and move with a grid's cell.
    if (isDrawnHere) {
        context.centerInDrawing = shape->place;
    } else if (keys.art.empty()) {
        // `offset` is not counted here, so drawn children shift along with it. With anchors and
        // pivots centred, a `pos` of 50 moves the centre from 0 to 50, and a child drawn at 70
        // gets the position 20.
        context.centerInDrawing += anchorFromCenter + position - pivotFromCenter;
    } else {
        context.centerInDrawing = Vec2(0);
    }
}

void AddComponents(Json& node, const NodeKeys& keys, const Context& context, Blueprint& plan) {
    const auto add = [&](std::string_view key, Json& fields) {
        // What follows `#` only keeps the keys apart: "Image#2" is another `Image` on the same
        // node.
        const ComponentClass* type = ComponentClass::Find(key.substr(0, key.find('#')));
        if (!type) return LogError("{}: {}: unknown component '{}'", context.file, context.path, key);
        if (!fields.is_object()) return LogError("{}: {}: {}: expected a record", context.file, context.path, key);
        plan.components.push_back({type, std::make_shared<const Json>(std::move(fields))});
    };
    // The `sprite` key stands for an `Image` component. Fields under the node's own `Image` win
    // over it, and that key is erased so that the loop below does not add it again.
    if (!keys.sprite.empty()) {
        Json image{{"sprite", keys.sprite}};
        image.merge_patch(node.value("Image", Json::object()));
        node.erase("Image");
        add("Image", image);
    }
    for (auto& [key, fields] : node.get_ref<Json::object_t&>()) {
        if (IsComponentKey(key)) add(key, fields);
    }
}

void PlanNodes(Json node, const Context& parent, std::vector<std::shared_ptr<const Blueprint>>& out);

std::shared_ptr<const Blueprint> PlanNode(Json& node, Context context) {
    if (++context.depth > kMaxDepth) throw SceneError("nested too deep; does a part use itself?");
    if (const std::string part = ExpandUse(node); !part.empty()) context.file = part;
    NodeKeys keys;
    for (const auto& [key, value] : SceneValue(node, nullptr, nullptr, {}).AsRecord()) {
        if (!IsComponentKey(key) && key != "children") TypeOf<NodeKeys>().ReadField(&keys, key, value);
    }

    const auto plan = std::make_shared<Blueprint>();
    // The first of these that is not empty names the node, cut to what follows its last slash: a
    // lone `sprite` of "hall/lamp" gives "lamp".
    for (const std::string& name : {keys.name, keys.templateName, keys.zone, keys.sprite}) {
        if (plan->name.empty()) plan->name = name.substr(name.rfind('/') + 1);
    }
    context.path += (context.path.empty() ? "" : "/") + plan->name;
    Place(keys, context, plan->pose);
    plan->file = context.file;
    plan->drawing = context.drawing;
    plan->tag = keys.tag;
    plan->isActive = keys.active;
    AddComponents(node, keys, context, *plan);
    // Must follow `Place`, which made the context this node's own. A missing `children` key is
    // added here as null, which loops zero times.
    for (Json& child : node["children"]) PlanNodes(std::move(child), context, plan->children);
    return plan;
}

void PlanNodes(Json node, const Context& parent, std::vector<std::shared_ptr<const Blueprint>>& out) {
    const Json name = node.is_object() ? node.value("name", node.value("sprite", Json("?"))) : Json("?");
    try {
        if (!node.contains("grid")) return out.push_back(PlanNode(node, parent));
        // One `try` covers the whole grid: cells planned before a fault stay, and the rest are
        // dropped.
        for (Json& cell : ExpandGrid(node)) out.push_back(PlanNode(cell, parent));
    } catch (const std::exception& error) {
        LogError("{}: {}/{}: {}", parent.file, parent.path, name.is_string() ? name.get<std::string>() : name.dump(),
                 error.what());
    }
}

}  // namespace

SceneRef ParseScene(std::string id, std::string_view text) {
    // A scene may come from a downloaded archive; each level is walked by recursion.
    if (!IsNestedWithin(text)) {
        LogError("{}: a scene nests its values too deeply", id);
        return nullptr;
    }
    try {
        auto root = std::make_shared<const Json>(Json::parse(text, nullptr, true, true));
        if (root->is_object()) return std::make_shared<const SceneData>(SceneData{std::move(id), std::move(root)});
        LogError("{}: a scene is one JSON object", id);
    } catch (const Json::exception& error) {
        LogError("{}: {}", id, error.what());
    }
    return nullptr;
}

std::shared_ptr<const Blueprint> PlanScene(const SceneData& scene) {
    std::vector<std::shared_ptr<const Blueprint>> plans;
    PlanNodes(WithParameters(*scene.root, nullptr), {.file = scene.id}, plans);
    return plans.empty() ? nullptr : plans.front();
}

// A bare name is tried in the drawing first: "lamp" in "hall" looks for "hall/lamp", then for
// "lamp" as it stands. A name with a slash is looked up only as written.
SpriteRef RequireSprite(std::string_view drawing, std::string_view name) {
    SpriteRef sprite;
    if (!drawing.empty() && name.find('/') == name.npos)
        sprite = Assets::FindSprite(fmt::format("{}/{}", drawing, name));
    if (!sprite) sprite = Assets::FindSprite(name);
    if (!sprite) throw SceneError(fmt::format("no sprite '{}'{}{}", name, drawing.empty() ? "" : " in ", drawing));
    return sprite;
}

SceneRef RequireScene(std::string_view id) {
    SceneRef scene = Assets::FindScene(id);
    if (!scene) throw SceneError(fmt::format("no scene or template '{}'", id));
    return scene;
}

}  // namespace Engine
