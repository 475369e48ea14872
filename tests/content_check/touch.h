#pragma once

#include <string>
#include <vector>

namespace Hollowmere {
class MPanelBase;
}

namespace ContentCheck {

/// The hotspots, pick-ups and doors of a room some of whose touch area lies under the HUD, the bag or the message bar,
/// with the room upright and, if it can be turned, upside down. A room that scrolls is judged over its whole width.
std::vector<std::string> CoveredTouchAreas(const Hollowmere::MPanelBase& room);

/// The hotspots and doors of a room whose middle, where a player taps, lies under something else that takes the tap.
std::vector<std::string> HiddenTargets(const Hollowmere::MPanelBase& room);

}  // namespace ContentCheck
