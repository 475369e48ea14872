/*
 * Offers a button for each room among the chapter's panels and jumps there on a click. Open builds
 * the buttons through CreateBtn and keeps them until the chapter changes, and each button passes
 * its panel's name to Btn_GoPanel.
 */
#include "game/windows/developer/window_map.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {

REGISTER_COMPONENT(Window_Map);

void Window_Map::Describe(Type<Window_Map>& type) {
    type.Extends<WindowBase>().Field<&Window_Map::m_MaskTrans>().Field<&Window_Map::m_Scenes>().Operation(
        "Btn_GoPanel", &Window_Map::Btn_GoPanel);
}

void Window_Map::Init(WindowName name) {
    WindowBase::Init(name);
    m_MaskTrans->SetSize(UIRoot::Instance().m_FullScreenSize);
}

void Window_Map::Open() {
    // The test for an empty map covers the first opening, when NowChapter is 0 and might equal the
    // real chapter.
    if (m_DicBtns.empty() || NowChapter != GameDataManager::NowChapter()) {
        // The map holds the pointers needed to destroy the buttons, so it is cleared afterwards.
        for (const auto& [name, button] : m_DicBtns) Destroy(button);
        m_DicBtns.clear();
        NowChapter = GameDataManager::NowChapter();
        CreateBtn();
    }
    WindowBase::Open();
}

void Window_Map::CreateBtn() {
    for (const auto& entry : MissionManagerEx::Instance().m_PanelDic) {
        const auto* room = dynamic_cast<const MPanelBase*>(entry.object.Get());
        // Panels that are not an MPanelBase get no button.
        if (!room) continue;
        Node* button = Instantiate(AssetBundleManager::GetPrefabs("Btn_Map"), m_Scenes);
        button->Find<Text>("Text")->SetText(room->Name());
        // The name is copied into the handler, which outlives the loop's `entry`.
        button->Get<Button>()->onClick.Add([this, name = entry.name] { Btn_GoPanel(name); });
        m_DicBtns[entry.name] = button;
    }
}

void Window_Map::Btn_GoPanel(const std::string& panName) {
    PanelMgr::Instance().OpenPanelByName(panName);
    PopMgr::Instance().CloseAllPop();
    Close();
}

}  // namespace Hollowmere
