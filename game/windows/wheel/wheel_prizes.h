#pragma once

namespace Hollowmere {

/// A segment of the lucky wheel that can be drawn.
struct WheelPrize {
    int id;
    float rollBelow;  ///< it takes the rolls, out of 100, from the prize before it up to here
    /// The turns of the wheel, in degrees, at which it stops for this prize; the end is left out.
    int firstAngle, endAngle;
    int gold;

    /// For a roll from 0 to 100.
    static const WheelPrize& ForRoll(float roll);
    /// 0 for an id that no prize has.
    static int GoldOf(int id);
    /// From 0 to 359.
    int DrawStopAngle() const;
};

}  // namespace Hollowmere
