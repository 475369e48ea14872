#pragma once

namespace Engine {

// clang-format off
enum class Ease {
    Unset,  ///< eases like `OutQuad`
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// There, back and there again.
    Flash, InFlash, OutFlash, InOutFlash,
    /// Stays at the start until the very end.
    Step,
};
// clang-format on

/// Exactly 0 for `t` <= 0 and exactly 1 for `t` >= 1.
float Eased(Ease ease, float t);

}  // namespace Engine
