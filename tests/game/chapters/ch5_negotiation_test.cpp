// Chapter 5's talk in the music room: every way through it ends on one of the three paragraphs that lead to a verdict,
// and the verdict is won exactly by the ways that reach 80.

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
// question. Each of the three endings is reached both won and lost, as the score alone gives the verdict.
TEST(Chapter5Negotiation, EveryWayEndsOnAnEndingAndOnlyTheCluesWinIt) {
    GameHarness game;
    game.Boot();
    std::map<std::string, std::set<bool>> verdicts;
    for (const NegotiationWay& way : CheckedWaysThrough("D5_021", {"D5_030", "D5_033", "D5_034"}, kStartScore)) {
        SCOPED_TRACE("to " + way.end + " at " + std::to_string(way.score));
        const bool won = way.score >= 80;
        verdicts[way.end].insert(won);
        // Comfort is what costs ground at a question; telling her to come down is answered by the apology.
        const bool comforts = way.Takes(
            [](const ChatAnswer& answer) { return answer.scoreChange.value_or(0) < 0 && answer.nextId != "D5_022"; });
        EXPECT_FALSE(won && (comforts || !way.Takes(IsClueAnswer)));
        EXPECT_LE(way.score, 90);
    }
    for (const char* ending : {"D5_030", "D5_033", "D5_034"}) {
        EXPECT_EQ(verdicts[ending], (std::set<bool>{false, true})) << ending;
    }
}

}  // namespace
}  // namespace Hollowmere
