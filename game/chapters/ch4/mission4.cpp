#include "game/chapters/ch4/mission4.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/data/game_data_manager.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kNegotiation[] = "D4_047";
// The window reports every paragraph that an answer leaves; only these two lead to a verdict.
constexpr std::string_view kEndings[] = {"D4_060", "D4_061"};
constexpr char kWonVerdict[] = "D4_062";
constexpr char kLostVerdict[] = "D4_063";

}  // namespace

REGISTER_COMPONENT(Mission4);

void Mission4::Describe(Type<Mission4>& type) {
    type.Extends<MissionBase>().Operation("ShowNegotiation", &Mission4::ShowNegotiation);
}

void Mission4::Open() {
    // After the room has opened, so that a fresh chapter, resuming on its first snowfield, plays part 1's tune.
    MissionBase::Open();
    Stage::Current().PlayBGM(IsInP1Panel() ? "P4_1" : "P4_2");
}

void Mission4::ShowNegotiation() {
    Stage::Current().StartNegotiation(
        kNegotiation, [this](const ChatEndItem& end) { OnNegotiationReport(end); }, false);
}

void Mission4::OnNegotiationReport(const ChatEndItem& end) {
    if (!Has(kEndings, end.ChatId)) return;
    const int score = GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
    Stage::Current().StartChat(
        score < kWinningScore ? kLostVerdict : kWonVerdict, [this] { BackToStart(); }, false);
}

}  // namespace Hollowmere
