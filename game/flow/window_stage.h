#pragma once

namespace Hollowmere {

/// From now on, what rooms, close-ups and locks ask of the screen reaches the UI root and the open windows.
void InstallWindowStage();

}  // namespace Hollowmere
