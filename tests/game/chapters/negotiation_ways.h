#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/windows/chat/dialogue_window.h"

namespace Testing {

/// One way through a negotiation: the answers given, the paragraph it ends on, and the score there.
struct NegotiationWay {
    std::vector<Hollowmere::ChatAnswer> answers;
    std::string end;
    int score = 0;
    /// It gave a clue's answer at every paragraph that offered one.
    bool takesEveryClue = true;

    bool Takes(bool (*kind)(const Hollowmere::ChatAnswer&)) const { return std::ranges::any_of(answers, kind); }
};

inline bool IsClueAnswer(const Hollowmere::ChatAnswer& answer) {
    return answer.condition.starts_with("S_");
}

/// Every way through the negotiation that starts at `paragraphId`, following answers and breaks as the window does
/// and counting each answer's change, at most 100. A paragraph missing from the table fails the test.
inline std::vector<NegotiationWay> WaysThrough(const std::string& paragraphId, int score = 30) {
    using namespace Hollowmere;
    std::vector<NegotiationWay> ways;
    const std::function<void(const std::string&, NegotiationWay)> walk = [&](const std::string& id,
                                                                             NegotiationWay way) {
        const ChatDataInfo* paragraph = GameDataManager::ConfigChatData().GetChatDataInfoById(id);
        if (!paragraph) return ADD_FAILURE() << id << " is not in the table";
        const std::vector<ChatAnswer> answers = ChatAnswer::Of(*paragraph);
        const bool offersClue = std::ranges::any_of(answers, IsClueAnswer);
        for (const ChatAnswer& answer : answers) {
            NegotiationWay next = way;
            next.answers.push_back(answer);
            next.score = std::min(100, way.score + answer.scoreChange.value_or(0));
            if (offersClue && !IsClueAnswer(answer)) next.takesEveryClue = false;
            walk(answer.nextId, std::move(next));
        }
        if (!answers.empty()) return;
        if (!paragraph->BreakID.empty()) return walk(paragraph->BreakID, std::move(way));
        way.end = id;
        ways.push_back(std::move(way));
    };
    walk(paragraphId, NegotiationWay{.score = score});
    EXPECT_FALSE(ways.empty()) << paragraphId;
    return ways;
}

/// Every way through the talk at `paragraphId`, checked for what every talk must hold: each ends on one of `endings`,
/// and one that gives a clue's answer wherever a clue is asked for reaches 80, as a player who has found the clues must
/// win. At least one way does so.
inline std::vector<NegotiationWay> CheckedWaysThrough(const std::string& paragraphId,
                                                      const std::vector<std::string>& endings, int score = 30) {
    std::vector<NegotiationWay> ways = WaysThrough(paragraphId, score);
    int cluedWays = 0;
    for (const NegotiationWay& way : ways) {
        SCOPED_TRACE(paragraphId + " to " + way.end + " at " + std::to_string(way.score));
        EXPECT_TRUE(std::ranges::find(endings, way.end) != endings.end()) << "every way ends on an ending";
        if (way.takesEveryClue && way.Takes(IsClueAnswer)) {
            ++cluedWays;
            EXPECT_GE(way.score, 80) << "the clues win it";
        }
    }
    EXPECT_GT(cluedWays, 0) << paragraphId << " asks for no clue";
    return ways;
}

/// Checks a talk that the clues alone win, whatever the first and last answers: every way ends on one of `endings`;
/// none is won with comfort (an answer that costs ground, other than the one that `apology` answers) or without a
/// clue; none passes 90; and each ending is reached both won and lost, as the score alone gives the verdict.
inline void ExpectOnlyTheCluesWin(const std::string& paragraphId, const std::vector<std::string>& endings,
                                  const std::string& apology) {
    std::map<std::string, std::set<bool>> verdicts;
    for (const NegotiationWay& way : CheckedWaysThrough(paragraphId, endings)) {
        SCOPED_TRACE("to " + way.end + " at " + std::to_string(way.score));
        const bool won = way.score >= 80;
        verdicts[way.end].insert(won);
        const bool comforts = std::ranges::any_of(way.answers, [&](const Hollowmere::ChatAnswer& answer) {
            return answer.scoreChange.value_or(0) < 0 && answer.nextId != apology;
        });
        EXPECT_FALSE(won && (comforts || !way.Takes(IsClueAnswer)));
        EXPECT_LE(way.score, 90);
    }
    for (const std::string& ending : endings) EXPECT_EQ(verdicts[ending], (std::set<bool>{false, true})) << ending;
}

}  // namespace Testing
