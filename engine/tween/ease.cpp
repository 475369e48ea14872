/*
 * Turns a share of time into a share of progress. Eased handles the ends and the special curves
 * itself, then derives the in, out and in-out forms of the others from one function in kCurves,
 * found by arithmetic on the enum value.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Each curve is given as its "in" form.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(t) * Quad(t);
}
float Quint(float t) {
    return Quart(t) * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / 0.3f);
}
float Back(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas over u, which falls from 2.75 to 0 as t rises. They peak at 1, 1/4, 1/16 and 1/64
// and meet at 0.
float Bounce(float t) {
    const float u = (1 - t) * 2.75f;
    if (u < 1) return 1 - Quad(u);
    if (u < 2) return 0.25f - Quad(u - 1.5f);
    if (u < 2.5f) return 0.0625f - Quad(u - 2.25f);
    return 0.015625f - Quad(u - 2.625f);
}

/// `Ease` lists them in this order, three forms of each.
constexpr float (*kCurves[])(float) = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

// Gives 0, 1, 0, 1 at t = 0, 1/3, 2/3 and 1.
float ThereBackThere(float t) {
    return 1 - std::abs(std::fmod(t * 3, 2.f) - 1);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The curves alone would miss the ends: Expo(0) is 1/1024, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::Flash: return ThereBackThere(t);
        case Ease::InFlash: return Eased(Ease::InQuad, ThereBackThere(t));
        case Ease::OutFlash: return Eased(Ease::OutQuad, ThereBackThere(t));
        case Ease::InOutFlash: return Eased(Ease::InOutQuad, ThereBackThere(t));
        default: break;
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    // InOutQuad lies 5 after InSine: 5 / 3 = 1 picks Quad and 5 % 3 = 2 the in-out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        // The out form is the in form turned about the centre; in-out joins the two at half size,
        // meeting at 0.5.
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
