#include "game/chapters/ch5/mission5.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kNegotiation[] = "D5_021";
// The window reports every paragraph that an answer leaves; only these three lead to a verdict.
constexpr std::string_view kEndings[] = {"D5_030", "D5_033", "D5_034"};
constexpr char kWonVerdict[] = "D5_035";
constexpr char kLostVerdict[] = "D5_036";

constexpr std::string_view kSpannerKeys[] = {"UseQNW_5JXLW_Wrench1", "UseQNW_5XXDM_Wrench"};
constexpr char kGrilleRemark[] = "5_311";

}  // namespace

REGISTER_COMPONENT(Mission5);

void Mission5::Describe(Type<Mission5>& type) {
    type.Extends<MissionBase>()
        .Operation("ShowNegotiation", &Mission5::ShowNegotiation)
        .Operation("OnClickOne", &Mission5::OnClickOne);
}

void Mission5::Open() {
    // After the room has opened, so that a fresh chapter, resuming at the school gate, plays part 1's tune.
    MissionBase::Open();
    Stage::Current().PlayBGM(IsInP1Panel() ? "P5_1" : "P5_2");
}

void Mission5::ShowNegotiation() {
    Stage::Current().StartNegotiation(
        kNegotiation, [this](const ChatEndItem& end) { OnNegotiationReport(end); }, false);
}

void Mission5::OnNegotiationReport(const ChatEndItem& end) {
    if (!Has(kEndings, end.ChatId)) return;
    const int score = GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
    Stage::Current().StartChat(
        score < kWinningScore ? kLostVerdict : kWonVerdict, [this] { BackToStart(); }, false);
}

void Mission5::OnClickOne() {
    if (std::ranges::any_of(kSpannerKeys, [](std::string_view key) { return DataMgr::IsDo(key); }))
        Stage::Current().ShowTop(kGrilleRemark);
}

}  // namespace Hollowmere
