#include "tests/support/game_talk.h"

namespace Testing {

bool IsTalking(const GameHarness& game) {
    return game.IsShown("Window_Chat") || game.IsShown("Window_Negotiate");
}

void ReadOn(GameHarness& game) {
    constexpr int kMostTaps = 2000;
    for (int i = 0; i < kMostTaps && IsTalking(game); ++i) {
        const std::string window = game.IsShown("Window_Chat") ? "Window_Chat" : "Window_Negotiate";
        if (!game.CanTap(window + "/Tap")) {
            game.Wait(0.1s);
        } else if (game.IsShown(window + "/Answers")) {
            return;
        } else {
            game.Tap(window + "/Tap");
        }
    }
    if (IsTalking(game)) throw Failure("the dialogue does not end");
}

}  // namespace Testing
