#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

/// The stage in canvas units: y up, origin at the centre.
inline constexpr Vec2 kStageSize{1136.f, 640.f};
inline constexpr float kCanvasUnitsPerWorldUnit = 100.f;

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.f;
}
constexpr float Degrees(float radians) {
    return radians * 180.f / std::numbers::pi_v<float>;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// The remainder in [0, modulus), also for negative values.
constexpr int Wrap(int value, int modulus) {
    return (value % modulus + modulus) % modulus;
}
/// The same direction as an angle in [0, 360).
float WrapDegrees(float degrees);
/// The shortest turn between two angles, in (-180, 180].
float DeltaDegrees(float from, float to);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
/// Counter-clockwise from the x axis, in degrees.
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}
Vec2 Normalized(Vec2 v);
Vec2 Rotated(Vec2 v, float degrees);

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * .5f, center + size * .5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * .5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    Rect Including(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return Cross(x, y); }
    /// A map that flattens the plane has no inverse; the result then sends every point to the origin.
    Affine Inverse() const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

}  // namespace Engine
