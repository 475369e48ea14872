#pragma once

#include "game/windows/chat/dialogue_window.h"
#include "tests/support/game_harness.h"

namespace Testing {

/// Whether a chat or a negotiation is on the screen.
bool IsTalking(const GameHarness& game);

/// Taps through the dialogue on the screen until it ends or offers answers that can be tapped.
void ReadOn(GameHarness& game);

/// Opens a close-up, reads whatever it says first, and waits until the player may go on.
void OpenAndReadOn(GameHarness& game, const Target& opener);

/// Tells which answers of a negotiation may be chosen.
using AnswerFilter = std::function<bool(const Hollowmere::ChatAnswer&)>;

/// The most that the score can gain from this answer on, or from the start of this paragraph. The cap is left aside.
int BestGain(const Hollowmere::ChatAnswer& answer, const AnswerFilter& isOpen, int depth = 0);
int BestGain(const std::string& paragraphId, const AnswerFilter& isOpen, int depth = 0);

}  // namespace Testing
