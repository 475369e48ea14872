// Chapter 4's talk by the stove: every way through it ends on one of the two paragraphs that lead to a verdict, and
// the verdict is won exactly by the ways that reach 80.

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// Every talk starts where the negotiation window starts it.
constexpr int kStartScore = 30;

// The clues win it whatever the first and last answers; without a clue it is lost, and comfort loses it at any
// question. Both endings are reached, each both won and lost, as the score alone gives the verdict.
TEST(Chapter4Negotiation, EveryWayEndsOnAnEndingAndOnlyTheCluesWinIt) {
    GameHarness game;
    game.Boot();
    std::map<std::string, std::set<bool>> verdicts;
    for (const NegotiationWay& way : CheckedWaysThrough("D4_047", {"D4_060", "D4_061"}, kStartScore)) {
        SCOPED_TRACE("to " + way.end + " at " + std::to_string(way.score));
        const bool won = way.score >= 80;
        verdicts[way.end].insert(won);
        // Comfort is what costs ground at a question; telling her to put the phone down is answered by the apology.
        const bool comforts = way.Takes(
            [](const ChatAnswer& answer) { return answer.scoreChange.value_or(0) < 0 && answer.nextId != "D4_048"; });
        EXPECT_FALSE(won && (comforts || !way.Takes(IsClueAnswer)));
        EXPECT_LE(way.score, 90);
    }
    EXPECT_EQ(verdicts["D4_060"], (std::set<bool>{false, true}));
    EXPECT_EQ(verdicts["D4_061"], (std::set<bool>{false, true}));
}

}  // namespace
}  // namespace Hollowmere
