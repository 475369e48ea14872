/*
 * Finds nodes by a path of names and a point where a touch would land on one. `FindNodes` gathers
 * candidates from the whole tree and sorts them by fit. `FindReach` collects the parts of a node
 * that can take touches, samples points on each and asks the raycaster what lies in front there.
 * It gives the first point that works, or else a reason for refusing.
 */
#include "tests/support/node_search.h"

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scene_walk.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr int kSamplesAcross = 15;

struct Match {
    Node* node;
    int skipped;  ///< ancestors between the named ones
};

// Names may have other nodes between them. Levels count as skipped only after the first name has
// matched: for "A/C" in a tree A/B/C, the node C gets 1, for B, however deep A lies.
void CollectMatches(Node* parent, std::span<const std::string> names, bool hasBegun, int skipped,
                    std::vector<Match>& matches) {
    for (Node* child : parent->Children()) {
        if (child->Name() == names.front()) {
            if (names.size() == 1) {
                matches.push_back({child, skipped});
            } else {
                CollectMatches(child, names.subspan(1), true, skipped, matches);
            }
        }
        CollectMatches(child, names, hasBegun, skipped + hasBegun, matches);
    }
}

/// The shown nodes, from `node` down, that would take a touch if nothing were in the way.
void CollectTouchable(Node* node, std::vector<Node*>& touchable) {
    if (!node->IsActive()) return;
    const auto* graphic = node->Get<Graphic>();
    // A node with a graphic is judged by that alone, even if it has a pointer handler.
    if (graphic ? graphic->IsEnabled() && graphic->TakesTouches() : HasPointerHandler(node)) touchable.push_back(node);
    for (Node* child : node->Children()) CollectTouchable(child, touchable);
}

/// Canvas points all over the part of the node that is on the stage, from its centre outward.
std::vector<Vec2> SamplePoints(const Node* node) {
    const auto* graphic = node->Get<Graphic>();
    const Rect bounds =
        node->ToCanvas().Bounds(graphic ? graphic->TouchRect() : node->LocalRect()).Intersection(kStageRect);
    std::vector<Vec2> points;
    if (bounds.IsEmpty()) return points;
    for (int i = 0; i < kSamplesAcross * kSamplesAcross; ++i) {
        // Cells run from -7 to 7 both ways, so points stay within 7/15 of the size from the
        // centre, short of the edges. Index 112 is cell (0, 0), the centre itself, which sorting
        // puts first.
        const Vec2 cell(i % kSamplesAcross - kSamplesAcross / 2, i / kSamplesAcross - kSamplesAcross / 2);
        points.push_back(bounds.Center() + bounds.Size() * cell / float{kSamplesAcross});
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, bounds.Center()); });
    return points;
}

/// Whether a touch on `hit` is one on `target`, and not on a control of its own within it.
bool Reaches(const Node* hit, const Node* target) {
    if (!hit || !hit->IsWithin(target)) return false;
    // A target without a handler, or one that can be dragged, accepts a hit on anything within it.
    // Otherwise the nearest handler at or above the hit must be the target's; the climb ends there
    // at the latest, since the hit lies within it.
    if (!HasPointerHandler(target) || target->Get<DragHandler>()) return true;
    while (!HasPointerHandler(hit)) hit = hit->Parent();
    return hit == target;
}

}  // namespace

std::vector<Node*> FindNodes(std::string_view path) {
    std::vector<Match> matches;
    CollectMatches(Node::Root(), Split(path, '/'), false, 0, matches);
    // Active nodes come before hidden ones, then those with fewer skipped ancestors; ties keep the
    // order of the walk.
    std::ranges::stable_sort(
        matches, {}, [](const Match& match) { return std::pair(!match.node->IsActiveInTree(), match.skipped); });
    std::vector<Node*> nodes;
    for (const Match& match : matches) nodes.push_back(match.node);
    return nodes;
}

Reach FindReach(Node* node) {
    const auto refuse = [&](std::string_view why) { return Reach{{}, fmt::format("\"{}\" {}", node->Path(), why)}; };
    if (node->IsDestroyed()) return refuse("is destroyed");
    if (!node->IsActiveInTree()) return refuse("is hidden");
    std::vector<Node*> touchable;
    CollectTouchable(node, touchable);
    if (touchable.empty()) return refuse("takes no touches");

    const Node* cover = nullptr;
    for (Node* part : touchable) {
        const std::vector<Vec2> points = SamplePoints(part);
        std::vector<Vec2> pixels;
        for (const Vec2 point : points) pixels.push_back(Screen::FromCanvas(point));
        if (pixels.empty()) continue;
        // Tries the centre alone first, which often spares testing all 225 points.
        if (FrontHits({pixels.data(), 1}).front() == node) return {points.front(), {}};

        const std::vector<Node*> hits = FrontHits(pixels);
        // A plain part of the target, such as its caption, does as well as the target itself.
        const auto isPlain = [&](const Node* hit) {
            // `Reaches` must come first, as it turns away a null hit.
            return Reaches(hit, node) && (hit == node || !HasPointerHandler(hit));
        };
        auto found = std::ranges::find_if(hits, isPlain);
        if (found == hits.end())
            found = std::ranges::find_if(hits, [&](const Node* hit) { return Reaches(hit, node); });
        if (found != hits.end()) return {points[found - hits.begin()], {}};

        const std::vector<Node*> stack = Raycast(pixels.front());
        // The part is under its own centre but did not win the touch, so the front of the stack
        // covers it. The first cover found is kept, and reported only if no part can be reached.
        if (!cover && std::ranges::find(stack, part) != stack.end()) cover = stack.front();
    }
    if (cover) return refuse(fmt::format("is covered by \"{}\"", cover->Path()));
    return refuse("is off the stage, masked, without size, or in a group that takes no touches");
}

}  // namespace Testing
