#include "engine/ui/scene_walk.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

/// What a node takes over from those above it.
struct Inherited {
    int order = 0;
    float alpha = 1;
    bool takesTouches = true;
};

/// One step of the scene, flattened.
struct Item {
    enum class Kind { Graphic, Bare, PushClip, PopClip, PushMask, PopMask, PushLayer, PopLayer };

    Kind kind;
    Node* node;
    Inherited state;
    const Graphic* graphic = nullptr;
    const Outline* outline = nullptr;
};
using Kind = Item::Kind;

/// The running components of one node that matter to the walk.
struct Parts {
    const Graphic* graphic = nullptr;  ///< the first
    const Outline* outline = nullptr;
    const Mask* mask = nullptr;
    int graphicCount = 0;
    bool clips = false;
    bool isLayer = false;
    bool isBare = true;  ///< has no graphic, not even a disabled one
};

/// The component as a visual, or nothing. The walk asks it of every component in every picture, and a class's answer
/// never changes, so it is found out once for each class.
const Visual* AsVisual(const Component* component) {
    thread_local std::unordered_map<const std::type_info*, bool> isVisual;
    const auto [known, isNew] = isVisual.try_emplace(&typeid(*component), false);
    if (isNew) known->second = dynamic_cast<const Visual*>(component) != nullptr;
    return known->second ? static_cast<const Visual*>(component) : nullptr;
}

Parts Inspect(const Node& node, Inherited& state) {
    Parts parts;
    for (const Component* component : node.Components()) {
        const Visual* visual = AsVisual(component);
        if (!visual) continue;
        if (visual->GetRole() == Visual::Role::Graphic) parts.isBare = false;
        if (!visual->IsEnabled()) continue;
        switch (visual->GetRole()) {
            case Visual::Role::Graphic:
                if (parts.graphicCount++ == 0) parts.graphic = static_cast<const Graphic*>(visual);
                break;
            case Visual::Role::Outline: parts.outline = static_cast<const Outline*>(visual); break;
            case Visual::Role::Mask: parts.mask = static_cast<const Mask*>(visual); break;
            case Visual::Role::RectMask: parts.clips = true; break;
            case Visual::Role::Layer: parts.isLayer = true; break;
            case Visual::Role::Canvas:
                state.order = static_cast<const Canvas*>(visual)->SortOrder().value_or(state.order);
                break;
            case Visual::Role::Group:
                state.alpha *= static_cast<const CanvasGroup*>(visual)->Alpha();
                state.takesTouches &= static_cast<const CanvasGroup*>(visual)->TakesTouches();
                break;
        }
    }
    return parts;
}

void Flatten(Node* node, Inherited state, std::vector<Item>& items) {
    const Parts parts = Inspect(*node, state);
    const bool masks = parts.mask && parts.graphic;
    if (parts.graphicCount > 1) {
        for (const Component* component : node->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component);
            if (graphic && graphic->IsEnabled()) items.push_back({Kind::Graphic, node, state, graphic, parts.outline});
        }
    } else if (parts.graphic) {
        Inherited own = state;
        if (masks && !parts.mask->ShowsGraphic()) own.alpha = 0;
        items.push_back({Kind::Graphic, node, own, parts.graphic, parts.outline});
    } else if (parts.isBare && !node->Components().empty()) {
        items.push_back({Kind::Bare, node, state});
    }

    if (parts.isLayer) items.push_back({Kind::PushLayer, node, state});
    if (parts.clips) items.push_back({Kind::PushClip, node, state});
    if (masks) items.push_back({Kind::PushMask, node, state, parts.graphic});
    for (Node* child : node->Children()) {
        if (child->IsActive()) Flatten(child, state, items);
    }
    if (masks) items.push_back({Kind::PopMask, node, state});
    if (parts.clips) items.push_back({Kind::PopClip, node, state});
    if (parts.isLayer) items.push_back({Kind::PopLayer, node, state});
}

/// Back to front.
std::vector<Item> FlattenScene() {
    constexpr std::size_t kUsualCount = 512;
    std::vector<Item> items;
    items.reserve(kUsualCount);
    Flatten(Node::Root(), {}, items);
    const auto order = [](const Item& item) { return item.state.order; };
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
    return items;
}

/// Where a layer's node would stand at scale 1, unmoved.
Affine PlaceOf(const Node& node) {
    return (node.Parent() ? node.Parent()->ToCanvas() : Affine{}) *
           Affine{.origin = node.LocalPosition() - node.AnchoredPosition()};
}

/// How a layer's node stands against its place, when it is only moved and enlarged from there, so that a picture of
/// it in that place covers the stage wherever it shows.
std::optional<Affine> LayerShift(const Node& node) {
    const Affine shift = node.ToCanvas() * PlaceOf(node).Inverse();
    constexpr float kLeast = 1 - 1e-4f;
    if (shift.x.y != 0 || shift.y.x != 0 || shift.x.x < kLeast || shift.y.y < kLeast) return std::nullopt;
    // Half a unit short of an edge shows the picture's edge drawn out, which no one sees.
    const Rect shown = shift.Bounds(kStageRect);
    constexpr float kSlack = .5f;
    if (shown.min.x > kStageRect.min.x + kSlack || shown.min.y > kStageRect.min.y + kSlack ||
        shown.max.x < kStageRect.max.x - kSlack || shown.max.y < kStageRect.max.y - kSlack)
        return std::nullopt;
    return shift;
}

/// Where the nodes within a layer would stand with the layer in its place, worked out from the layer down exactly as
/// the nodes' own maps are, so that what stands still in the layer comes out the same to the bit in every picture.
class LayerPlaces {
public:
    void Begin(const Node& layer) {
        m_Layer = &layer;
        m_Places.clear();
        m_Places.emplace(&layer, PlaceOf(layer));
    }
    void End() { m_Layer = nullptr; }
    bool IsOpen() const { return m_Layer != nullptr; }
    const Node* Layer() const { return m_Layer; }

    Affine ToCanvas(const Node& node) {
        if (!m_Layer) return node.ToCanvas();
        if (const auto found = m_Places.find(&node); found != m_Places.end()) return found->second;
        // Sorted by their canvases' order, a node may stand outside the layer's items though it lies within.
        if (!node.Parent()) return node.ToCanvas();
        const Affine place = ToCanvas(*node.Parent()) * node.ToParent();
        m_Places.emplace(&node, place);
        return place;
    }
    Rect CanvasBounds(const Node& node) { return ToCanvas(node).Bounds(node.LocalRect()); }

private:
    const Node* m_Layer = nullptr;
    std::unordered_map<const Node*, Affine> m_Places;
};

/// Nothing for a node that is scaled flat.
std::optional<Vec2> ToLocal(const Node& node, Vec2 point) {
    const Affine& toCanvas = node.ToCanvas();
    if (std::abs(toCanvas.Determinant()) < 1e-8f) return std::nullopt;
    return toCanvas.Inverse().Point(point);
}

bool Covers(const Node& node, Vec2 point) {
    const std::optional<Vec2> local = ToLocal(node, point);
    return local && !node.LocalRect().IsEmpty() && node.LocalRect().Contains(*local);
}

bool IsTouched(const Item& item, Vec2 point) {
    if (item.kind == Kind::Bare) return Covers(*item.node, point) && HasPointerHandler(item.node);
    const std::optional<Vec2> local = ToLocal(*item.node, point);
    // The flag is asked before the pixels, which may have to be decoded.
    return local && item.graphic->TouchRect().Contains(*local) && item.graphic->TakesTouches() &&
           item.graphic->IsHit(*local);
}

/// Back to front.
std::vector<Node*> Hits(const std::vector<Item>& items, Vec2 pixel) {
    const Vec2 point = Screen::ToCanvas(pixel);
    std::vector<Node*> hits;
    if (!kStageRect.Contains(point)) return hits;
    int shutMasks = 0;  // the first one that the point lies outside, and those open within it
    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::PushClip: shutMasks += shutMasks > 0 || !item.node->CanvasBounds().Contains(point); break;
            case Kind::PushMask: shutMasks += shutMasks > 0 || !Covers(*item.node, point); break;
            case Kind::PopClip:
            case Kind::PopMask: shutMasks -= shutMasks > 0; break;
            case Kind::PushLayer:
            case Kind::PopLayer: break;
            case Kind::Graphic:
            case Kind::Bare:
                if (shutMasks > 0 || !item.state.takesTouches || !IsTouched(item, point)) break;
                if (hits.empty() || hits.back() != item.node) hits.push_back(item.node);
                break;
        }
    }
    return hits;
}

}  // namespace

void DrawScene(DrawList& list) {
    list.Clear();
    // Within a layer, what is drawn stands as it would in the layer's place.
    LayerPlaces places;
    for (const Item& item : FlattenScene()) {
        switch (item.kind) {
            case Kind::Graphic: {
                Color color = item.graphic->GetColor() * item.graphic->Tint();
                color.a *= item.state.alpha;
                if (color.a > 0) item.graphic->Draw({list, places.ToCanvas(*item.node), color, item.outline});
                break;
            }
            case Kind::Bare: break;
            case Kind::PushClip: list.PushClip(places.CanvasBounds(*item.node)); break;
            case Kind::PopClip: list.PopClip(); break;
            case Kind::PushMask:
                list.BeginMask();
                item.graphic->Draw({list, places.ToCanvas(*item.node), kWhite});
                list.EndMask();
                break;
            case Kind::PopMask: list.PopMask(); break;
            case Kind::PushLayer:
                // Only what is drawn first: a picture of it hides all that lies beneath.
                if (places.IsOpen() || !list.Commands().empty()) break;
                if (const std::optional<Affine> shift = LayerShift(*item.node)) {
                    places.Begin(*item.node);
                    list.BeginLayer(*shift);
                }
                break;
            case Kind::PopLayer:
                if (item.node != places.Layer()) break;
                list.EndLayer();
                places.End();
                break;
        }
    }
}

std::vector<Node*> Raycast(Vec2 pixel) {
    std::vector<Node*> hits = Hits(FlattenScene(), pixel);
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Node*> FrontHits(std::span<const Vec2> pixels) {
    const std::vector<Item> items = FlattenScene();
    std::vector<Node*> fronts;
    for (const Vec2 pixel : pixels) {
        const std::vector<Node*> hits = Hits(items, pixel);
        fronts.push_back(hits.empty() ? nullptr : hits.back());
    }
    return fronts;
}

}  // namespace Engine
