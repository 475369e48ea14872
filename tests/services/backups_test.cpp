/*
 * Checks that saves can be packed into archives, listed, restored and deleted, and that a failed
 * restore leaves them as they were. Some tests call the zip helper directly in a scratch folder,
 * and others press the buttons of the two pops as a player would. Packing and unpacking finish
 * through callbacks, so the game must be stepped before a result is read. Comparisons of the saves
 * rest on ReadFiles, which leaves out the zip folder where the archives are kept.
 */
#include "core/kv/kv_data.h"
#include "core/sdk/user_data.h"
#include "core/time/server_time.h"
#include "engine/ui/input_field.h"
#include "services/maker/archive/archive_pops.h"
#include "services/maker/archive/archive_util.h"
#include "services/maker/archive/zip_helper.h"
#include "services/publisher/plugin_classes.h"
#include "services/publisher/vsdk.h"
#include "tests/services/save_files.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace Velmora::Core;
namespace ZipHelper = V_SDK::ZipHelper;

class Backups : public Test {
protected:
    bool Unpack(const std::string& bytes, const std::string& filter = {}) {
        WriteFiles(scratch, {{"in.zip", bytes}});
        // Stays empty until the callback runs, which tells a job still under way from one that
        // failed. The callback writes to this local, so the method must not return before then.
        std::optional<bool> result;
        ZipHelper::AsyncUnZip(
            scratch + "/in.zip", scratch + "/out", [&](bool ok, const std::string&) { result = ok; }, filter);
        game.WaitUntil([&] { return result.has_value(); });
        return *result;
    }

    void Open(void (*open)()) {
        open();
        game.Wait(.5s);
    }

    void BackUp(std::string_view name) {
        Open(Pop_ArchivName::Open);
        game.Get<Engine::InputField>("Pop_ArchivName/Name")->SetText(name);
        game.Tap("Save");
        game.Step(2);
    }

    ServicesHarness game;
    // Both are read from `game`, which therefore has to be declared before them.
    const std::string saves = game.host.folders.saves, scratch = game.host.folders.cache;
};

TEST_F(Backups, UnpackingSkipsClutterAndFollowsTheFilter) {
    EXPECT_TRUE(Unpack(Zipped(game, {{"__MACOSX/a", "1"}, {"x/.DS_Store", "2"}, {"b.zip", "3"}, {"Android", "4"}})));
    // The Mac clutter and the nested archive are dropped, and the entry named Android comes out as
    // ZipAndroid.
    EXPECT_EQ(ReadFiles(scratch + "/out"), (Files{{"ZipAndroid", "4"}}));

    // Output from the first archive would otherwise be counted with that of the second.
    fs::remove_all(scratch + "/out");
    EXPECT_TRUE(
        Unpack(Zipped(game, {{"a/cfg.txt", "1"}, {"b.txt", "2"}, {"cfg/readme", "3"}, {"d/cfg.txt", "4"}}), "cfg"));
    // The filter matches file and folder names alike. Of the two entries called cfg.txt, just the
    // first comes out.
    EXPECT_EQ(ReadFiles(scratch + "/out"), (Files{{"a/cfg.txt", "1"}, {"cfg/readme", "3"}}));
}

TEST_F(Backups, NoEntryLandsOutsideTheTarget) {
    fs::create_directories(scratch + "/out");
    fs::create_directories(scratch + "/elsewhere");
    fs::create_directory_symlink(scratch + "/elsewhere", scratch + "/out/link");
    // The entry's name looks harmless, but the link already in the target would carry the file to
    // the other folder.
    EXPECT_FALSE(Unpack(Zipped(game, {{"link/file", "1"}})));
    EXPECT_FALSE(Unpack(Zipped(game, {{"../elsewhere/file", "1"}})));
    // The archive is first built with a name of the same length as the absolute path. Swapping the
    // bytes then keeps the lengths and offsets in the archive right.
    const std::string absolute = scratch + "/elsewhere/file", standIn(absolute.size(), 'n');
    std::string archive = Zipped(game, {{standIn, "1"}});
    // A zip holds each name twice, beside the data and in the directory at the end, so the loop
    // goes on until no copy is left.
    for (size_t at; (at = archive.find(standIn)) != archive.npos;) archive.replace(at, absolute.size(), absolute);
    EXPECT_FALSE(Unpack(archive));
    EXPECT_TRUE(fs::is_empty(scratch + "/elsewhere"));
}

TEST_F(Backups, JobsKeepTheirOwnParameters) {
    // The parameter "zip" leaves out the folder deep/zip but not the plain file called zip at the
    // top.
    WriteFiles(scratch + "/a", {{"zip", "a file"}, {"deep/zip/left out", ""}, {"deep/存档", Noise(5000)}});
    fs::create_directory(scratch + "/empty");
    std::vector<std::string> results;
    for (const std::string name : {"a", "empty", "missing"}) {
        // The name is captured by value because the callback runs in a later step, when the loop
        // variable is gone.
        ZipHelper::AsyncZip(scratch + "/" + name, scratch + "/" + name + ".zip",
                            [&, name](bool ok) { results.push_back(name + (ok ? " packed" : " failed")); }, {"zip"});
    }
    game.Step();
    VSDK::Instance()->UnZip(scratch + "/empty.zip", scratch + "/out",
                            [&](bool ok, const std::string&) { results.push_back(ok ? "read" : "unreadable"); });
    game.Step();
    // An empty folder still makes an archive that can be read back, whereas a missing folder is a
    // failure.
    EXPECT_THAT(results, ElementsAre("a packed", "empty packed", "missing failed", "read"));
    EXPECT_THAT(Unzipped(scratch + "/a.zip"),
                UnorderedElementsAre(Pair("zip", "a file"), Pair(StartsWith("deep/"), Noise(5000))));
}

TEST_F(Backups, ARestoreBringsBackEveryByteAndQuits) {
    // 3720 seconds are 62 minutes, so the quick name below reads 1时2分.
    UserData::GetData().AddTotalTime(3720);
    WriteFiles(saves,
               {{"Hollowmere_Setting", "gold 7"}, {"Mission1", Noise(70'000)}, {"velmora/db/data.db", Noise(300)}});
    Open(Pop_ArchivName::Open);
    game.Tap("QuickName");
    game.Tap("Save");
    game.Step(2);
    const Files before = ReadFiles(saves);
    EXPECT_EQ(Unzipped(saves + "/zip/总游戏时长_1时2分.zip"), before);

    UserData::GetData().AddTotalTime(5);
    // One file is changed, one added and, below, one removed, so the restore has to undo all three
    // kinds of difference.
    WriteFiles(saves, {{"Hollowmere_Setting", "gold 0"}, {"velmora/later", "1"}});
    fs::remove(saves + "/Mission1");
    Engine::Action exit;
    // Takes the place of the usual step after a restore and keeps the quit action, so the test can
    // look at the files before the game quits.
    ArchiveUtil::OnRecoverAfterCall() = [&](Engine::Action given) { exit = given; };
    Open(Pop_ArchivList::Open);
    game.Tap("Rows/Restore");
    game.Step(2);
    // Play time added after the restore must not be written over the files just brought back.
    UserData::GetData().AddTotalTime(5);
    EXPECT_EQ(ReadFiles(saves), before);
    ASSERT_TRUE(exit && !game.host.hasQuit);
    exit();
    EXPECT_TRUE(game.host.hasQuit);
}

TEST_F(Backups, ABadArchiveChangesNothing) {
    // An empty bad.zip is there from the start so that the list opens with a row to tap. Its bytes
    // are replaced for each flaw.
    WriteFiles(saves, {{"Hollowmere_Setting", "mine"}, {"velmora/velmora.data", "mine"}, {"zip/bad.zip", ""}});
    const Files before = ReadFiles(saves);
    Open(Pop_ArchivList::Open);
    for (const auto& [flaw, bytes] : BadArchives(game)) {
        SCOPED_TRACE(flaw);
        WriteFiles(saves, {{"zip/bad.zip", bytes}});
        // Otherwise the message from the flaw before would satisfy the check below.
        game.ClearLog();
        game.Tap("Rows/Restore");
        game.Step(2);
        EXPECT_TRUE(game.HasLogged("存档解压失败!"));
        EXPECT_EQ(ReadFiles(saves), before);
        EXPECT_EQ(ReadFiles(saves + "/zip").size(), 1u);
        EXPECT_EQ(KvDataConfig::Get().saveType, KvDataSaveType::Default);
        EXPECT_FALSE(game.host.hasQuit);
    }
}

TEST_F(Backups, NamesStayInTheFolderAndRowsDelete) {
    game.host.SetUnixTime(1'740'924'309);
    V_SDK::GetServerTime::DataStandardTime();
    BackUp("");
    BackUp("../a,b\\c");
    // The empty name is replaced by the time set above, and in the other one the slash, comma and
    // backslash become underscores, so it stays a single file name.
    EXPECT_THAT(ArchiveUtil::GetArchivList(),
                ElementsAre(saves + "/zip/.._a_b_c.zip", saves + "/zip/2025-03-02-14-05-09.zip"));

    Open(Pop_ArchivList::Open);
    EXPECT_EQ(game.TextOf("Rows/Name"), ".._a_b_c");
    // Each row has a Delete button of its own, so it is looked up within the first row.
    game.Tap(game.Find("Rows")->Child(0)->Find("Delete"));
    EXPECT_EQ(game.Find("Rows")->ChildCount(), 1);
    EXPECT_THAT(ArchiveUtil::GetArchivList(), ElementsAre(EndsWith("09.zip")));
    game.Tap("Close");
    EXPECT_FALSE(game.TryFind("Pop_ArchivList"));
}

TEST_F(Backups, NoPopOpensWithoutThePermission) {
    game.Record(PluginClass::kUserFile);
    game.answers["CheckPermissions"] = false;
    Open(Pop_ArchivList::Open);
    Open(Pop_ArchivName::Open);
    EXPECT_FALSE(game.TryFind("Panel"));
    // The plugin is set up once, but the permission is asked for again with each pop.
    EXPECT_THAT(game.calls, ElementsAre("init ", "CheckPermissions", "CheckPermissions"));
}

}  // namespace
}  // namespace Testing
