/*
 * Checks the SDK's tool functions: channel detection, the device id, answers from the Android
 * plugin, alerts, config versions, logging, text conversions and random draws. AnswerWith stands
 * in for the Java side, while Settings and Assets overrides stand in for the build's data. Many of
 * the functions keep what they found earlier, so the order of the calls within a test is part of
 * what it checks. The formatting and parsing tests are plain tables of input and expected text.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/config/settings.h"
#include "core/io/file_util.h"
#include "core/sdk/android_java_class_mgr.h"
#include "core/sdk/log.h"
#include "core/sdk/tools.h"
#include "core/util/collections.h"
#include "core/util/conversions.h"
#include "engine/assets/assets.h"
#include "engine/prefs.h"
#include "tests/support/harness.h"

namespace {

using namespace V_SDK;
using namespace EngineExtensions;
using testing::ElementsAre;
using testing::SizeIs;

struct SdkTools : testing::Test, Testing::Harness {
    // Gives the same value for every method called on the class, whatever the arguments. A test
    // that needs a different reply, or none, calls Provide itself.
    static void AnswerWith(std::string_view className, Engine::Bridge::Value value) {
        Engine::Bridge::Provide(className, [value](auto, const auto&) { return value; });
    }
};

TEST_F(SdkTools, TheBuildSettingsNameTheChannelOrLeaveItToThePackage) {
    // Each row holds the setting, the package name and the expected channel. A named channel such
    // as KWZ wins over the package, while "Other" leaves the choice to it, ignoring case. A number
    // is turned into its channel's name if it has one, so "56" becomes HuaWeiMini but "77" stays
    // as it is.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"KWZ", "a.vivo", "KWZ"},     {"", "a.vivo", "Other"},
        {"Other", "a.VIVO", "Vivo"},  {"honor", "a.mission.m4399", "Xiaomi"},
        {"56", "", "HuaWeiMini"},     {"77", "", "77"},
        {"Other", "", "Other"},       {"Other", "a.ours", "GooglePlay"},
        {"Other", "taptap", "TapTap"}};
    for (const auto& [setting, package, expected] : cases) {
        // Each case needs a fresh start, with its setting and package in place before the channel
        // is first asked for.
        Restart();
        Engine::Assets::OverrideText("BuildSet", R"({"channelName":")" + setting + "\"}");
        if (!package.empty()) Settings::SetText("app.googlePlayPackageSuffix", ".ours");
        AnswerWith(AndroidJavaClassMgr::kActivityClass, package);
        EXPECT_EQ(Tools::ChannelName(), expected) << setting << " " << package;
    }
    // The last case left the channel at TapTap, so the new package changes nothing at first. Only
    // once the channel is KWZ does the package decide the answer.
    AnswerWith(AndroidJavaClassMgr::kActivityClass, std::string("a.huawei"));
    EXPECT_EQ(Tools::GetKWZChannel(), "TapTap");
    Tools::SetChannelID(ChannelID::KWZ);
    EXPECT_EQ(Tools::GetKWZChannel(), "HuaWei");
}

TEST_F(SdkTools, TheDeviceIdIsRestoredFromTheSettingAndRenewedOnAMismatch) {
    const std::string id = Tools::GetDeviceID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(FileUtil::ReadFile("device"), id);

    // The plugin now answers with the cache folder, which is where the second copy of the id is
    // expected.
    AnswerWith(AndroidJavaClassMgr::kPluginClass, host.folders.cache);
    FileUtil::DeleteFile("device");
    // With the file gone the id comes back from the stored preference, and the file is written
    // anew.
    EXPECT_EQ(Tools::GetDeviceID(), id);
    EXPECT_EQ(FileUtil::ReadFileByPath(host.folders.cache + "/device"), id);

    // A file that disagrees with the preference counts as foreign: neither value is kept, and a
    // new id replaces the stored one.
    FileUtil::WriteFile("device", "copied");
    const std::string fresh = Tools::GetDeviceID();
    EXPECT_THAT(fresh, testing::AllOf(testing::Ne(id), SizeIs(32)));
    EXPECT_EQ(Engine::Prefs::GetString("velmora_device"), fresh);
}

TEST_F(SdkTools, ThePluginsAnswersReplaceTheDefaults) {
    // No plugin class is provided yet, so these are the defaults.
    EXPECT_EQ(Tools::GetDiskFreeSpace(), 100);
    EXPECT_TRUE(Tools::IsNotificationOpen());
    AnswerWith(AndroidJavaClassMgr::kPluginClass, std::int64_t{37});
    EXPECT_EQ(Tools::GetAppVersionCode(), "37");

    // The class now exists but returns no value. The version read before is still reported, so a
    // failed call does not wipe an earlier answer.
    Engine::Bridge::Provide(AndroidJavaClassMgr::kPluginClass, [](auto, const auto&) { return std::nullopt; });
    EXPECT_EQ(Tools::GetAppVersionCode(), "37");
    EXPECT_EQ(AndroidJavaClassMgr::Instance().GetAndroidID(), "");
    EXPECT_EQ(Tools::GetIdfa(), "");
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("GetUUID")));
}

TEST_F(SdkTools, TheLatestAlertTakesTheAnswer) {
    std::string pressed;
    Tools::ShowNativeAlert("", "", "Old", "", [&] { pressed += "old"; });
    // Takes the place of the first alert, whose callback must never run from here on.
    Tools::ShowNativeAlert("", "", "Yes", "No", {}, [&] { pressed += "no"; });
    for (const char* button : {"1", "2", "3"}) Tools::AnswerAlert(button);
    // Three answers arrive, yet "no" is written exactly once.
    EXPECT_EQ(pressed, "no");
}

TEST_F(SdkTools, TheConfigVersionNamesTheNewerCopy) {
    EXPECT_EQ(Tools::GetConfigVersion(), "");
    Engine::Assets::OverrideText("cfg_data/configfiles", R"({"_time":1700000000000})");
    // The stamp is in milliseconds and stands for 14 November, 22:13:20 UTC, hence 1114.2213. L
    // marks the built-in copy.
    EXPECT_EQ(Tools::GetConfigVersion(), "L.1114.2213");
    FileUtil::WriteFile("config/configfiles.json", R"({"_time":1700000060000})");
    // The written file is 60 seconds newer, which moves the minute to 2214 and the mark to R.
    EXPECT_EQ(Tools::GetConfigVersion(true), "R.1114.2214");
}

TEST_F(SdkTools, OnlyWarningsAndErrorsAreLogged) {
    ::Log::i("Net", "up");
    ::Log::report("odd");
    ::Log::w("Net", "down");
    // The tagged info line and the report leave no trace; the list must hold the warning alone.
    EXPECT_THAT(Log(), ElementsAre("===[Net]==:  down"));
}

TEST_F(SdkTools, DurationsAndNumbersAreWrittenAsPlayersSeeThem) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. ToDayHourMin keeps only the two largest
    // units, so 90061 loses its minute and second, and ToMinSecond lets minutes run past 59. A
    // negative duration is shown as zero.
    const std::pair<std::string, const char*> cases[] = {{Tools::FormatTime(0), "00"},
                                                         {Tools::FormatTime(61), "01:01"},
                                                         {Tools::FormatTime(3725), "01:02:05"},
                                                         {Tools::FormatTime(3600, false), "1:0:0"},
                                                         {Tools::FormatTime1(-3, false), "00:00"},
                                                         {Tools::FormatTime1(3605, false), "1:00:05"},
                                                         {Tools::FormatTime1(65, true), "00:01:05"},
                                                         {ToDayHourMin(90061), "1天1时"},
                                                         {ToDayHourMin(3725), "1时2分"},
                                                         {ToDayHourMin(125), "2分5秒"},
                                                         {ToDayHourMin(59), "59秒"},
                                                         {ToMinSecond(6000), "100:00"},
                                                         {ToStringN0(1'500'000), "1,500,000"},
                                                         {ToStringN0(-150), "-150"},
                                                         {GetLastSuffix("a/b/c", "/"), "c"},
                                                         {GetLastSuffix("abc", "/"), ""}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(SdkTools, TextsThatDoNotParseGiveDefaults) {
    EXPECT_EQ(ToInt("12.5"), 12);
    // Two points make the text unreadable, so the caller's default of 7 comes back. A single
    // fraction is cut off by ToInt, but ToLong rejects it and gives 0.
    EXPECT_EQ(ToInt("1.2.3", 7), 7);
    EXPECT_EQ(ToLong("12.5"), 0);
    EXPECT_EQ(ToFloat("1,250.5"), 1250.5f);
    // The text ends with a separator, which leaves an empty last piece.
    EXPECT_THAT(Split_Regex("a1b22", "[0-9]+"), ElementsAre("a", "b", ""));
    // In the short form each digit is doubled: F, 0, 0, 8 become FF, 00, 00, 88, the last being
    // alpha.
    EXPECT_EQ(Tools::GetColorHex("#F008"), Engine::Color::FromBytes(255, 0, 0, 0x88));
    EXPECT_EQ(Tools::GetColorHex("White"), Engine::kWhite);
    EXPECT_EQ(Tools::GetColorHex("plaid"), Engine::kClear);
    EXPECT_EQ(Tools::md5(""), "");
    EXPECT_FALSE(Tools::AesEncrypt("text", "0123456789abcdef", Tools::CipherMode::CBC));
}

TEST_F(SdkTools, DrawsInARowReachEveryOutcomeAndNoOther) {
    const std::vector<int> pieces{1, 2, 3};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a draw that passed through
    // floating point would miss it. Both bounds can be drawn.
    const std::vector<std::string> bounds{"9007199254740993", "9007199254740994"};
    std::set<std::vector<int>> sorted, inserted, swapped;
    std::set<std::int64_t> numbers;
    for (int i = 0; i < 100; ++i) {
        sorted.insert(Tools::RandomSort(pieces));
        inserted.insert(Tools::RandomSortList(pieces));
        std::vector<int> list = pieces;
        // Shuffles in place, unlike the two Tools functions, and therefore needs a new copy in
        // every round.
        RandomSortList(list);
        swapped.insert(list);
        numbers.insert(ToRandomValue(bounds));
    }
    for (const auto& orders : {sorted, inserted, swapped}) {
        // Three pieces have 3! = 6 orders. If all are equally likely, 100 rounds miss one of them
        // about 7 times in 100 million runs.
        EXPECT_THAT(orders, testing::AllOf(SizeIs(6), testing::Each(testing::UnorderedElementsAre(1, 2, 3))));
    }
    EXPECT_THAT(numbers, ElementsAre(9007199254740993, 9007199254740994));
}

}  // namespace
