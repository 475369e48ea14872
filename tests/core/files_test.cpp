/*
 * Exercises file access, JSON conversion and the records and settings built on them, against the
 * harness's own folders. Tests write files through one helper and read them back through another,
 * or look at the raw bytes, so that both directions are pinned. Records loaded from disk are kept
 * in memory, so a test that changes a file then restarts the harness or asks for a reload.
 * Failures show in return values, in exceptions or in the harness's log, depending on the call.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/config/build_setting.h"
#include "core/config/settings.h"
#include "core/crypto/aes.h"
#include "core/io/file_util.h"
#include "core/io/json_util.h"
#include "core/sdk/user_data.h"
#include "core/util/containers.h"
#include "engine/assets/assets.h"
#include "tests/support/harness.h"

namespace {

using namespace Velmora::Core;
using FileUtil::PersistentPath;
using testing::IsEmpty;
using testing::SizeIs;

struct Files : testing::Test, Testing::Harness {
    static bool Exists(const std::string& name) { return std::filesystem::exists(PersistentPath(name)); }
};

TEST_F(Files, WritesMakeFoldersAndReadsDropTheByteOrderMark) {
    // A missing file reads as empty text and, as the check of the log further down shows, without
    // a warning.
    EXPECT_EQ(FileUtil::ReadFile("a/b/note"), "");
    EXPECT_TRUE(FileUtil::WriteFile("a/b/note", "plain"));
    // FileUtils puts the three-byte mark EF BB BF before the text and FileUtil does not; ReadFile
    // drops it, while ReadFileByPathToByte returns the bytes as they lie on disk.
    EXPECT_TRUE(FileUtils::WriteFile("marked", "text"));
    EXPECT_EQ(FileUtil::ReadFileByPathToByte(PersistentPath("a/b/note")), "plain");
    EXPECT_EQ(FileUtil::ReadFileByPathToByte(PersistentPath("marked")), "\xEF\xBB\xBFtext");
    EXPECT_EQ(FileUtil::ReadFile("marked"), "text");
    EXPECT_THAT(Log(), IsEmpty());

    // Unlike FileUtil::WriteFile above, this writer does not create the folder, so the write
    // fails.
    EXPECT_FALSE(FileUtils::WriteFile("no/folder", "text"));
    EXPECT_FALSE(FileUtil::WriteFileByPath("bare-name", "text"));
}

TEST_F(Files, AFullDiskLeavesTheOldFileWhole) {
    FileUtil::WriteFile("save", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A file size limit stands in for the full disk: of the 8192 bytes written below, only 4096
    // fit.
    const rlimit tight{4096, before.rlim_max};
    // Crossing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    std::string problem;
    const bool written = FileUtil::WriteFileByPath(PersistentPath("save"), std::string(8192, 'x'), &problem);
    // Limit and handler are put back before the first check, so that the test program's own output
    // is not cut off.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(FileUtil::ReadFile("save"), "old");
    // The caller's message and the single logged warning are the same text.
    EXPECT_THAT(Log(Engine::LogLevel::Warning), testing::ElementsAre(problem));
}

TEST_F(Files, EmptyingAFolderSparesAndroidResAndFollowsNoLink) {
    // Two folders are called res, but only the one directly under Android is to be spared;
    // top/z/res goes with the rest.
    for (const char* name : {"top/file", "top/Android/res/kept", "top/Android/other/x", "top/z/res/x", "outside/x"})
        FileUtil::WriteFile(name, "1");
    std::filesystem::create_directory_symlink(PersistentPath("outside"), PersistentPath("top/link"));

    // With false only the files directly in the folder go, and its subfolders stay.
    FileUtil::DeleteDirAllFiles(PersistentPath("top"), false);
    EXPECT_FALSE(Exists("top/file"));
    EXPECT_TRUE(Exists("top/z/res/x"));

    FileUtil::DeleteDirectory(PersistentPath("top"));
    EXPECT_TRUE(Exists("top/Android/res/kept"));
    // The link in top led here: deleting may remove the link but not what it points to.
    EXPECT_TRUE(Exists("outside/x"));
    EXPECT_FALSE(Exists("top/Android/other"));
    EXPECT_FALSE(Exists("top/z"));
}

TEST_F(Files, CopiesReplaceOnlyWhenAsked) {
    FileUtil::WriteFile("from/a", "new");
    FileUtil::WriteFile("from/deep/b", "deep");
    FileUtil::WriteFile("to/a", "old");
    EXPECT_THROW(FileUtil::CopyFile(PersistentPath("from/a"), PersistentPath("to/a"), false),
                 std::filesystem::filesystem_error);

    // Here false leaves out subfolders; it does not protect files already there, so to/a is
    // replaced although CopyFile refused to.
    FileUtil::CopyFolder(PersistentPath("from"), PersistentPath("to"), false);
    EXPECT_EQ(FileUtil::ReadFile("to/a"), "new");
    EXPECT_FALSE(Exists("to/deep"));
    FileUtil::CopyDir(PersistentPath("from"), PersistentPath("to"));
    EXPECT_EQ(FileUtil::ReadFile("to/deep/b"), "deep");
    FileUtil::CopyDir(PersistentPath("missing"), PersistentPath("to"));
    EXPECT_TRUE(HasLogged("无法复制!"));
}

struct Row {
    int id = 7;
    std::optional<std::string> note;
    std::string name;
    std::map<std::string, std::vector<bool>> marks;
    // Left out of JSON_FIELDS, so its value never reaches the text.
    int unlisted = 0;

    JSON_FIELDS(id, note, name, marks)
};

TEST_F(Files, RecordsKeepTheirFieldOrderAndDefaults) {
    const std::string json = R"({"id":1,"note":null,"name":"夜","marks":{"a":[true,false]}})";
    EXPECT_EQ(JsonUtil::ToJson(Row{1, {}, "夜", {{"a", {true, false}}}, 5}, true, "", true), json);
    EXPECT_EQ(JsonUtil::ToJson(JsonUtil::FromJson<Row>(json)), json);
    // Unknown names are ignored, and a null for a plain field leaves its default, 7 for id.
    EXPECT_EQ(JsonUtil::FromJson<Row>(R"({"other":1,"name":null})")->id, 7);
    EXPECT_EQ(JsonUtil::FromJson<Row>(R"({"id":"12"})")->id, 12);
    // One unfit field refuses the whole record: 4294967296 is 2 to the power of 32 and does not
    // fit an int.
    for (const char* unfit : {"", "{", "null", "[]", R"({"id":"x"})", R"({"id":4294967296})", R"({"marks":3})"}) {
        EXPECT_FALSE(JsonUtil::FromJson<Row>(unfit)) << unfit;
    }
    // With a key given, text that cannot be deciphered throws instead of giving an empty result.
    EXPECT_THROW(JsonUtil::FromJson<Row>(" {}", "", "0123456789abcdef"), Velmora::Crypto::CipherError);
}

TEST_F(Files, AMapIsWrittenAsTwoLists) {
    using Wrapped = Serialization<int, std::string>;
    EXPECT_EQ(JsonUtil::ToJson(Wrapped({{1, "a"}, {2, "b"}})), R"({"keys":[1,2],"values":["a","b"]})");
    // The lists are paired by position up to the shorter one, so key 3 has no value and is
    // dropped.
    EXPECT_THAT(JsonUtil::FromJson<Wrapped>(R"({"keys":[1,2,3],"values":["a","b"]})")->ToDictionary(), SizeIs(2));
    EXPECT_FALSE(JsonUtil::FromJson<Wrapped>(R"({"keys":[1,1],"values":["a","b"]})"));
}

TEST_F(Files, TheUserRecordIsEncipheredAndSurvivesARestart) {
    // Adding no time changes nothing, so no file is written.
    UserData::GetData().AddTotalTime(0);
    EXPECT_FALSE(Exists("velmora/velmora.data"));
    UserData::GetData().AddStartCount();
    UserData::GetData().SetDeviceID("first");
    // The first device ID stays; the record below still holds "first".
    UserData::GetData().SetDeviceID("second");
    EXPECT_EQ(Velmora::Crypto::DecryptEcb(FileUtil::ReadFile("velmora/velmora.data"), "Hq3LmR8vTx2KcW5e"),
              R"({"tkId":null,"idName":null,"idNumber":null,"authID":null,"gameTotalTime":0,"startCount":1,)"
              R"("deviceID":"first","pgsid":null,"dvinfo":null})");
    // The restart drops the record in memory, so the count below must come from the file.
    Restart();
    EXPECT_EQ(UserData::GetData().startCount, 1);
}

TEST_F(Files, APlainUserRecordIsAcceptedAndADamagedOneStartsAfresh) {
    FileUtil::WriteFile("velmora/velmora.data", R"({"startCount":4})");
    EXPECT_EQ(UserData::GetData().startCount, 4);
    // Three kinds of damage: no Base64 at all, Base64 that holds no record, and plain JSON cut
    // short.
    for (const char* damaged : {"not Base64!", "AAAAAAAAAAAAAAAAAAAAAA==", R"({"startCount":)"}) {
        ClearLog();
        FileUtil::WriteFile("velmora/velmora.data", damaged);
        // The true makes GetData read the file again instead of returning the record it already
        // holds.
        EXPECT_EQ(UserData::GetData(true).startCount, 0);
        EXPECT_THAT(Log(), SizeIs(1));
    }
}

TEST_F(Files, ThePlayersSettingsOverrideSingleValues) {
    const std::string path = host.folders.config + "/settings.json";
    // The file names just the pool and ends in a comment, which the reader must accept; the port
    // keeps its built-in value.
    FileUtil::WriteFileByPath(path, R"({"time": {"ntp": {"pool": "clock.test"}}} // mine)");
    EXPECT_EQ(Settings::Text("time.ntp.pool"), "clock.test");
    EXPECT_EQ(Settings::Int("time.ntp.port"), 123);
    // The path goes on past a text value, where nothing can lie, and gives empty text.
    EXPECT_EQ(Settings::Text("time.ntp.pool.deeper"), "");

    FileUtil::WriteFileByPath(path, "{broken");
    Restart();
    EXPECT_EQ(Settings::Int("time.ntp.port"), 123);
    EXPECT_TRUE(HasLogged(path));
}

TEST_F(Files, BuildSettingsFallBackToDefaults) {
    EXPECT_EQ(BuildSetting::ChannelName(), "Honor");
    for (const auto& [json, isDebug] : {std::pair{R"({"db":500})", true}, {R"({"db":501})", false}, {"{", false}}) {
        Engine::Assets::OverrideText("BuildSet", json);
        BuildSetting::ReLoad();
        EXPECT_EQ(BuildSetting::IsDB(), isDebug);
        // None of these texts names a channel, so the name from before the reload must not linger.
        EXPECT_EQ(BuildSetting::ChannelName(), "");
    }
}

}  // namespace
