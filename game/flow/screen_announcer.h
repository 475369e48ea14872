#pragma once

namespace Hollowmere {

/// From now on, what the data layer announces reaches the UI root and the open windows.
void InstallScreenAnnouncer();
/// Tells the player, in the player's language, what went wrong with the saves since the last time. Until the game is
/// running, the announcer keeps that for this call.
void ShowSaveNotices();

}  // namespace Hollowmere
