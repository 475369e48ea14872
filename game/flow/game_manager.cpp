/*
 * Takes the game from its first frame to the start window, then looks after saves, the daily reset
 * and the way between chapters. The real-name flow calls `ShowLogo`, which starts `LoadMain`
 * beside the logo's animation; the routine waits for `isLogoTransComplete`, and the end of the
 * logo's fade calls `StarGame`. `m_Stage` records how far this has come. After that,
 * `StartMission` leads through black into `EnterMission`, and `BackToStart` leads out again.
 */
#include "game/flow/game_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/event_center.h"
#include "core/sdk/platform.h"
#include "core/sdk/time_tools.h"
#include "core/time/spring_festival_end_time.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/host.h"
#include "engine/prefs.h"
#include "engine/scene/instantiate.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "game/data/data_mgr.h"
#include "game/data/file_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/logo_transition.h"
#include "game/flow/mission_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/root_component.h"
#include "game/flow/screen_announcer.h"
#include "game/flow/sdk_init.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/flow/window_manager.h"
#include "game/flow/window_stage.h"
#include "game/windows/hud/window_common.h"
#include "services/maker/real_name/authentication_flow.h"

namespace Hollowmere {
namespace {

struct PartnerBuild {
    // `IsOrlend` answers true until `OnCreate` has set this.
    bool isOn = true;
};

// Throws when the template cannot be used. `LoadData` catches that, so the player sees the same
// alert as for damaged data.
void CreateUIRoot(Node* parent) {
    const SceneRef scene = AssetBundleManager::GetPrefabs("UIRoot");
    const Node* node = scene ? Instantiate(scene, parent) : nullptr;
    UIRoot* root = node ? node->Get<UIRoot>() : nullptr;
    if (!root || root->HasBadData()) throw std::runtime_error("UIRoot: the template is missing or incomplete");
    root->Init();
}

}  // namespace

GameManager& GameManager::Instance() {
    return RootComponent<GameManager>();
}

bool GameManager::IsOrlend() {
    return Global<PartnerBuild>().isOn;
}

// The publisher's hook runs after this, so in practice only Google Play is no partner build.
void GameManager::OnCreate() {
    Global<PartnerBuild>().isOn = !V_SDK::Platform::IsKwz() && !V_SDK::Platform::IsGooglePlay();
    // Before anything is built, so that whatever a window or room asks of the screen while it starts is heard.
    InstallWindowStage();
}

void GameManager::AuthicInit() {
    SDK_Init::Init();
    Authentication_Flow::Init([this] { ShowLogo(); });
}

void GameManager::ShowLogo() {
    // A repeated callback from the real-name flow finds the stage moved on and does nothing, so
    // the loading and the logo are not started twice.
    if (m_Stage != Stage::Services) return;
    m_Stage = Stage::Loading;
    StartRoutine(this, LoadMain());
    LogoTransition::ShowLogo([this] { isLogoTransComplete = true; });
}

// Runs over many frames: it asks for the archives together, then looks once a frame whether they
// are still loading.
Routine GameManager::LoadMain() {
    using enum AssetBundleNames;
    AssetBundleManager::Instance().Init();
    for (const AssetBundleNames archive : {hm_gamedatas, hm_textures, hm_sounds, hm_others, hm_prefabs}) {
        AssetBundleManager::Instance().LoadAssetBundleAsync(archive);
    }
    while (AssetBundleManager::Instance().IsLoadAseetBundle()) co_await Wait::NextFrame();
    // After a failure the routine ends here, with the stage at `Failed` and the logo still in
    // place.
    if (!LoadData()) co_return;

    // Loading and animation may finish in either order. If the logo was first, the flag is already
    // set and the loop below does not wait.
    m_Stage = Stage::Logo;
    while (!isLogoTransComplete) co_await Wait::NextFrame();
    LogoTransition::RemoveLogo([this] { StarGame(); });
    V_SDK::Tools::GetIdfa();
}

// The order counts: `MissionManager::Init` takes its parent node from the `UIRoot`, which must
// therefore exist by then. A `std::runtime_error` from any of these steps ends the start-up with
// an alert.
bool GameManager::LoadData() {
    try {
        GameDataManager::Init();
        CreateUIRoot(GetNode());
        WindowManager::Instance().Init();
        MissionManager::Instance().Init();
        SoundManager::Instance().Init();
        LanguageManager::Instance().Init();
    } catch (const std::runtime_error& error) {
        m_Stage = Stage::Failed;
        LogError("{}", error.what());
        GetHost().ShowAlert("Hollowmere",
                            fmt::format("The game cannot start, because its data is damaged.\n\n{}", error.what()));
        GetHost().Quit();
        return false;
    }
    InstallScreenAnnouncer();
    GetServerTime();
    for (const auto event : {V_SDK::EventCenterName::LoginOut, V_SDK::EventCenterName::SwitchAccount}) {
        V_SDK::EventCenter::AddEvent(this, event, [this] { BackGame(); });
    }
    return true;
}

void GameManager::GetServerTime() {
    SpringFestivalEndTime::GetEndTime();
    // Once the flag is stored, later starts return here, so the defaults below do not overwrite
    // the player's sound settings and lucky count.
    if (GameDataManager::GetSetttingData("SaveInstallTime", false)) return;
    GameDataManager::SaveSetting("InstallTime", std::to_string(V_SDK::Tools::GetNowTimeStamp()));
    GameDataManager::SaveSetting("SaveInstallTime", "1");
    GameDataManager::SetIsOpenSound(true);
    GameDataManager::SetIsOpenBgSound(true);
    GameDataManager::SetLuckyCount(GameDataManager::BaseLuckyCount);
}

void GameManager::StarGame() {
    m_Stage = Stage::Running;
    WindowManager::Instance().OpenWindow(WindowName::Window_Start);
    ShowSaveNotices();
}

double GameManager::SecondsUntilDue() const {
    const bool isBehind = FileManager::PendingWrites() > 0 || Engine::Prefs::IsUnwritten();
    // With the next try due at 105 and the clock at 102 this gives 3; a time already past gives 0,
    // and with nothing left to write no wake-up is asked for.
    return isBehind ? std::max(m_NextSaveRetry - Time::Now(Clock::Real), 0.) : Time::kNeverDue;
}

void GameManager::RetrySaves() {
    constexpr double kRetrySeconds = 5;
    const bool isBehind = FileManager::PendingWrites() > 0 || Engine::Prefs::IsUnwritten();
    if (!isBehind || Time::Now(Clock::Real) < m_NextSaveRetry) return;
    // Set before the attempt, so that a write which keeps failing is tried again after 5 seconds
    // and not in the next frame.
    m_NextSaveRetry = Time::Now(Clock::Real) + kRetrySeconds;
    FileManager::RetryWrites();
    Engine::Prefs::WriteAgain();
}

void GameManager::FunUpdate() {
    RetrySaves();
    // The reset compares the stored time with the current one, so it waits until the settings are
    // loaded and the server's time has arrived.
    if (!GameDataManager::SettingData() || !V_SDK::Tools::IsGetServerTime()) return;
    if (GameDataManager::AdRefenshTime() >= V_SDK::Tools::GetNowTimeStamp()) return;

    // Without a new time stored here, the test above would let the reset run again in the next
    // frame.
    GameDataManager::SetAdRefenshTime(V_SDK::Tools::GetNow24TimeStamp(true));
    // A count above the base is kept; a lower one is raised to it.
    if (GameDataManager::LuckyCount() < GameDataManager::BaseLuckyCount)
        GameDataManager::SetLuckyCount(GameDataManager::BaseLuckyCount);
    if (!IsOrlend()) {
        GameDataManager::SetAdCount(0);
        LogInfo("___广告时间重置___");
    } else if (DataMgr::IsDoSetting("OneAdMaxCount")) {
        GameDataManager::SetAdCount(0);
    }
}

void GameManager::StartMission(int chapter, Action blackAction) {
    StartMission(static_cast<MissionName>(chapter), std::move(blackAction));
}

void GameManager::StartMission(MissionName chapter, Action blackAction) {
    // Tested before the fade, so the current window stays as it is and `blackAction` is not run.
    if (MissionManager::IsStillToCome(static_cast<int>(chapter))) return UIRoot::Instance().ShowTop("Chapter_ToCome");
    UIRoot::Instance().ShowBlack(1, [this, chapter, blackAction = std::move(blackAction)] {
        // Runs before `EnterMission` closes the old windows and builds the chapter.
        Run(blackAction);
        UIRoot::Instance().HideBlack(1);
        EnterMission(chapter);
    });
}

void GameManager::EnterMission(MissionName chapter) {
    UIRoot::Instance().CloseBreakButton();
    UIRoot::Instance().m_Grain.enabled = false;
    WindowManager& windows = WindowManager::Instance();
    // A chapter can be entered from either window, so both are closed if open.
    windows.CloseIfOpen(WindowName::Window_Start);
    windows.CloseIfOpen(WindowName::Window_Dossier);

    // The start window may just have been closed above; `BackToStart` opens it again.
    if (!MissionManager::Instance().OpenMission(chapter)) return BackToStart();
    // With the UI hidden, the chapter runs without HUD and bag.
    if (GameDataManager::IsHideUI()) return;
    windows.OpenWindow(WindowName::Window_Common);
    windows.OpenWindow(WindowName::Window_Bag);
}

void GameManager::BackToStart() {
    WindowManager& windows = WindowManager::Instance();
    // There may be no HUD, as when the chapter failed to open or the UI is hidden.
    if (Window_Common* hud = Window_Common::FindWindow()) {
        hud->HideSkipBtn();
        hud->HideGamesArePlayed();
    }
    // With no chapter open, this still clears the pop-ups.
    MissionManager::Instance().CloseMissionNow();
    windows.CloseIfOpen(WindowName::Window_Common);
    windows.CloseIfOpen(WindowName::Window_Bag);
    PopMgr::Instance().InitScaleAction();
    windows.OpenWindow(WindowName::Window_Start);
}

// At 0.5 the game runs at half pace, and effects and music play at half pitch; 1 is normal.
void GameManager::GameTimeScale(float scale) {
    Time::SetScale(scale);
    SoundManager::Instance().m_ASEffect->SetPitch(scale);
    SoundManager::Instance().m_ASBGM->SetPitch(scale);
}

}  // namespace Hollowmere
