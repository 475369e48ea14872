#include "game/flow/mission_manager.h"

#include <algorithm>
#include <filesystem>

#include "core/assets/asset_bundle_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/text/glyph_atlas.h"
#include "game/data/content/tip_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/file_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/root_component.h"
#include "game/flow/ui_root.h"
#include "game/framework/mission_base.h"
#include "game/framework/scenes/mission_scene.h"
#include "game/windows/bag/window_bag.h"

namespace Hollowmere {
namespace {

constexpr float kSceneFadeSeconds = 0.7f;
/// A scene opens when the black has mostly lifted.
constexpr float kSceneOpenSeconds = kSceneFadeSeconds * 0.8f;

void ClearPops() {
    PopMgr::Instance().ClearAll();
    BagPopMgr::Instance().ClearAll();
}

}  // namespace

MissionManager& MissionManager::Instance() {
    return RootComponent<MissionManager>();
}

int MissionManager::GetNowChapter() {
    return GameDataManager::CurrentChapter();
}

bool MissionManager::IsStillToCome(int chapter) {
    if (chapter <= 0 || chapter > kLastChapter) return false;
    const std::string path = Assets::PathOf(LoadNowChapterAsset(chapter));
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return true;
    // Rooms of a case may be packed before its root, and the case is there once the root is. The archive is opened
    // on its own, apart from those that the game has loaded.
    return !Assets::ArchiveHolds(path, AssetKind::Scene, "Mission" + std::to_string(chapter));
}

void MissionManager::LoadArchives(int chapter) {
    if (IsStillToCome(chapter)) return;
    AssetBundleManager& archives = AssetBundleManager::Instance();
    // An archive keeps every asset read from it, and each picture of those keeps its copy in the renderer's cache. What
    // an earlier chapter read is let go, so that a chapter holds what a fresh start into it would; one entered again
    // keeps its own. The glyphs of its texts start over too, so that no earlier chapter's pages stay beside them.
    LoadedAssetBundle ignored;
    if (!archives.GetLoadedAssetBundle(LoadNowChapterAsset(chapter), ignored) ||
        !archives.GetLoadedAssetBundle(LoadNowTexturesAsset(chapter), ignored)) {
        archives.UnloadMission();
        Global<GlyphAtlas>().StartOver();
    }
    archives.LoadAssetBundleName(LoadNowChapterAsset(chapter));
    archives.LoadAssetBundleName(LoadNowTexturesAsset(chapter));
}

void MissionManager::Init() {
    m_MissionParent = UIRoot::Instance().m_MissionPanel;
}

MissionName MissionManager::GetNowMissionName() const {
    return m_MissionNow ? m_NowName : MissionName::Mission0;
}

bool MissionManager::OpenMission(MissionName name) {
    if (m_MissionNow) CloseMissionNow();
    ClearAll();
    OpenSaves();

    // The dossier may have unloaded them to show another chapter.
    const int chapter = static_cast<int>(name);
    LoadArchives(chapter);
    if (Window_Bag* bag = Window_Bag::FindWindow()) bag->InitBag();

    const SceneRef scene = AssetBundleManager::Instance().LoadAsset<SceneData>(LoadNowChapterAsset(chapter),
                                                                               fmt::format("Mission{}", chapter));
    const Node* node = scene ? Instantiate(scene, m_MissionParent, &m_Realm) : nullptr;
    MissionBase* root = node ? node->Get<MissionBase>() : nullptr;
    if (!root) {
        LogError("Chapter {} cannot be opened: it has no template with a chapter root", chapter);
        ClearAll();
        return false;
    }
    root->Init(name);
    m_MissionNow = root;
    m_NowName = name;
    root->Open();
    // The chapter's rooms and close-ups are built: the scenes they were built from are kept no longer.
    Assets::ForgetParsedScenes();
    return true;
}

void MissionManager::OpenSaves() {
    LogInfo("GetNowChapter(){}GameDataManager.NowChapter{}", GetNowChapter(), GameDataManager::NowChapter());
    GameDataManager::SetNowChapter(GetNowChapter());
    if (!DataMgr::IsGuide()) {
        // The first tutorial always starts over. The game store keeps its keys and writes them back at its next change.
        GameDataManager::ClearMissionDatas(0);
        FileManager::DeleteFile(GameDataManager::m_GameName);
        TipManager::Instance().DeleteSave();
    }
    GameDataManager::GetMissionDatas();
    GameDataManager::ClearNegotiateData();
}

void MissionManager::CloseMissionNow() {
    // With no chapter open, a running fade or dialogue is the clinic's, which waits for its end.
    if (!m_MissionNow) return ClearPops();
    m_MissionNow->Close();
    ClearAll();
}

void MissionManager::ClearAll() {
    const bool hadChapter = m_MissionNow;
    ClearPops();
    MissionManagerEx::Instance().ClearAll();
    m_MissionNow = nullptr;
    NowOpenScene = nullptr;
    m_Realm.End();
    if (hadChapter) UIRoot::Instance().ResetServices();
}

void MissionManager::ShowScene(MissionSceneBase* scene) {
    if (NowOpenScene) {
        NowOpenScene->Close();
        PanelMgr::Instance().CloseAllPanel();
    }
    scene->SetActiveTrue();
    NowOpenScene = scene;
}

void MissionManager::OpenMissionScene(MissionSceneBase* scene, Action action) {
    if (!scene->m_IsDrakOpen) return OpenMissionSceneNoAnim(scene, std::move(action));
    UIRoot::Instance().ShowBlack(kSceneFadeSeconds, scene->Guard([this, scene, action = std::move(action)] {
        ShowScene(scene);
        UIRoot::Instance().HideBlack(kSceneFadeSeconds);
        scene->Delay(kSceneOpenSeconds, [scene, action] {
            scene->Open();
            Run(action);
        });
    }));
}

void MissionManager::OpenMissionSceneNoAnim(MissionSceneBase* scene, Action action) {
    ShowScene(scene);
    scene->Open();
    Run(action);
}

MissionSceneBase* MissionManager::OpenMissionSceneByName(std::string_view name, bool isAnim) {
    MissionSceneBase* scene = MissionManagerEx::Instance().GetMissionSceneBase(name);
    if (!scene) {
        LogInfo("============当前关卡中没有对应的场景================:{}", name);
    } else if (isAnim) {
        OpenMissionScene(scene);
    } else {
        OpenMissionSceneNoAnim(scene);
    }
    return scene;
}

void MissionManager::CloseMissionScene(MissionSceneBase* scene, Action action) {
    scene->Close();
    Run(action);
}

}  // namespace Hollowmere
