#pragma once

#include "tests/support/game_harness.h"

namespace Testing {

/// Starts the game as a player who is past the tutorials, on that day of that chapter, and walks into the clinic.
void EnterClinic(GameHarness& game, int day, int chapter);

}  // namespace Testing
