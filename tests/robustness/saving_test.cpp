// The saves survive whatever happens to the process or the disk, and the game survives whatever the saves say.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "tests/robustness/soak.h"
#include "tests/support/child_process.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace fs = std::filesystem;

/// Runs `work` in a process of its own, which has the game as it stands.
pid_t Fork(const std::function<int()>& work) {
    // What `work` returns becomes the child's exit status. _exit skips exit handlers and static
    // destructors, so the child does not run the parent's clean-up.
    const pid_t child = fork();
    if (child == 0) _exit(work());
    return child;
}

int StatusOf(pid_t child) {
    // Waits for the child and reaps it. This is the raw wait status, which is 0 just for a normal
    // exit with code 0, so a death by signal also differs from 0.
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(Saving, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
    GameHarness game({.withFixtures = false});
    game.Boot();
    std::mt19937 chance(1);
    for (int kills = SizeOf(8, 500); kills > 0; --kills) {
        const int before = GameDataManager::Gold();
        // The loop has no way out but a signal. The child counts on its own copy of the memory, so
        // the parent learns of the new gold when Restart reads the files.
        const pid_t child = Fork([]() -> int {
            for (;;) {
                GameDataManager::SetGold(GameDataManager::Gold() + 1);
                DataMgr::SaveGameInt("Gold", GameDataManager::Gold());
            }
        });
        // The fixed seed repeats the same delays on each run, from 2000 to 21999 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + chance() % 20000));
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));

        game.Restart();
        ASSERT_EQ(GameManager::Instance().GetStage(), GameManager::Stage::Running);
        ASSERT_THAT(game.Errors(), testing::IsEmpty());
        ASSERT_GE(GameDataManager::Gold(), before);
        // The child stores the gold first and the "Gold" entry second, so a kill in between leaves
        // them one apart, such as 8 and 7.
        ASSERT_THAT(GameDataManager::Gold() - DataMgr::GetGameInt("Gold"), testing::AnyOf(0, 1));
        // Levels the two for the next round. Left at 8 and 7, a child killed just after storing 9
        // would show a difference of 2.
        DataMgr::SaveGameInt("Gold", GameDataManager::Gold());
    }
    // Without this the test would pass even if each child died before its first save.
    EXPECT_GT(GameDataManager::Gold(), 0) << "no child ever got as far as saving";
}

TEST(Saving, AFullDiskOrAReadOnlyFolderIsLoggedAndTheOldSavesStayWhole) {
    const Action fillDisk = [] {
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored,
        // the write fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
    };
    const Action loseRights = [] {
        constexpr uid_t kNobody = 65534;  // the superuser writes to any folder
        // The folder is changed before the user, because the new user would not own it and could
        // not change it.
        fs::permissions(GetHost().GetFolders().saves, fs::perms::owner_write, fs::perm_options::remove);
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    };
    for (const Action& mishap : {fillDisk, loseRights}) {
        GameHarness game({.withFixtures = false});
        game.Boot();
        GameDataManager::SetGold(5);
        // The mishap happens in a child, as the parent still needs its own limits and rights for
        // the next round.
        const pid_t child = Fork([&] {
            mishap();
            GameDataManager::SetGold(6);
            game.Wait(11s);  // the play time is saved twice
            return GameDataManager::Gold() == 6 && !game.Errors().empty() ? 0 : 1;
        });
        EXPECT_EQ(StatusOf(child), 0);
        // The folder's mode is on the disk and outlives the child, so the parent has to restore
        // it.
        fs::permissions(game.host.folders.saves, fs::perms::owner_write, fs::perm_options::add);
        game.Restart();
        EXPECT_EQ(GameDataManager::Gold(), 5);
    }
}

TEST(Saving, TheGameAsPlayersGetItHasItsSavesOnTheDiskBeforeItIsKilled) {
    // mkdtemp writes the final name over the six X's, so it needs a string that can be changed.
    std::string pattern = (fs::temp_directory_path() / "hollowmere-kill-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    const fs::path settings = root / "data/hollowmere/Hollowmere_Setting";
    {
        ChildProcess game({"./hollowmere"}, {.environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                                             "DISPLAY=", "XDG_DATA_HOME=" + (root / "data").string(),
                                                             "XDG_CONFIG_HOME=" + (root / "config").string()}});
        // A first start stores the day it was installed and the draws of the day, one save after another.
        const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        std::optional<std::string> text;
        while (!(text = Engine::ReadWholeFile(settings)) || text->find("LuckyCount") == std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now(), due) << "the game saved nothing while it ran";
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // SIGKILL cannot be caught, so the game gets no chance to save on its way out.
        game.Signal(SIGKILL);
        game.EndsWithin(std::chrono::seconds(10));
    }
    const std::optional<std::string> kept = Engine::ReadWholeFile(settings);
    // The closing braces show that the text was not cut off partway.
    EXPECT_THAT(kept, testing::Optional(testing::AllOf(testing::HasSubstr("SaveInstallTime"),
                                                       testing::HasSubstr("LuckyCount"), testing::EndsWith("}}"))));
    fs::remove_all(root);
}

}  // namespace
}  // namespace Hollowmere
