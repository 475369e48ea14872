/*
 * Follows the game from launch through restarts, and checks the window and sound managers on the
 * way. Waiting in the harness moves the host's clock along with the frames, so logo timing and the
 * daily refill can be tested by waiting. Settings written before Restart have to be found again
 * after it.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/launch.h"
#include "game/flow/sound_manager.h"
#include "game/flow/window_manager.h"
#include "game/windows/window_base.h"
#include "platform/desktop/phone/phone.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;

TEST(Boot, HoldsTheLogoUntilItIsOverAndThenOpensTheStartWindow) {
    // The plain harness does not boot anything, so Launch runs the real start-up with its logo.
    // The first look comes 2.3 s in, the second at 2.3 + 1.3 = 3.6 s, when the logo must be gone.
    Harness game;
    Desktop::InstallPhone();
    Launch();
    game.Wait(2.3s);
    EXPECT_EQ(GameManager::Instance().GetStage(), GameManager::Stage::Logo);
    EXPECT_TRUE(game.IsShown("LogoTransition/Logo"));
    EXPECT_EQ(game.TryFind("Window_Start"), nullptr);

    game.Wait(1.3s);
    EXPECT_EQ(GameManager::Instance().GetStage(), GameManager::Stage::Running);
    EXPECT_EQ(game.TryFind("LogoTransition"), nullptr);
}

TEST(Boot, SetsTheDefaultsOnlyOnceAndRefillsTheWheelEachDay) {
    GameHarness game;
    game.Boot();
    EXPECT_EQ(GameDataManager::LuckyCount(), 5);
    // These values differ from the defaults, so a restart that set the defaults again would show.
    GameDataManager::SetIsOpenBgSound(false);
    GameDataManager::SetLuckyCount(1);
    GameDataManager::SetAdCount(3);

    // Ten seconds short of the refresh time, the restart must not refill the wheel. The wait of 10
    // s below then reaches that moment and takes the count from 1 back to 5.
    game.host.SetUnixTime(GameDataManager::AdRefenshTime() - 10);
    game.Restart();
    EXPECT_FALSE(GameDataManager::IsOpenBgSound());
    EXPECT_EQ(GameDataManager::LuckyCount(), 1);

    game.Wait(10s);
    EXPECT_EQ(GameDataManager::LuckyCount(), 5);
    EXPECT_EQ(GameDataManager::AdCount(), 3) << "the partner build resets it only once the cap was reached";
    // A spin after the refill stays spent: the refill happens once when the time is reached, not
    // on each later tick.
    GameDataManager::SetLuckyCount(4);
    game.Wait(2s);
    EXPECT_EQ(GameDataManager::LuckyCount(), 4);
}

TEST(Windows, AreBuiltOnceOnTheirLayerAndDestroyedByTheManager) {
    GameHarness game;
    game.SetTemplate("Window_Pause", R"({"name": "Pause", "WindowBase": {"m_Depth": "Chat"}})");
    game.Boot();
    WindowManager& windows = WindowManager::Instance();

    // The Ref reads as null once its window is destroyed, which the check after CloseWindow
    // depends on.
    const Ref<WindowBase> window = windows.OpenWindow(WindowName::Window_Pause);
    EXPECT_TRUE(game.IsShown("ChatLayer/Pause"));
    // The window's own Close keeps the object, so opening it again gives the same pointer.
    window->Close();
    EXPECT_EQ(windows.OpenWindow(WindowName::Window_Pause), window.Get());

    windows.CloseWindow(WindowName::Window_Pause);
    // The destruction is looked for one step after CloseWindow, not straight after the call.
    game.Step();
    EXPECT_EQ(window.Get(), nullptr);
    EXPECT_EQ(windows.GetWindow(WindowName::Window_Pause), nullptr);

    // The dossier is only ever built as a part of the start window.
    EXPECT_EQ(windows.OpenWindow(WindowName::Window_Dossier), nullptr);
    EXPECT_TRUE(game.HasLogged("Window_Dossier has no template"));
}

TEST(Sound, FollowsTheSwitchesAndDoesNotPileUp) {
    GameHarness game;
    game.PrepareSave("Hollowmere_Setting", {{"SaveInstallTime", "1"}, {"OpenSoundBg", "False"}});
    game.Boot();
    SoundManager& sound = SoundManager::Instance();
    sound.StopEffect();
    // Empties the record of what start-up played, so the list at the end holds only the calls
    // below.
    Global<Mixer>().TakePlayed();

    sound.PlayBGM("LowTone");
    EXPECT_FALSE(sound.m_ASBGM->IsPlaying());
    GameDataManager::SetIsOpenBgSound(true);
    sound.PlayBGM();
    sound.PlayBGM("LowTone");
    // Two sounds come out of all these calls. Music asked for while its switch is off stays
    // silent, and asking twice for the same tune does not start it twice. LowTone as an effect is
    // dropped because HighTone is still sounding, the unknown clip is passed over, and the last
    // HighTone comes after the sound switch went off.
    sound.PlayEffectNoSuccession("HighTone");
    sound.PlayEffectNoSuccession("LowTone");
    sound.PlayEffect("NoSuchClip");
    GameDataManager::SetIsOpenSound(false);
    sound.PlayEffect("HighTone");
    EXPECT_THAT(Global<Mixer>().TakePlayed(), ::testing::ElementsAre("LowTone", "HighTone"));
}

}  // namespace
}  // namespace Hollowmere
