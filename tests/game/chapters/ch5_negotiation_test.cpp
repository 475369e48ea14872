// Chapter 5's talk in the music room: every way through it ends on one of the three paragraphs that lead to a verdict,
// and the verdict is won exactly by the ways that reach 80.

#include <gtest/gtest.h>

#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The clues win it whatever the first and last answers; without a clue it is lost, and comfort loses it at any
// question. Telling her to come down costs ground too, but the apology (D5_022) wins it back.
TEST(Chapter5Negotiation, EveryWayEndsOnAnEndingAndOnlyTheCluesWinIt) {
    GameHarness game;
    game.Boot();
    ExpectOnlyTheCluesWin("D5_021", {"D5_030", "D5_033", "D5_034"}, "D5_022");
}

}  // namespace
}  // namespace Hollowmere
