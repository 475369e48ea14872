/*
 * Flattens the active nodes into a list of steps from back to front, then replays that list either
 * into the DrawList or against a point. Flatten goes depth first: a node's own graphics come
 * before its children, whose steps lie between the push and the pop of its clip and mask. What
 * nodes inherit travels down by value, so siblings do not affect each other. The list holds plain
 * pointers into the scene and is built anew for every call, so it must not outlive a change to the
 * tree.
 */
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
    enum class Kind { Graphic, Bare, PushClip, PopClip, PushMask, PopMask };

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
    bool isBare = true;  ///< has no graphic, not even a disabled one
};

/// The component as a visual, or nothing. The walk asks it of every component in every picture, and a class's answer
/// never changes, so it is found out once for each class.
const Visual* AsVisual(const Component* component) {
    // One map for each thread, so no lock is needed. The static_cast below relies on an earlier
    // dynamic_cast having succeeded for the very same class.
    thread_local std::unordered_map<const std::type_info*, bool> isVisual;
    const auto [known, isNew] = isVisual.try_emplace(&typeid(*component), false);
    if (isNew) known->second = dynamic_cast<const Visual*>(component) != nullptr;
    return known->second ? static_cast<const Visual*>(component) : nullptr;
}

// Gathers the node's parts in one pass and updates the state that its own items and its children
// will carry. Where several outlines or masks are enabled, the last one counts.
Parts Inspect(const Node& node, Inherited& state) {
    Parts parts;
    for (const Component* component : node.Components()) {
        const Visual* visual = AsVisual(component);
        if (!visual) continue;
        // Noted before the check for being enabled: a node whose only graphic is disabled yields
        // neither a Graphic nor a Bare item, and so takes no touch itself.
        if (visual->GetRole() == Visual::Role::Graphic) parts.isBare = false;
        if (!visual->IsEnabled()) continue;
        switch (visual->GetRole()) {
            case Visual::Role::Graphic:
                if (parts.graphicCount++ == 0) parts.graphic = static_cast<const Graphic*>(visual);
                break;
            case Visual::Role::Outline: parts.outline = static_cast<const Outline*>(visual); break;
            case Visual::Role::Mask: parts.mask = static_cast<const Mask*>(visual); break;
            case Visual::Role::RectMask: parts.clips = true; break;
            case Visual::Role::Canvas:
                // A canvas replaces the order from above, and one without an order of its own
                // keeps it.
                state.order = static_cast<const Canvas*>(visual)->SortOrder().value_or(state.order);
                break;
            case Visual::Role::Group:
                // Groups multiply: .5 within .5 leaves .25. Touches, once refused, stay refused
                // for all below.
                state.alpha *= static_cast<const CanvasGroup*>(visual)->Alpha();
                state.takesTouches &= static_cast<const CanvasGroup*>(visual)->TakesTouches();
                break;
        }
    }
    return parts;
}

void Flatten(Node* node, Inherited state, std::vector<Item>& items) {
    const Parts parts = Inspect(*node, state);
    // A mask without an enabled graphic has no shape, so it does nothing.
    const bool masks = parts.mask && parts.graphic;
    if (parts.graphicCount > 1) {
        for (const Component* component : node->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component);
            if (graphic && graphic->IsEnabled()) items.push_back({Kind::Graphic, node, state, graphic, parts.outline});
        }
    } else if (parts.graphic) {
        Inherited own = state;
        // The item is kept with no alpha, rather than left out, so that the hidden graphic can
        // still be touched. DrawScene skips it, and the mask's shape is drawn separately.
        if (masks && !parts.mask->ShowsGraphic()) own.alpha = 0;
        items.push_back({Kind::Graphic, node, own, parts.graphic, parts.outline});
    } else if (parts.isBare && !node->Components().empty()) {
        items.push_back({Kind::Bare, node, state});
    }

    // Opened only after the node's own graphics, which are therefore not cut by its own clip or
    // mask. The pops below run in the opposite order to keep the pairs nested.
    if (parts.clips) items.push_back({Kind::PushClip, node, state});
    if (masks) items.push_back({Kind::PushMask, node, state, parts.graphic});
    for (Node* child : node->Children()) {
        if (child->IsActive()) Flatten(child, state, items);
    }
    if (masks) items.push_back({Kind::PopMask, node, state});
    if (parts.clips) items.push_back({Kind::PopClip, node, state});
}

/// Back to front.
std::vector<Item> FlattenScene() {
    constexpr std::size_t kUsualCount = 512;
    std::vector<Item> items;
    items.reserve(kUsualCount);
    Flatten(Node::Root(), {}, items);
    const auto order = [](const Item& item) { return item.state.order; };
    // The sort must be stable: equal orders keep the order of the tree, and a node's push and pop,
    // which carry the same order, stay correctly nested. Mostly equal or rising orders need no
    // sort at all.
    if (!std::ranges::is_sorted(items, {}, order)) std::ranges::stable_sort(items, {}, order);
    return items;
}

/// Nothing for a node that is scaled flat.
std::optional<Vec2> ToLocal(const Node& node, Vec2 point) {
    const Affine& toCanvas = node.ToCanvas();
    // A matrix without area cannot be inverted.
    if (std::abs(toCanvas.Determinant()) < 1e-8f) return std::nullopt;
    return toCanvas.Inverse().Point(point);
}

bool Covers(const Node& node, Vec2 point) {
    const std::optional<Vec2> local = ToLocal(node, point);
    return local && !node.LocalRect().IsEmpty() && node.LocalRect().Contains(*local);
}

bool IsTouched(const Item& item, Vec2 point) {
    // A bare node has no pixels to ask, so its rectangle and a pointer handler decide.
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
    // Once one is shut, every push within it counts too, so that its own pop is the one that
    // brings this back to 0. Outside A with B inside it, the count goes 1, 2, 1, 0. Pushes that
    // contain the point leave it at 0, and so do their pops.
    int shutMasks = 0;  // the first one that the point lies outside, and those open within it
    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::PushClip: shutMasks += shutMasks > 0 || !item.node->CanvasBounds().Contains(point); break;
            case Kind::PushMask: shutMasks += shutMasks > 0 || !Covers(*item.node, point); break;
            case Kind::PopClip:
            case Kind::PopMask: shutMasks -= shutMasks > 0; break;
            case Kind::Graphic:
            case Kind::Bare:
                if (shutMasks > 0 || !item.state.takesTouches || !IsTouched(item, point)) break;
                // A node with several graphics has them next to each other in the list, so
                // comparing with the last hit is enough to enter it once.
                if (hits.empty() || hits.back() != item.node) hits.push_back(item.node);
                break;
        }
    }
    return hits;
}

}  // namespace

void DrawScene(DrawList& list) {
    list.Clear();
    for (const Item& item : FlattenScene()) {
        switch (item.kind) {
            case Kind::Graphic: {
                Color color = item.graphic->GetColor() * item.graphic->Tint();
                color.a *= item.state.alpha;
                // What is fully transparent costs no drawing, though it may still be touched.
                if (color.a > 0) item.graphic->Draw({list, item.node->ToCanvas(), color, item.outline});
                break;
            }
            case Kind::Bare: break;
            case Kind::PushClip: list.PushClip(item.node->CanvasBounds()); break;
            case Kind::PopClip: list.PopClip(); break;
            case Kind::PushMask:
                list.BeginMask();
                // Drawn in plain white, so that neither the graphic's color nor the alpha of its
                // groups weakens the mask.
                item.graphic->Draw({list, item.node->ToCanvas(), kWhite});
                list.EndMask();
                break;
            case Kind::PopMask: list.PopMask(); break;
        }
    }
}

std::vector<Node*> Raycast(Vec2 pixel) {
    std::vector<Node*> hits = Hits(FlattenScene(), pixel);
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Node*> FrontHits(std::span<const Vec2> pixels) {
    // Flattened once for all the pixels. The result has one entry for each pixel, in the same
    // order.
    const std::vector<Item> items = FlattenScene();
    std::vector<Node*> fronts;
    for (const Vec2 pixel : pixels) {
        const std::vector<Node*> hits = Hits(items, pixel);
        fronts.push_back(hits.empty() ? nullptr : hits.back());
    }
    return fronts;
}

}  // namespace Engine
