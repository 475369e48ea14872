/*
 * Runs the chapter root: it picks the tune for the room's part, puts the pulleys back, plays the
 * closing talk and its verdict, and saves what the bats and the badge report. Init copies the
 * pulley places that InitPulley later restores, so it has to run before any pulley moves. The talk
 * goes from ShowNegotiation through OnNegotiationReport, which waits for the closing paragraph, to
 * a verdict chat that ends in BackToStart. The other handlers are registered as named operations
 * and act once per call.
 */
#include "game/chapters/ch7/mission7.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/mission_manager.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/lock_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/overturn_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kFirstPartMusic[] = "P7_1";
constexpr char kSecondPartMusic[] = "P7_2";
constexpr char kNegotiation[] = "D7_001";
// The window reports every paragraph that an answer leaves; only the closing one leads to a verdict.
constexpr char kEnding[] = "D7_015";
constexpr char kWonVerdict[] = "D7_016";
constexpr char kLostVerdict[] = "D7_017";
constexpr char kBatsKey[] = "3BatMove";
constexpr char kLurkerKey[] = "TouchC7CLurker";
constexpr char kBadgeKey[] = "GetBadgeNoLurker";

int ChapterScore() {
    return GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
}

}  // namespace

REGISTER_COMPONENT(Mission7);

// The cast also gives null when there is no current chapter or it is another one, so every caller
// has to test the result.
const Mission7* Mission7::Of(const Node& node) {
    if (const Mission7* root = node.GetInParents<Mission7>()) return root;
    return dynamic_cast<const Mission7*>(MissionManager::Instance().m_MissionNow.Get());
}

void Mission7::Describe(Type<Mission7>& type) {
    using Root = Mission7;
    type.Extends<MissionBase>()
        .Field<&Root::_M7ConcealedLockLock>()
        .Field<&Root::m_C7MRSteleLock>()
        .Field<&Root::m_M7MRPasswordLock>()
        .Field<&Root::m_BatItem>()
        .Field<&Root::m_PulleyRect>()
        .Operation("InitPulley", &Root::InitPulley)
        .Operation("ShowNegotiation", &Root::ShowNegotiation)
        .Operation("ChildMove", &Root::ChildMove)
        .Operation("BatMoveOver", &Root::BatMoveOver)
        .Operation("GetBadge", &Root::GetBadge);
}

void Mission7::Check(DataCheck& check) const {
    check.Require(Count(m_PulleyRect) <= kMaxPulleys, "has more than two pulleys");
}

void Mission7::Init(MissionName name) {
    MissionBase::Init(name);
    // Every slot starts at zero, and a null pulley keeps its zero slot, so places and pulleys
    // share one index.
    m_PulleyVector.assign(kMaxPulleys, Vec2{});
    for (int pulley = 0; pulley < std::min(Count(m_PulleyRect), kMaxPulleys); ++pulley) {
        if (m_PulleyRect[pulley]) m_PulleyVector[pulley] = m_PulleyRect[pulley]->AnchoredPosition();
    }
}

void Mission7::Open() {
    MissionBase::Open();
    Stage::Current().PlayBGM(IsInP1Panel() ? kFirstPartMusic : kSecondPartMusic);
}

const char* Mission7::PartMusic(std::string_view panel) const {
    return IsInP1Panel(panel) ? kFirstPartMusic : kSecondPartMusic;
}

const char* Mission7::SecondPartMusic() {
    return kSecondPartMusic;
}

void Mission7::InitPulley() {
    // The root's own delayed call: it ends with the chapter.
    Delay(kPulleyDelay, [this] {
        // Bounded by both lists: the places are empty until Init has run, and then no pulley is
        // touched.
        for (int pulley = 0; pulley < std::min(Count(m_PulleyRect), Count(m_PulleyVector)); ++pulley) {
            Node* rect = m_PulleyRect[pulley];
            if (!rect) continue;
            rect->SetAnchoredPosition(m_PulleyVector[pulley]);
            rect->SetScale(1);
        }
    });
}

void Mission7::ShowNegotiation() {
    Stage::Current().StartNegotiation(
        kNegotiation, [this](const ChatEndItem& end) { OnNegotiationReport(end); }, false);
}

// Called for each reported paragraph, so it returns until the closing one arrives. The score is
// read again at that point: 79 gives the lost verdict, 80 the won one.
void Mission7::OnNegotiationReport(const ChatEndItem& end) {
    LogInfo("GameDataManager.m_SuccessRate{}", ChapterScore());
    if (end.ChatId != kEnding) return;
    Stage::Current().StartChat(
        ChapterScore() < kWinningScore ? kLostVerdict : kWonVerdict, [this] { BackToStart(); }, false);
}

// Does nothing when no room is current or the room has no overturn part.
void Mission7::ChildMove() {
    const MPanelBase* room = MPanelBase::Current();
    if (!room || !room->m_OverturnBase) return;
    room->m_OverturnBase->SetHandstand();
    room->m_OverturnBase->OnClickHandstand();
}

void Mission7::BatMoveOver() {
    // all_of is true for an empty list, so without this a root with no bats would save them as
    // moved.
    if (m_BatItem.empty()) return;
    // A null entry counts as not moved, as does a value of 0, so a single gap in the list keeps
    // the key from being saved.
    if (std::ranges::all_of(m_BatItem, [](const OperationItem* bat) { return bat && bat->Value() != 0; }))
        DataMgr::SaveDo(kBatsKey);
}

// The lurker's key is tested at the moment of the call, so finding the lurker afterwards does not
// take back a saved badge key.
void Mission7::GetBadge() {
    if (!DataMgr::IsDo(kLurkerKey)) DataMgr::SaveDo(kBadgeKey);
}

}  // namespace Hollowmere
