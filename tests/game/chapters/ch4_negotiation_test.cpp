// Chapter 4's talk by the stove: every way through it ends on one of the two paragraphs that lead to a verdict, and
// the verdict is won exactly by the ways that reach 80.

#include <gtest/gtest.h>

#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The clues win it whatever the first and last answers; without a clue it is lost, and comfort loses it at any
// question. Telling her to put the phone down costs ground too, but the apology (D4_048) wins it back.
TEST(Chapter4Negotiation, EveryWayEndsOnAnEndingAndOnlyTheCluesWinIt) {
    GameHarness game;
    game.Boot();
    ExpectOnlyTheCluesWin("D4_047", {"D4_060", "D4_061"}, "D4_048");
}

}  // namespace
}  // namespace Hollowmere
