#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// How a canvas of a reference resolution covers a screen.
struct ScreenFit {
    static ScreenFit Of(Vec2 screenPixels, Vec2 reference);

    float aspect = 1;
    bool isNarrow = false;  ///< than the reference, so that the canvas matches the width instead of the height
    Vec2 scale{1};          ///< the screen's excess width, as a factor on both axes
    Vec2 size = kStageSize;
};

/// Fits the canvas on its node to the screen when it starts, and publishes the result.
class ScreenAdaptCtrl : public Component {
public:
    static bool IsPad();
    static float ScreenAspect();
    static Vec2 FullScreenScale();
    static Vec2 FullScreenSize();
    static bool IsNotch() { return ScreenAspect() <= 0.5f; }

    void ScreenAdapt();
    void OnStart() override { ScreenAdapt(); }
};

}  // namespace Hollowmere
