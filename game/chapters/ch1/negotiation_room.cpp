/*
 * Starts the negotiation chat and follows it to a verdict. Control passes through callbacks: the
 * negotiation window reports paragraphs to ShowNegotiation's handler, an ending paragraph leads to
 * ShowVerdict, and the end of the verdict chat sends the mission back to its start.
 */
#include "game/chapters/ch1/negotiation_room.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/framework/mission_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kNegotiation[] = "D1_039";
constexpr std::string_view kEndings[] = {"D1_052", "D1_053", "D1_054"};
constexpr char kLostVerdict[] = "D1_055";
constexpr char kWonVerdict[] = "D1_056";
constexpr int kWinningScore = 80;

}  // namespace

REGISTER_COMPONENT(M1NegotiationRoom);

void M1NegotiationRoom::Describe(Type<M1NegotiationRoom>& type) {
    using Room = M1NegotiationRoom;
    type.Extends<MPanelBase>()
        .Field<&Room::m_AeolianBellsImage>()
        .Field<&Room::m_Misson>()
        .Operation("ShowNegotiation", &Room::ShowNegotiation)
        .Operation("ShowAeolianBells", &Room::ShowAeolianBells);
}

void M1NegotiationRoom::Check(DataCheck& check) const {
    check.Require(m_AeolianBellsImage && m_Misson, "needs the wind bells and the chapter's root");
}

void M1NegotiationRoom::ShowAeolianBells() {
    if (m_AeolianBellsImage) m_AeolianBellsImage->SetActive(true);
}

void M1NegotiationRoom::ShowNegotiation() {
    // Check demands m_Misson, which ShowVerdict's callback later uses without a null test.
    if (HasBadData()) return;
    // The window also reports each paragraph that is left by an answer.
    const auto onParagraphEnd = [this](const ChatEndItem& end) {
        // A paragraph left by an answer has an id outside kEndings and is passed over, so the
        // verdict waits for one of the three endings.
        if (Has(kEndings, end.ChatId)) ShowVerdict();
    };
    Screen().StartNegotiation(kNegotiation, onParagraphEnd, false);
}

void M1NegotiationRoom::ShowVerdict() {
    const int score = GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
    LogInfo("chatitem.GetSuccessRate(){}", score);
    // The limit itself wins: 79 gives kLostVerdict, 80 gives kWonVerdict.
    StartChat(
        score < kWinningScore ? kLostVerdict : kWonVerdict, [this] { m_Misson->BackToStart(); }, false);
}

}  // namespace Hollowmere
