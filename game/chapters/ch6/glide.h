#pragma once

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace Hollowmere {

/// Glides a piece to where another node stands on screen, whatever parents the two have; the target is followed if it
/// moves on the way.
inline Engine::Tween GlideTo(Engine::Node* piece, const Engine::Node* target, float seconds) {
    const Engine::Vec2 from = piece->CanvasPosition();
    return Engine::Tweens::Value(piece, 0, 1, seconds, [piece, target, from](float t) {
        piece->SetCanvasPosition(Engine::Lerp(from, target->CanvasPosition(), t));
    });
}

}  // namespace Hollowmere
