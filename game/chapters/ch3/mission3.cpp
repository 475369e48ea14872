#include "game/chapters/ch3/mission3.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kNegotiation[] = "D3_028";
// The window reports every paragraph that an answer leaves, and these only when they end the negotiation.
constexpr std::string_view kEndings[] = {"D3_037", "D3_040", "D3_049", "D3_050"};
constexpr char kSomethingDoneTip[] = "3_205";
constexpr char kNothingDoneTip[] = "3_215";

}  // namespace

REGISTER_COMPONENT(Mission3);

void Mission3::Describe(Type<Mission3>& type) {
    type.Extends<MissionBase>()
        .Field<&Mission3::m_tipsItems>()
        .Operation("ShowL3Tips", &Mission3::ShowL3Tips)
        .Operation("ShowNegotiation", &Mission3::ShowNegotiation);
}

void Mission3::Open() {
    // Chosen from the saved room before it opens, so a fresh chapter, with none saved yet, begins on part 2's tune.
    Stage::Current().PlayBGM(IsInP1Panel() ? "P3_1" : "P3_2");
    MissionBase::Open();
}

void Mission3::ShowL3Tips() {
    const bool isAnyDone =
        std::ranges::any_of(m_tipsItems, [](const OperationItem* item) { return item && item->Value() == 1; });
    Stage::Current().ShowTop(isAnyDone ? kSomethingDoneTip : kNothingDoneTip);
}

void Mission3::ShowNegotiation() {
    Stage::Current().StartNegotiation(
        kNegotiation, [this](const ChatEndItem& end) { OnNegotiationReport(end); }, false);
}

void Mission3::OnNegotiationReport(const ChatEndItem& end) {
    if (Has(kEndings, end.ChatId)) BackToStart();
}

}  // namespace Hollowmere
