#pragma once

#include "tests/support/game_harness.h"

namespace Testing {

/// Whether a chat or a negotiation is on the screen.
bool IsTalking(const GameHarness& game);

/// Taps through the dialogue on the screen until it ends or offers answers that can be tapped.
void ReadOn(GameHarness& game);

}  // namespace Testing
