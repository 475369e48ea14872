// Chapter 6's talk at the tea table: every way through it ends on one of the four paragraphs that lead to a verdict,
// and the verdict is won exactly by the ways that reach 80.

#include <gtest/gtest.h>

#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The clues win it whatever the first and last answers; without a clue it is lost, and comfort loses it at any
// question. Telling her to open her door costs ground too, but the apology (D6_026) wins it back.
TEST(Chapter6Negotiation, EveryWayEndsOnAnEndingAndOnlyTheCluesWinIt) {
    GameHarness game;
    game.Boot();
    ExpectOnlyTheCluesWin("D6_025", {"D6_044", "D6_045", "D6_053", "D6_054"}, "D6_026");
}

}  // namespace
}  // namespace Hollowmere
