// Chapter 7's talk in the memorial room: every way through it ends on its one closing paragraph, and the verdict that
// follows is won exactly by the ways that reach 80.

#include <gtest/gtest.h>

#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The clues win it whatever the first and last answers; without a clue it is lost, and comfort loses it at any
// question. Calling him a liar costs ground too, but the apology (D7_002) wins it back.
TEST(Chapter7Negotiation, EveryWayEndsOnTheClosingParagraphAndOnlyTheCluesWinIt) {
    GameHarness game;
    game.Boot();
    ExpectOnlyTheCluesWin("D7_001", {"D7_015"}, "D7_002");
}

}  // namespace
}  // namespace Hollowmere
