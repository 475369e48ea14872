/*
 * Starts the chapter's music and turns the score of the closing talk into one of two verdicts.
 * ShowNegotiation starts the talk with a callback that logs the score at each report. A report of
 * one of the four closing paragraphs starts the verdict's chat, and BackToStart runs after it.
 */
#include "game/chapters/ch6/mission6.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "game/data/game_data_manager.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kMusic[] = "P6";
constexpr char kNegotiation[] = "D6_025";
// The window reports every paragraph that an answer leaves; only these four lead to a verdict.
constexpr std::string_view kEndings[] = {"D6_044", "D6_045", "D6_053", "D6_054"};
constexpr char kWonVerdict[] = "D6_055";
constexpr char kLostVerdict[] = "D6_056";

// Read from the game data at each call, so the verdict uses the score as it stands at the closing
// report.
int ChapterScore() {
    return GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
}

}  // namespace

REGISTER_COMPONENT(Mission6);

void Mission6::Describe(Type<Mission6>& type) {
    type.Extends<MissionBase>().Operation("ShowNegotiation", &Mission6::ShowNegotiation);
}

void Mission6::Open() {
    MissionBase::Open();
    Stage::Current().PlayBGM(kMusic);
}

void Mission6::ShowNegotiation() {
    Stage::Current().StartNegotiation(
        kNegotiation, [this](const ChatEndItem& end) { OnNegotiationReport(end); }, false);
}

void Mission6::OnNegotiationReport(const ChatEndItem& end) {
    LogInfo("GameDataManager.m_SuccessRate{}", ChapterScore());
    if (!Has(kEndings, end.ChatId)) return;
    // A score of 79 gives the lost verdict, 80 the won one.
    Stage::Current().StartChat(
        ChapterScore() < kWinningScore ? kLostVerdict : kWonVerdict, [this] { BackToStart(); }, false);
}

}  // namespace Hollowmere
