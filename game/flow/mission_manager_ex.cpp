/*
 * Registers the chapter's panels, pop-ups and scenes by name, which is how
 * `MissionManager::OpenMissionSceneByName` finds a scene. `MissionManager::ClearAll` empties the
 * registers when a chapter is torn down.
 */
#include "game/flow/mission_manager_ex.h"

#include "engine/base/log.h"
#include "engine/global.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/framework/scenes/mission_scene.h"

namespace Hollowmere {

MissionManagerEx& MissionManagerEx::Instance() {
    return Global<MissionManagerEx>();
}

void MissionManagerEx::AddPanelDic(PanelBase* panel) {
    m_PanelDic.Set(panel->Name(), panel);
}

void MissionManagerEx::AddPopBaseDic(PopBase* pop) {
    m_PopsDic.Set(pop->Name(), pop);
}

void MissionManagerEx::AddMissionSceneDic(MissionSceneBase* scene) {
    // The first scene of a name keeps its place; a later one is logged and left out.
    if (missionSceneDic.Find(scene->Name())) return LogError("The chapter already has a scene named {}", scene->Name());
    missionSceneDic.Set(scene->Name(), scene);
}

void MissionManagerEx::ClearAll() {
    m_PanelDic.Clear();
    m_PopsDic.Clear();
    missionSceneDic.Clear();
}

}  // namespace Hollowmere
