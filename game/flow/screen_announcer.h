#pragma once

namespace Hollowmere {

/// From now on, what the data layer announces reaches the UI root and the open windows.
void InstallScreenAnnouncer();

}  // namespace Hollowmere
