#pragma once

namespace Hollowmere {

/// Starts the game in the running engine. The rest happens frame by frame: the services' start-up, the logo, the
/// data, and at last the start window.
void Launch();

}  // namespace Hollowmere
