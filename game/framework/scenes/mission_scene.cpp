/*
 * Lets scenes be opened and closed through the mission manager, and gives some of them a first
 * visit. The buttons only pass requests on, while `Open` and `Close` switch the node itself. For a
 * `UISceneBase`, the end of the entry dialogue saves "1" and changes its objects, and `Init` makes
 * the same change again on a later load.
 */
#include "game/framework/scenes/mission_scene.h"

#include "engine/scene/type.h"
#include "game/flow/mission_manager.h"
#include "game/framework/conditions.h"

namespace Hollowmere {

REGISTER_COMPONENT(MissionSceneBase);
REGISTER_COMPONENT(UISceneBase);

void MissionSceneBase::Describe(Type<MissionSceneBase>& type) {
    type.Field<&MissionSceneBase::m_IsDrakOpen>()
        .Operation("Btn_Open", Overload<>(&MissionSceneBase::Btn_Open))
        .Operation("Btn_Close", &MissionSceneBase::Btn_Close)
        .Operation("SetActiveTrue", &MissionSceneBase::SetActiveTrue);
}

void MissionSceneBase::Btn_OpenNoAnim(Action action) {
    MissionManager::Instance().OpenMissionSceneNoAnim(this, std::move(action));
}
void MissionSceneBase::Btn_Open(Action action) {
    MissionManager::Instance().OpenMissionScene(this, std::move(action));
}
void MissionSceneBase::Btn_Open() {
    MissionManager::Instance().OpenMissionScene(this);
}
// Closing means opening another scene by name, so the caller must say which one comes next.
void MissionSceneBase::Btn_Close(const std::string& openSceneName) {
    MissionManager::Instance().OpenMissionSceneByName(openSceneName, true);
}

void MissionSceneBase::Open() {
    IsOpen = true;
    SetActive(true);
}

void MissionSceneBase::Close() {
    IsOpen = false;
    SetActive(false);
}

void UISceneBase::Describe(Type<UISceneBase>& type) {
    type.Extends<MissionSceneBase>()
        .Field<&UISceneBase::m_OperationName>()
        .Field<&UISceneBase::m_ObjActiveTrue>()
        .Field<&UISceneBase::m_ObjActiveFalse>()
        .Field<&UISceneBase::m_OpenChatID>();
}

// A scene without a name saves nothing, which keeps unnamed scenes from sharing one empty key.
void UISceneBase::SetValue(std::string_view value) const {
    if (!m_OperationName.empty()) DataMgr::SaveString(m_OperationName, value);
}

void UISceneBase::Init() {
    if (Value() == "1") Complete();
}

void UISceneBase::Open() {
    MissionSceneBase::Open();
    StartEntryChat(*this, m_OpenChatID, [this] { ChatEnd(); });
}

void UISceneBase::Complete() {
    // The second list is applied last, so a node that stands in both ends up inactive.
    for (const auto& [nodes, active] : {std::pair{&m_ObjActiveTrue, true}, std::pair{&m_ObjActiveFalse, false}}) {
        for (Node* node : *nodes) {
            if (node) node->SetActive(active);
        }
    }
}

void UISceneBase::ChatEnd() {
    SetValue("1");
    Complete();
}

}  // namespace Hollowmere
