#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

// Drawing and touching walk the scene in one and the same order.

namespace Engine {

class DrawList;
class Node;

/// Replaces the list's content with the picture of the whole scene.
void DrawScene(DrawList& list);

/// Every node that takes a touch at that screen pixel, front to back. That is a node whose graphic takes touches, or
/// one that has a pointer handler and no graphic at all.
std::vector<Node*> Raycast(Vec2 pixel);
/// For each pixel the first of those, or null.
std::vector<Node*> FrontHits(std::span<const Vec2> pixels);

}  // namespace Engine
