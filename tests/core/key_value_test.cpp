/*
 * Checks the key-value store, which spreads a value over files, an SQL database and the engine's
 * preferences according to a save type. Tests choose type and folder by setting the shared
 * configuration, write through the store, and then look into each back end directly. Reads go from
 * one back end to the next until one gives something other than the default. The database is also
 * tested by itself, including its copy in memory and its move from an older file.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/config/settings.h"
#include "core/io/file_util.h"
#include "core/kv/kv_record.h"
#include "core/kv/sql_mgr.h"
#include "core/sdk/event_center.h"
#include "engine/prefs.h"
#include "tests/support/harness.h"

namespace {

using namespace Velmora::Core;
using FileUtil::PersistentPath;

struct KeyValue : testing::Test, Testing::Harness {
    // Sets type and folder at once, replacing whatever the configuration held.
    static void Use(int saveType) {
        KvDataConfig::Get() = {static_cast<KvDataSaveType>(saveType), PersistentPath("kv")};
    }
    static SqlMgr& Sql() { return SqlMgr::Instance(); }
};

TEST_F(KeyValue, EachSaveTypeWritesItsBackEnds) {
    // Letters name the back ends that must hold the value: f file, s SQL, p preferences, in the
    // order the checks below append them. The types are not bit masks: 1, 2 and 4 add up as
    // expected in 3, 5 and 6, but 7 writes nothing and 14 writes to all three.
    const std::pair<int, std::string> cases[] = {{1, "f"},    {2, "p"}, {3, "fp"}, {4, "s"},   {5, "fs"},
                                                 {6, "sp"},   {7, ""},  {9, "f"},  {10, "fp"}, {12, "fs"},
                                                 {14, "fsp"}, {15, ""}, {100, ""}};
    KvData::Open();
    for (const auto& [saveType, expected] : cases) {
        // Each type gets its own key, so that nothing an earlier one wrote can count for it.
        const std::string key = "key" + std::to_string(saveType);
        Use(saveType);
        KvData::SetInt(key, 5);
        std::string written;
        if (FileUtil::ReadFile("kv/" + key) == "5") written += 'f';
        if (Sql().GetString(key) == "5") written += 's';
        if (Engine::Prefs::GetString(key) == "5") written += 'p';
        EXPECT_EQ(written, expected) << saveType;
        EXPECT_EQ(KvData::GetInt(key, -1), expected.empty() ? -1 : 5) << saveType;
    }
}

TEST_F(KeyValue, TheSettingsChooseTheFolder) {
    Settings::SetText("keyValueStore.fileSavePath", PersistentPath("chosen"));
    KvData::SetString("k", "v");
    EXPECT_EQ(FileUtil::ReadFile("chosen/k"), "v");
}

TEST_F(KeyValue, AValueEqualToTheDefaultSendsTheReadOn) {
    Use(3);
    KvData::SetString("k", "[1,2]");
    EXPECT_THAT(*KvData::GetString<std::vector<int>>("k"), testing::ElementsAre(1, 2));
    FileUtil::WriteFile("kv/k", "abc");
    // The file's "abc" equals the default and so passes for missing; the preferences then answer
    // with the older value.
    EXPECT_EQ(KvData::GetString("k", "abc"), "[1,2]");
    // Text that is no number reads as 0, which differs from the default 9 and therefore ends the
    // search.
    EXPECT_EQ(KvData::GetInt("k", 9), 0);
    EXPECT_FALSE(KvData::GetBool("k", true));
    EXPECT_TRUE(KvData::GetBool("absent", true));
}

TEST_F(KeyValue, AKeyCannotLeaveTheFolder) {
    EXPECT_EQ(KvData::GetString("a", "x"), "x");
    EXPECT_TRUE(HasLogged("未配置存档路径"));

    int failures = 0;
    V_SDK::EventCenter::AddEvent(this, V_SDK::EventCenterName::OnUserDataSignError, [&] { ++failures; });
    Use(1);
    FileUtil::WriteFile("secret", "mine");
    // One key climbs out by a relative path, the other is absolute.
    for (const std::string& key : {std::string("../secret"), PersistentPath("secret")}) {
        KvData::SetString(key, "theirs");
        EXPECT_EQ(KvData::GetString(key, "absent"), "absent");
    }
    // Both keys are written and read, yet there is one event for each key, not one for each
    // access.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(FileUtil::ReadFile("secret"), "mine");
}

TEST_F(KeyValue, RowsComeBackWithTheirLatestTypeFromTheOlderFile) {
    Sql().Init();
    Sql().SetString("it's; DROP TABLE data", "a'b");
    Sql().SetString("k", "a");
    Sql().SetInt("k", 3);
    Sql().SetFloat("f", 1.5f);
    Sql().SetFloat("f", 2.75f);
    // This is 2 to the power of 53 plus 1, which a double cannot hold, so a detour through one
    // would show.
    Sql().SetLong("big", 9007199254740993);
    Sql().SetInt("gone", 1);
    Sql().DeleteValue("gone");
    // Clear forgets the rows in memory but leaves those on disk, as the reads after the second
    // Init prove.
    Sql().Clear();
    // With the current file gone, Init must take the rows from the older place.
    std::filesystem::rename(PersistentPath("velmora/db/data.db"), PersistentPath("velmora/velmora.db"));

    Sql().Init();
    EXPECT_EQ(Sql().GetString("it's; DROP TABLE data"), "a'b");
    EXPECT_EQ(Sql().GetInt("it's; DROP TABLE data", -1), -1);
    EXPECT_EQ(Sql().GetString("k"), "3");
    EXPECT_EQ(Sql().GetFloat("f"), 2.75f);
    // 2.75 is rounded to 3, not cut to 2.
    EXPECT_EQ(Sql().GetInt("f"), 3);
    EXPECT_EQ(Sql().GetLong("big"), 9007199254740993);
    // A number too large for an int gives the default instead of a truncated value.
    EXPECT_EQ(Sql().GetInt("big", -1), -1);
    EXPECT_FALSE(Sql().HasKey("gone"));
    EXPECT_THAT(Log(), testing::IsEmpty());
}

TEST_F(KeyValue, ADamagedDatabaseLeavesTheMirrorWorking) {
    FileUtil::WriteFile("velmora/db/data.db", std::string(2048, 'x'));
    Sql().Init();
    Sql().SetInt("k", 3);
    // The file is no database, so the answer can only come from the copy in memory.
    EXPECT_EQ(Sql().GetInt("k"), 3);
    EXPECT_TRUE(HasLogged("===[SqlData ExecuteNonQuery]=="));
}

}  // namespace
