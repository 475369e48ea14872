/*
 * Holds the out-of-line angle, vector, colour, rectangle and affine calculations, all without
 * shared state and with a fixed answer for a zero vector, malformed colour text or a flattening
 * map.
 */
#include "engine/base/math.h"

#include <charconv>
#include <string>

namespace Engine {

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360.f * std::floor(degrees / 360.f);
    // A tiny negative such as -1e-6 rounds to exactly 360 in float, so it is folded to 0 to keep
    // the range half open.
    return wrapped < 360.f ? wrapped : 0.f;
}

float DeltaDegrees(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20.
    return turn > 180.f ? turn - 360.f : turn;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // "#f80" grows to "ff8800", and the next step adds an opaque alpha.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits fit 32 bits exactly; stopping short of the end means a character was not
    // hexadecimal.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    return FromBytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

// Rectangles that lie apart give a min beyond the max, which IsEmpty reports and Overlaps relies
// on.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up each axis's reach: a quarter turn makes a 4 by 2 rectangle 2 by 4.
    return Rect::Around(Point(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                               std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverse axes set above, since Vector reads them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Engine
