// Chapter 8's talk in the nursery doorway: every way through it ends on one of its two closing paragraphs, the clues
// alone win it, and only a perfect talk, the clues with the best open answers, reaches the 100 that the good ending
// needs.

#include <gtest/gtest.h>

#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

bool CostsGround(const ChatAnswer& answer) {
    return answer.scoreChange.value_or(0) < 0;
}

// Comfort at a clue's question costs the win and so the good ending; the clue ways end on D8_020 and the comfort ways
// on D8_038. Both closing paragraphs are reached below 100, so that either can lead to the bad ending, and D8_020 at
// 100 too.
TEST(Chapter8Negotiation, TheCluesWinItAndOnlyAPerfectTalkReachesTheGoodEnding) {
    GameHarness game;
    game.Boot();
    std::map<std::string, std::set<bool>> perfect;
    for (const NegotiationWay& way : CheckedWaysThrough("D8_006", {"D8_020", "D8_038"})) {
        SCOPED_TRACE("to " + way.end + " at " + std::to_string(way.score));
        const bool comforts = way.Takes(CostsGround);
        EXPECT_EQ(way.end, comforts ? "D8_038" : "D8_020");
        if (comforts || !way.Takes(IsClueAnswer)) {
            EXPECT_LT(way.score, 80);
        }
        if (way.score == 100) {
            EXPECT_TRUE(way.takesEveryClue && !comforts);
        }
        perfect[way.end].insert(way.score == 100);
    }
    EXPECT_EQ(perfect["D8_020"], (std::set<bool>{false, true}));
    EXPECT_EQ(perfect["D8_038"], (std::set<bool>{false}));
}

}  // namespace
}  // namespace Hollowmere
