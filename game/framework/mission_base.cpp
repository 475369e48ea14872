/*
 * Prepares a chapter's node tree and moves the player in and out of the chapter. `Init` lists the
 * whole tree, then sets up each node and registers its pop-up or panel with the mission manager.
 * `Open` brings the chapter to the front and shows the saved exit panel, and `Close` shuts panels
 * and pop-ups along with it. Changes of chapter go through the game manager by number.
 */
#include "game/framework/mission_base.h"

#include "engine/host.h"
#include "engine/scene/type.h"
#include "game/data/game_data_manager.h"
#include "game/flow/app_const.h"
#include "game/flow/game_manager.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/operation_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kLeaveFadeSeconds = 1;

// Lists a node before its children, so that a parent is set up before what lies below it.
void CollectTree(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (Node* child : node->Children()) CollectTree(child, nodes);
}

// Each pop-up or panel is initialised before its node is switched off. A panel always starts
// inactive, a pop-up only if it asks for that.
void SetUp(Node* node) {
    if (PopBase* pop = node->Get<PopBase>()) {
        pop->Init(Strings{});
        if (pop->m_IsHide) node->SetActive(false);
        MissionManagerEx::Instance().AddPopBaseDic(pop);
    }
    if (PanelBase* panel = node->Get<PanelBase>()) {
        panel->Init();
        node->SetActive(false);
        MissionManagerEx::Instance().AddPanelDic(panel);
    }
    if (OperationBase* operation = node->Get<OperationBase>()) operation->Init();
}

}  // namespace

REGISTER_COMPONENT(MissionBase);

void MissionBase::Describe(Type<MissionBase>& type) {
    type.Field<&MissionBase::m_CloseDestroy>()
        .Field<&MissionBase::m_P1Panel>()
        .Operation("Btn_ClosePanel", &MissionBase::Btn_ClosePanel)
        .Operation("Btn_GoToMission", &MissionBase::Btn_GoToMission)
        .Operation("GoNextMission", &MissionBase::GoNextMission)
        .Operation("BackToStart", &MissionBase::BackToStart)
        .Operation("Btn_Like", &MissionBase::Btn_Like);
}

void MissionBase::Init(MissionName name) {
    m_MissionName = name;
    // Emptied first, so that a second `Init` does not list the nodes twice.
    m_AllChildren.clear();
    CollectTree(GetNode(), m_AllChildren);
    for (Node* node : m_AllChildren) SetUp(node);
}

void MissionBase::Open() {
    GetNode()->MoveToFront();
    SetActive(true);
    GameDataManager::SetLastMission(static_cast<int>(m_MissionName));
    PanelMgr::Instance().OpenPanelByNameNoAnim(DataMgr::ExitPanelName());
    Stage::Current().RestartHintTimer();
}

void MissionBase::Close() {
    SetActive(false);
    PanelMgr::Instance().CloseAllPanel();
    PopMgr::Instance().CloseAllPop();
}

void MissionBase::GoNextMission() {
    Btn_GoToMission(GameDataManager::LastMission() + 1);
}

void MissionBase::Btn_GoToMission(int Missionindex) {
    // `GoNextMission` gets here from the last chapter with `kLastChapter` + 1. The return comes
    // before the save, so the last chapter stays the recorded one.
    if (Missionindex < 0 || Missionindex > kLastChapter) return GameManager::Instance().BackToStart();
    GameDataManager::SetLastMission(Missionindex);
    GameManager::Instance().StartMission(Missionindex);
}

void MissionBase::Btn_ClosePanel() {
    Stage::Current().PlayButtonEffect();
    PanelMgr::Instance().ClosePanel();
}

void MissionBase::BackToStart() {
    // The callback captures nothing of this chapter, so it does not depend on the chapter still
    // existing once the game has gone back to the start.
    Stage::Current().ShowBlack(kLeaveFadeSeconds, [] {
        GameManager::Instance().BackToStart();
        Stage::Current().ShowConsciousness(GameDataManager::LastMission());
        Stage::Current().HideBlack(kLeaveFadeSeconds);
    });
}

void MissionBase::Btn_Like() {
    Stage::Current().PlayButtonEffect();
    GetHost().OpenLink(AppConst::MoreGameUrl());
}

bool MissionBase::IsInP1Panel() const {
    return IsInP1Panel(DataMgr::ExitPanelName());
}

bool MissionBase::IsInP1Panel(std::string_view panelName) const {
    // Missing entries in the list are skipped, and an empty list gives false.
    return std::ranges::any_of(m_P1Panel, [&](const PanelBase* panel) { return panel && panel->Name() == panelName; });
}

}  // namespace Hollowmere
