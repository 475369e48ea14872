// Nothing that is meant to be touched lies where the game's own controls cover the stage.

#include "tests/content_check/touch.h"

#include <optional>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/operation_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/framework/scenes/overturn_base.h"

namespace ContentCheck {

using namespace Engine;
using namespace Hollowmere;

namespace {

// In canvas units from the stage's edges: the HUD's column on the left, the bag's on the right, the message bar on top.
constexpr float kHudWidth = 100, kBagWidth = 100, kBarHeight = 70;
constexpr Rect kStage{{-568, -320}, {568, 320}};

/// What a player taps to do something: a hotspot, or a button such as a door. Remarks only talk.
bool IsTarget(const Node& node) {
    return !node.Get<OverturnBase>() && (node.Get<OperationBase>() || node.Get<Button>());
}

/// In the node's own space, as the ray-cast sees it: the graphic's rectangle, or a bare node's own.
std::optional<Rect> TouchAreaOf(const Node& node) {
    if (const Graphic* graphic = node.Get<Graphic>()) {
        return graphic->TakesTouches() ? std::optional(graphic->TouchRect()) : std::nullopt;
    }
    const Rect rect = node.LocalRect();
    return HasPointerHandler(&node) && !rect.IsEmpty() ? std::optional(rect) : std::nullopt;
}

void CollectNodes(const Node& node, std::vector<const Node*>& all) {
    all.push_back(&node);
    for (const Node* child : node.Children()) CollectNodes(*child, all);
}

bool IsUsable(const Node& node, bool isTurned) {
    const OperationBase* hotspot = node.Get<OperationBase>();
    if (!hotspot || hotspot->m_OpenType == OpenType::OpenTypeNone) return true;
    return (hotspot->m_OpenType == OpenType::OpenTypeHandstand) == isTurned;
}

/// The bars that cover some of the rectangle, or nothing. In a room that scrolls, each end of it can be brought to the
/// middle.
std::string CoverOf(const Rect& area, const Node& node) {
    Rect frame = kStage;
    if (const ScrollView* scroll = node.GetInParents<ScrollView>(); scroll && scroll->Content()) {
        const Rect content = scroll->Content()->CanvasBounds();
        frame.min.x = std::min(frame.min.x, content.min.x);
        frame.max.x = std::max(frame.max.x, content.max.x);
    }
    std::vector<std::string> bars;
    if (area.min.x < frame.min.x + kHudWidth) bars.emplace_back("the HUD");
    if (area.max.x > frame.max.x - kBagWidth) bars.emplace_back("the bag");
    if (area.max.y > frame.max.y - kBarHeight) bars.emplace_back("the message bar");
    return Join(bars, " and ");
}

bool Within(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// The close-up that a node stands in, or nothing for the room itself: a close-up and its room are never tapped
/// together.
const Node* CloseUpOf(const Node& node) {
    for (const Node* up = &node; up; up = up->Parent())
        if (up->Get<PopBase>()) return up;
    return nullptr;
}

bool IsBelow(const Node& node, const Node& above) {
    for (const Node* up = node.Parent(); up; up = up->Parent())
        if (up == &above) return true;
    return false;
}

std::string PathBelow(const Node& node, const Node& room) {
    std::string path = node.Name();
    for (const Node* up = node.Parent(); up && up != &room; up = up->Parent()) path = up->Name() + "/" + path;
    return room.Name() + "/" + path;
}

}  // namespace

std::vector<std::string> CoveredTouchAreas(const MPanelBase& room) {
    std::vector<std::string> problems;
    const Node* top = room.GetNode();
    const auto check = [&](bool isTurned) {
        std::vector<const Node*> nodes;
        CollectNodes(*top, nodes);
        for (const Node* target : nodes) {
            const Node& node = *target;
            const std::optional<Rect> touched = IsTarget(node) ? TouchAreaOf(node) : std::nullopt;
            if (!touched || !IsUsable(node, isTurned)) continue;
            const Rect area = node.ToCanvas().Bounds(*touched);
            const std::string cover = CoverOf(area, node);
            if (cover.empty()) continue;
            // Said in the drawing's units: from the top left corner, y down.
            problems.push_back(fmt::format(
                "{}: its touch area ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies partly under {}{}", PathBelow(node, *top),
                area.min.x - kStage.min.x, kStage.max.y - area.max.y, area.max.x - kStage.min.x,
                kStage.max.y - area.min.y, cover, isTurned ? " when the room is turned over" : ""));
        }
    };
    check(false);
    if (const OverturnBase* turner = room.m_OverturnBase; turner && turner->m_BgImage) {
        Node* picture = turner->m_BgImage->GetNode();
        const Vec2 scale = picture->Scale();
        picture->SetScale({scale.x, -scale.y});
        check(true);
        picture->SetScale(scale);
    }
    return problems;
}

std::vector<std::string> HiddenTargets(const MPanelBase& room) {
    std::vector<std::string> problems;
    const Node* top = room.GetNode();
    std::vector<const Node*> nodes;
    CollectNodes(*top, nodes);
    // Whether the room itself is shown yet does not matter: what in it is hidden at first does.
    const auto areaOf = [top](const Node& node) -> std::optional<Rect> {
        for (const Node* up = &node; up && up != top; up = up->Parent())
            if (!up->IsActive()) return std::nullopt;
        const std::optional<Rect> touched = TouchAreaOf(node);
        return touched ? std::optional(node.ToCanvas().Bounds(*touched)) : std::nullopt;
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& target = *nodes[i];
        if (!IsTarget(target) || !IsUsable(target, false)) continue;
        const std::optional<Rect> area = areaOf(target);
        if (!area) continue;
        const Vec2 middle = (area->min + area->max) * 0.5f;
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            const Node& above = *nodes[j];
            if (IsBelow(above, target) || CloseUpOf(above) != CloseUpOf(target)) continue;
            const std::optional<Rect> cover = areaOf(above);
            // Something that reaches past the target hides it until it is opened, taken or moved away; something
            // that lies within it, a note on a screen, takes the taps that a player means for the thing.
            if (!cover || !cover->Contains(middle) || !Within(*cover, *area)) continue;
            // Something that takes taps on its drawn pixels alone, a clock's hand, hides only where it is drawn.
            if (const Graphic* drawn = above.Get<Graphic>(); drawn && !drawn->IsHit(above.CanvasToLocal(middle)))
                continue;
            problems.push_back(fmt::format("{}: its middle lies under {}, which takes the tap", PathBelow(target, *top),
                                           PathBelow(above, *top)));
            break;
        }
    }
    return problems;
}

}  // namespace ContentCheck
