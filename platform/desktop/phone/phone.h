#pragma once

#include "engine/base/action.h"

namespace Desktop {

/// Makes the desktop answer for the phone's side of the bridge: the publisher's SDK, the device plugin and the other
/// plugins. Call it once on a new engine, before the services start. It needs no window, and sends nothing anywhere.
///
/// `startAgain` is told when the game asks to be restarted, just before it quits.
void InstallPhone(Engine::Action startAgain = {});

}  // namespace Desktop
