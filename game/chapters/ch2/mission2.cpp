/*
 * Picks the music for the part being played, plays a delayed sound and runs the closing
 * negotiation. The stage reports back to `OnNegotiationReport`, which may be called for many
 * paragraphs and leaves for the start only on an ending.
 */
#include "game/chapters/ch2/mission2.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "game/data/game_data_manager.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kNegotiation[] = "D2_028";
// The window reports every paragraph that an answer leaves, and these only when they end the negotiation.
constexpr std::string_view kEndings[] = {"D2_036", "D2_038", "D2_040", "D2_041"};

}  // namespace

REGISTER_COMPONENT(Mission2);

void Mission2::Describe(Type<Mission2>& type) {
    type.Extends<MissionBase>()
        .Operation("DelayedPlaySoundWoodGear", &Mission2::DelayedPlaySoundWoodGear)
        .Operation("ShowNegotiation", &Mission2::ShowNegotiation);
}

void Mission2::Open() {
    MissionBase::Open();
    Stage::Current().PlayBGM(IsInP1Panel() ? "P2_1" : "P2_2");
}

void Mission2::DelayedPlaySoundWoodGear(float times) {
    // The callback captures nothing and asks for the current stage when it fires, so it keeps no
    // pointer to this mission.
    Delay(times, [] { Stage::Current().PlayEffect("WoodGear"); });
}

void Mission2::ShowNegotiation() {
    Stage::Current().StartNegotiation(
        kNegotiation, [this](const ChatEndItem& end) { OnNegotiationReport(end); }, true);
}

void Mission2::OnNegotiationReport(const ChatEndItem& end) {
    // The score is only logged; which paragraph was reached decides whether the chapter ends.
    const int score = GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
    LogInfo("GameDataManager.m_SuccessRate{}", score);
    if (!Has(kEndings, end.ChatId)) return;
    LogInfo("chatitem.GetSuccessRate(){}", score);
    BackToStart();
}

}  // namespace Hollowmere
