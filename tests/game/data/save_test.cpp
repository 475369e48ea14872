/*
 * Checks how progress reaches the disk and comes back: the exact bytes of a save, the forms
 * accepted when reading, and what happens to damaged files and refused writes. Most tests use a
 * GameHarness, placing files in its save folder and then booting or loading a chapter, so the
 * files must be there first. The SaveWriter tests run a real-time engine instead, where
 * FileManager answers reads at once while a separate thread writes. There the text in memory and
 * the bytes on disk can differ for a while, and the tests look at both.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/crypto/encoding.h"
#include "engine/base/files.h"
#include "engine/prefs.h"
#include "game/data/data_mgr.h"
#include "game/data/file_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/save_stores.h"
#include "game/flow/ui_root.h"
#include "tests/support/game_harness.h"
#include "tests/support/test_host.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

// The UTF-8 byte order mark, which stands before the text of a written save. FileManager::ReadFile
// gives the text without it, so only comparisons with raw file bytes need it.
const std::string kMark = "\xEF\xBB\xBF";

// Compares whole files, so order and escaping count too. An empty key is refused and does not even
// create the file.
TEST(SaveStore, WritesExactBytesInInsertionOrder) {
    GameHarness game;
    TemplateData store = TemplateData::Create("Store");
    EXPECT_FALSE(store.SaveData("", "1"));
    EXPECT_EQ(game.ReadSave("Store"), std::nullopt);

    store.SaveData("Z", "1");
    store.SaveData("门", "a\"b");
    // Changing Z keeps its first place ahead of the later key, as the bytes below show.
    store.SaveData("Z", "2");
    EXPECT_EQ(game.ReadSave("Store"), kMark + R"({"data":{"Z":{"Value":"2"},"门":{"Value":"a\"b"}}})");

    // The file is altered behind the store's back to reveal whether a call writes. Saving an
    // unchanged value succeeds without writing, and Clear empties only the memory.
    game.WriteSave("Store", "untouched");
    EXPECT_TRUE(store.SaveData("Z", "2"));
    store.Clear(true);
    EXPECT_EQ(game.ReadSave("Store"), "untouched");
    // Nothing is removed, hence false, but this call does write, and the file then shows the
    // emptied store.
    EXPECT_FALSE(store.RemoveData("Absent", true));
    EXPECT_EQ(game.ReadSave("Store"), kMark + R"({"data":{}})");
}

TEST(SaveStore, BagKeepsRepeatedNamesAndRemovesTheFirst) {
    GameHarness game;
    Save_BagData bag = Save_BagData::Create("Bag");
    for (const char* name : {"A", "B", "A"}) bag.AddBagData(name);
    // Of A, B, A only the first A goes, which leaves B, A. The bag created afresh below proves
    // that the same order is read back from disk.
    bag.RemoveBagData("A");
    EXPECT_EQ(game.ReadSave("Bag"), kMark + R"({"data":["B","A"]})");
    EXPECT_THAT(Save_BagData::Create("Bag").GetBagItems(), ElementsAre("B", "A"));
}

// A save may be plain JSON, JSON after the mark, or Base64 of the JSON. A null at any of the three
// levels gives the caller's default and counts as an absent value, not as damage, so no error may
// be logged.
TEST(SaveStore, ReadsEveryAcceptedForm) {
    const std::string plain = R"({"data":{"K":{"Value":"7"}}})";
    const std::pair<std::string, std::string> cases[] = {
        {plain, "7"},
        {kMark + plain, "7"},
        {Velmora::Crypto::ToBase64(plain), "7"},
        {R"({"data":null})", "none"},
        {R"({"data":{"K":null}})", "none"},
        {R"({"data":{"K":{"Value":null}}})", "none"},
    };
    GameHarness game;
    for (const auto& [bytes, value] : cases) {
        game.WriteSave("Store", bytes);
        EXPECT_EQ(TemplateData::Create("Store").GetData("K", "none"), value) << bytes;
    }
    EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
}

// The name ".damaged" is already taken, so the new copy becomes ".damaged2" and the older one
// keeps its content. The hints save is valid JSON but of the wrong shape, an object in place of a
// list, and is set aside just the same.
TEST(SaveStore, DamagedFilesAreSetAsideAndNeverOverwritten) {
    GameHarness game;
    game.WriteSave("Hollowmere_Setting.damaged", "older damage");
    game.WriteSave("Hollowmere_Setting", R"({"data":{"Gold":{"Val)");
    game.WriteSave("Hollowmere_TipsInfo", R"({"ID":"1_1"})");
    game.Boot();

    EXPECT_EQ(game.ReadSave("Hollowmere_Setting.damaged"), "older damage");
    EXPECT_EQ(game.ReadSave("Hollowmere_Setting.damaged2"), R"({"data":{"Gold":{"Val)");
    EXPECT_EQ(game.ReadSave("Hollowmere_TipsInfo.damaged"), R"({"ID":"1_1"})");
    EXPECT_TRUE(game.HasLogged("Hollowmere_Setting is damaged"));
    EXPECT_EQ(GameDataManager::LuckyCount(), 5);
}

TEST(SaveStore, FailedWriteIsReportedAndCaughtUpLater) {
    GameHarness game;
    TemplateData store = TemplateData::Create("Store");
    const auto obstacle = std::filesystem::path(game.host.folders.saves) / "Store";
    // A directory standing at the store's own path cannot be replaced by a file, so the write
    // fails.
    std::filesystem::create_directories(obstacle);
    EXPECT_FALSE(store.SaveData("A", "1"));

    std::filesystem::remove(obstacle);
    // The store kept A in memory when its write failed. Saving B writes the whole store, which
    // brings A to the disk as well; the store created below reads it from there.
    EXPECT_TRUE(store.SaveData("B", "1"));
    EXPECT_EQ(TemplateData::Create("Store").GetData("A"), "1");
}

/// The saves as the real game writes them: on the writer's own thread, while the frames go on.
struct SaveWriter : testing::Test {
    struct RealTimeHost : TestHost {
        bool IsRealTime() const override { return true; }
    };

    // Reads past FileManager, so it shows what has truly been written, mark included, and nothing
    // if the file is absent.
    std::optional<std::string> OnDisk(std::string_view name) const {
        return Engine::ReadWholeFile(host.folders.saves + "/" + std::string(name));
    }
    /// Frames at about the real pace, until `condition` holds or five seconds have passed.
    bool PlayUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds costs no frame at
        // all. The sleeps alone add up to 300 times 16 ms, or 4.8 seconds.
        for (int frame = 0; frame < 300; ++frame) {
            if (condition()) return true;
            runtime->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

    RealTimeHost host;
    // Declared after the host it is built on, and so destroyed before it. Being optional, it can
    // be reset by a test to end the game while the host and its folders remain.
    std::optional<Engine::Runtime> runtime{std::in_place, host};
};

// Two files are written in turn, faster than the disk need follow. A read must give the newest
// text each time, whichever version the writer has reached.
TEST_F(SaveWriter, TheNewestTextIsReadAtOnceAndOnTheDiskSoonAfter) {
    for (int i = 0; i <= 300; ++i) {
        FileManager::WriteFile("Busy", fmt::format(R"({{"n":{}}})", i));
        FileManager::WriteFile("Other", fmt::format(R"({{"o":{}}})", i));
        ASSERT_EQ(FileManager::ReadFile("Busy"), fmt::format(R"({{"n":{}}})", i));
    }
    // Nothing waits for the writer here: it writes by itself.
    EXPECT_TRUE(PlayUntil(
        [&] { return OnDisk("Busy") == kMark + R"({"n":300})" && OnDisk("Other") == kMark + R"({"o":300})"; }));
    EXPECT_EQ(FileManager::ReadFile("Other"), R"({"o":300})");
}

// The refused text stays pending and the trouble is reported while frames run. B then takes the
// place of A as the pending text, so a single retry after the obstacle is gone puts B on disk.
TEST_F(SaveWriter, ARefusalIsToldInAFrameKeptAndCaughtUp) {
    const fs::path obstacle = fs::path(host.folders.saves) / "Store";
    fs::create_directories(obstacle);
    FileManager::WriteFile("Store", "A");
    EXPECT_TRUE(PlayUntil([] { return FileManager::PendingWrites() == 1; }));
    EXPECT_TRUE(PlayUntil([] { return !FileManager::TakeTroubles().empty(); }));
    EXPECT_FALSE(FileManager::WriteFile("Store", "B")) << "the disk still refuses it";
    EXPECT_EQ(FileManager::ReadFile("Store"), "B");

    fs::remove(obstacle);
    FileManager::RetryWrites();
    EXPECT_TRUE(PlayUntil([] { return FileManager::PendingWrites() == 0; }));
    EXPECT_EQ(OnDisk("Store"), kMark + "B");
    EXPECT_THAT(FileManager::TakeTroubles(), ::testing::IsEmpty()) << "told once a run";
}

// A write handed over before the delete may be waiting or under way when the delete comes. Fifty
// rounds with a longer text give these timings a chance to occur.
TEST_F(SaveWriter, ADeletedSaveIsNotWrittenAgainByALateWrite) {
    for (int i = 0; i < 50; ++i) {
        FileManager::WriteFile("Gone", std::string(20'000, 'x'));
        FileManager::DeleteFile("Gone");
        EXPECT_EQ(FileManager::ReadFile("Gone"), "");
    }
    // Without this wait a late write could bring the file back after the check.
    FileManager::WaitForWrites();
    EXPECT_EQ(OnDisk("Gone"), std::nullopt);
}

// Late has been refused once and nobody calls RetryWrites after the obstacle is removed; the
// twenty others are handed over just before the end. Ending the runtime has to write them all
// before it returns.
TEST_F(SaveWriter, TheEndOfTheGameWritesEverythingEvenWhatWasRefused) {
    const fs::path obstacle = fs::path(host.folders.saves) / "Late";
    fs::create_directories(obstacle);
    FileManager::WriteFile("Late", "refused at first");
    FileManager::WaitForWrites();
    fs::remove(obstacle);
    for (int i = 0; i < 20; ++i) FileManager::WriteFile("Last" + std::to_string(i), "kept");

    runtime.reset();
    EXPECT_EQ(OnDisk("Late"), kMark + "refused at first");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(OnDisk("Last" + std::to_string(i)), kMark + "kept") << i;
}

// IsDo needs a number above zero that fits: " +2 " passes, spaces and sign included, while
// 4294967297 is 2^32 + 1 and would wrongly pass as 1 if cut to 32 bits. Early was saved before
// chapter 3 was loaded, so it is not among that chapter's keys.
TEST(Progress, ReadsFlagsAndNumbersAsOldSavesExpect) {
    GameHarness game;
    game.PrepareSave("Hollowmere_Mission3",
                     {{"Two", " +2 "}, {"Zero", "0"}, {"Minus", "-3"}, {"Word", "false"}, {"Huge", "4294967297"}});
    game.PrepareSave("Hollowmere_Setting",
                     {{"SaveInstallTime", "1"}, {"Memory", "many"}, {"OpenSound", "true"}, {"LastMission", "8"}});
    game.Boot();
    DataMgr::SaveDo("Early");
    GameDataManager::GetMissionDatas(3);

    EXPECT_TRUE(DataMgr::IsDo("Two"));
    for (const char* key : {"Zero", "Minus", "Word", "Huge", "Early"}) EXPECT_FALSE(DataMgr::IsDo(key)) << key;
    // The getters differ on purpose-built edge cases: GetBool is true even for the text "false",
    // GetInt falls back to its default for a word, and GetString gives an empty text for an absent
    // key despite the "0" passed.
    EXPECT_TRUE(DataMgr::GetBool("Word"));
    EXPECT_EQ(DataMgr::GetInt("Word", 4), 4);
    EXPECT_EQ(DataMgr::GetString("Absent", "0"), "");
    DataMgr::SaveFloat("X", -12.3456f);
    EXPECT_EQ(DataMgr::GetFloat("X"), -12.3456f);

    EXPECT_EQ(GameDataManager::Memory(), 10);
    EXPECT_FALSE(GameDataManager::IsOpenSound());
    EXPECT_EQ(GameDataManager::LastMission(), 8);
    // The maximum follows the values set, so it stays at 5 after the step back to 3. The 8 loaded
    // from the save as LastMission did not raise it.
    GameDataManager::SetLastMission(5);
    GameDataManager::SetLastMission(3);
    EXPECT_EQ(GameDataManager::LastMaxMission(), 5);
}

/// A player's saves as they were found: damaged, in odd places, or on a disk that takes nothing.
struct SaveTrouble : testing::Test {
    static std::string SavePath(const GameHarness& game, std::string_view name) {
        return game.host.folders.saves + "/" + std::string(name);
    }
    static std::string Notice(const char* id) { return LanguageManager::GetText(id); }
    // Counts log lines, since the text on screen cannot show whether the same notice came twice.
    static int TimesTold(const GameHarness& game) {
        return static_cast<int>(std::ranges::count_if(
            game.Log(), [](const std::string& line) { return line.find("The player is told") != std::string::npos; }));
    }
};

/// What lay where a save was looked for, and so what the copy set aside holds.
struct Damage {
    const char* what;
    std::function<void(const std::string& path)> make;
    // Empty where the copy has no content that could be read back; the test then checks only that
    // it exists.
    std::optional<std::string> kept;
};

std::vector<Damage> Damages() {
    // The text is captured by value because the returned function outlives this call. ReplaceFile
    // returns an error code, so false means success.
    const auto bytes = [](std::string text) {
        return [text](const std::string& path) { ASSERT_FALSE(Engine::ReplaceFile(path, text)); };
    };
    // The first four are ordinary files with bad content. The last two punish a loader that simply
    // reads: opening a FIFO waits for a writer, and /dev/zero never ends.
    return {
        {"valid JSON without data", bytes(R"({"a":1})"), R"({"a":1})"},
        {"data of another shape", bytes(R"({"data":[1]})"), R"({"data":[1]})"},
        {"nothing", bytes(""), ""},
        {"half a file", bytes(R"({"data":{"Gold":{"Val)"), R"({"data":{"Gold":{"Val)"},
        {"a FIFO", [](const std::string& path) { mkfifo(path.c_str(), 0600); }, std::nullopt},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, std::nullopt},
    };
}

TEST_F(SaveTrouble, AChaptersDamagedSaveIsSetAsideKeptAndToldOf) {
    GameHarness game;
    game.Boot();
    // Each damage gets the save of its own chapter, from 1 upwards, so one game can meet them all.
    // The log and the notice are cleared between rounds, or a leftover from the previous one could
    // satisfy the checks.
    for (int chapter = 0; const Damage& damage : Damages()) {
        game.ClearLog();
        const std::string name = GameDataManager::MissionFileName(++chapter);
        damage.make(SavePath(game, name));
        GameDataManager::GetMissionDatas(chapter);
        // Played on after the damage was found, this save must produce a new, readable file under
        // the original name.
        DataMgr::SaveDo("Again");

        EXPECT_TRUE(game.HasLogged(name + " is damaged and was set aside")) << damage.what;
        EXPECT_EQ(game.TopText(), Notice("SaveSetAside")) << damage.what;
        EXPECT_THAT(game.ReadSave(name), testing::Optional(testing::HasSubstr("Again"))) << damage.what;
        if (damage.kept) {
            EXPECT_EQ(game.ReadSave(name + ".damaged"), damage.kept) << damage.what;
        }
        // Looks at the entry itself without following it, so a link set aside counts as the link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(SavePath(game, name + ".damaged")))) << damage.what;
        UIRoot::Instance().HideTopText();
    }
}

// The settings are read during Boot, so the damage is laid before it, and each kind needs a fresh
// game.
TEST_F(SaveTrouble, ADamagedSettingsSaveIsToldOfAtStart) {
    for (const Damage& damage : Damages()) {
        GameHarness fresh;
        damage.make(fresh.host.folders.saves + "/" + GameDataManager::m_SettingName);
        fresh.Boot();
        EXPECT_EQ(fresh.TopText(), Notice("SaveSetAside")) << damage.what;
        EXPECT_TRUE(fresh.HasLogged("Hollowmere_Setting is damaged")) << damage.what;
    }
}

// With a plain file where the folder should be, no save can be found under it. That must pass as
// having no saves, not as damage, while the writes fail and the player hears of that instead.
TEST_F(SaveTrouble, ASaveFolderThatIsNoFolderHoldsNoDamageAndTheWritesAreToldOf) {
    GameHarness fresh;
    fs::remove_all(fresh.host.folders.saves);
    std::ofstream(fresh.host.folders.saves) << "not a folder";
    fresh.Boot();
    EXPECT_FALSE(fresh.HasLogged("is damaged"));
    EXPECT_EQ(fresh.TopText(), Notice("SaveCannotWrite"));
}

// Only the bad value is dropped. Memory proves the rest survives: 12 is read from the save,
// whereas an unreadable value would give 10. The copy set aside still holds the rejected value.
TEST_F(SaveTrouble, ValuesThatNoGameReachesAreDamageAndTheRestIsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"CurrentDay", "2147483647"},
        {"CurrentDay", "-2147483648"},
        {"CurrentDay", "-5"},
        {"CurrentDay", "25"},
        {"LastMaxMission", "9"},
        {"LastMaxMission", "-1"},
        {"LastMission", "-2"},
        {"NowChapter", "9"},
        {"Gold", "-1"},
        {"Gold", "lots"},
    };
    for (const auto& [key, value] : cases) {
        GameHarness fresh;
        fresh.PrepareSave(GameDataManager::m_SettingName, {{"SaveInstallTime", "1"}, {"Memory", "12"}, {key, value}});
        fresh.Boot();
        EXPECT_EQ(GameDataManager::GetSetttingData(key), "") << key << " " << value;
        EXPECT_EQ(GameDataManager::Memory(), 12) << key << " " << value;
        EXPECT_EQ(fresh.TopText(), Notice("SaveSetAside")) << key << " " << value;
        EXPECT_THAT(fresh.ReadSave("Hollowmere_Setting.damaged"), testing::Optional(testing::HasSubstr(value)));
    }

    // The accepted side of the limits above: day 24 passes where 25 does not, last mission -1
    // where -2 does not, and chapter 8 where 9 does not. No copy may be set aside.
    GameHarness edges;
    edges.PrepareSave(GameDataManager::m_SettingName,
                      {{"SaveInstallTime", "1"}, {"CurrentDay", "24"}, {"LastMission", "-1"}, {"NowChapter", "8"}});
    edges.Boot();
    EXPECT_EQ(GameDataManager::GetCurrentDay(), 24);
    EXPECT_EQ(GameDataManager::LastMission(), -1);
    EXPECT_FALSE(edges.ReadSave("Hollowmere_Setting.damaged"));
}

TEST_F(SaveTrouble, ADiskThatTakesNothingIsToldOfOnceAndCaughtUpWithAfterwards) {
    GameHarness game;
    game.Boot();
    // This one reaches the disk, so a later loss would show as 5 after the restart.
    GameDataManager::SetGold(5);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to zero; keeping the hard limit lets the process raise it again
    // afterwards.
    const rlimit nothing{0, before.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error. Both this and the limit hold for the whole process, so they
    // are put back before the checks.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);

    GameDataManager::SetGold(6);
    DataMgr::SaveDoGame("Played");
    game.Wait(1s);
    // Kept now and compared once the limit is lifted, as test output going to a file would be
    // refused too.
    const std::string toldOnScreen = game.TopText();
    GameDataManager::SetGold(7);
    Engine::Prefs::SetInt("KeptThroughAFullDisk", 3);
    game.Wait(11s);

    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(toldOnScreen, Notice("SaveCannotWrite"));
    // Settings, game flags and preferences were all refused over more than ten seconds, yet the
    // player is told a single time.
    EXPECT_EQ(TimesTold(game), 1);
    EXPECT_EQ(GameDataManager::Gold(), 7) << "the game plays on";

    game.Wait(6s);  // no other save is made meanwhile
    EXPECT_EQ(FileManager::PendingWrites(), 0);
    // Rereads everything from disk. Gold must be 7, the newest value, and not the 6 that was
    // refused first.
    game.Restart();
    EXPECT_EQ(GameDataManager::Gold(), 7);
    EXPECT_TRUE(DataMgr::IsDoGame("Played"));
    EXPECT_EQ(Engine::Prefs::GetInt("KeptThroughAFullDisk"), 3);
}

}  // namespace
}  // namespace Hollowmere
