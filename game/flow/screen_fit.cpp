/*
 * Measures the screen against the canvas and keeps the result in one global Adaptation, which the
 * static getters read. Until ScreenAdapt has run they give the defaults, such as an aspect of 1.
 */
#include "game/flow/screen_fit.h"

#include "core/sdk/log.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

namespace Hollowmere {
namespace {

constexpr float kLongestPadShape = 1.7f;

struct Adaptation {
    ScreenFit fit;
    bool isPad = false;
};

}  // namespace

ScreenFit ScreenFit::Of(Vec2 screenPixels, Vec2 reference) {
    const float aspect = screenPixels.x / screenPixels.y;
    if (aspect < reference.x / reference.y) return {.aspect = aspect, .isNarrow = true, .size = reference};
    // On a 16:9 stage, a 2400 by 1080 screen has an aspect of 2.22 and an excess of 1.25, which
    // enlarges both axes.
    const float excess = aspect / (kStageSize.x / kStageSize.y);
    return {.aspect = aspect, .scale = Vec2(excess), .size = kStageSize * excess};
}

REGISTER_COMPONENT(ScreenAdaptCtrl);

bool ScreenAdaptCtrl::IsPad() {
    return Global<Adaptation>().isPad;
}
float ScreenAdaptCtrl::ScreenAspect() {
    return Global<Adaptation>().fit.aspect;
}
Vec2 ScreenAdaptCtrl::FullScreenScale() {
    return Global<Adaptation>().fit.scale;
}
Vec2 ScreenAdaptCtrl::FullScreenSize() {
    return Global<Adaptation>().fit.size;
}

void ScreenAdaptCtrl::ScreenAdapt() {
    CanvasScaler* scaler = GetNode()->GetOrAdd<CanvasScaler>();
    auto& [fit, isPad] = Global<Adaptation>();
    fit = ScreenFit::Of(Screen::Size(), scaler->ReferenceResolution());
    scaler->SetMatch(fit.isNarrow ? 0 : 1);
    // Long side over short, so turning the screen changes nothing: 4:3 gives 1.33, a pad, and 16:9
    // gives 1.78, none.
    isPad = std::max(fit.aspect, 1 / fit.aspect) <= kLongestPadShape;
    Log::i(fmt::format("适配 is ipad {}", isPad));
}

}  // namespace Hollowmere
