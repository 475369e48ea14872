/*
 * Taps through dialogues until they end or ask for a choice, and works out the best score a talk
 * can still bring. The two BestGain overloads call each other, from an answer to its next
 * paragraph and from there to the open answers.
 */
#include "tests/support/game_talk.h"

#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"

namespace Testing {

using namespace Hollowmere;

bool IsTalking(const GameHarness& game) {
    return game.IsShown("Window_Chat") || game.IsShown("Window_Negotiate");
}

void ReadOn(GameHarness& game) {
    constexpr int kMostTaps = 2000;
    for (int i = 0; i < kMostTaps && IsTalking(game); ++i) {
        const std::string window = game.IsShown("Window_Chat") ? "Window_Chat" : "Window_Negotiate";
        if (!game.CanTap(window + "/Tap")) {
            // Waiting uses up one of the rounds too, so a tap area that stays blocked also ends in
            // the failure below.
            game.Wait(0.1s);
        } else if (game.IsShown(window + "/Answers")) {
            return;
        } else {
            game.Tap(window + "/Tap");
        }
    }
    if (IsTalking(game)) throw Failure("the dialogue does not end");
}

void OpenAndReadOn(GameHarness& game, const Target& opener) {
    game.OpenCloseUp(opener);
    ReadOn(game);
    game.WaitForInput();
}

int BestGain(const ChatAnswer& answer, const AnswerFilter& isOpen, int depth) {
    // An answer that leads to "0" ends the talk and counts 0, whatever its scoreChange.
    return answer.nextId == "0" ? 0 : answer.scoreChange.value_or(0) + BestGain(answer.nextId, isOpen, depth + 1);
}

int BestGain(const std::string& paragraphId, const AnswerFilter& isOpen, int depth) {
    constexpr int kLongestTalk = 24;
    const ChatDataInfo* paragraph = GameDataManager::ConfigChatData().GetChatDataInfoById(paragraphId);
    // The depth limit ends talks that loop back to an earlier paragraph.
    if (!paragraph || depth > kLongestTalk) return 0;
    // A BreakID of two or more characters is a jump, and the paragraph's answers are then ignored.
    if (paragraph->BreakID.size() > 1) return BestGain(paragraph->BreakID, isOpen, depth + 1);
    // Starts empty instead of at 0 so that losses count: open answers worth -3 and -1 give -1.
    std::optional<int> best;
    for (const ChatAnswer& answer : ChatAnswer::Of(*paragraph)) {
        if (isOpen(answer)) best = std::max(best, std::optional(BestGain(answer, isOpen, depth)));
    }
    return best.value_or(0);
}

}  // namespace Testing
