/*
 * Checks what the analytics code sends to the native plugins, as read from the calls the harness
 * records. The channel and its asset text are set first, the game is started, and the plugin's
 * answers are then delivered by name. Events raised before the plugin reports its start have to
 * wait for that report. The install referrer takes a path of its own: it is cut out of a query
 * string, deciphered, checked, and sent on to Firebase.
 */
#include "engine/prefs.h"
#include "services/publisher/analytics/analytics_ga.h"
#include "services/publisher/analytics/install_referrer.h"
#include "services/publisher/plugin_classes.h"
#include "tests/services/services_harness.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

struct Analytics : Test {
    // The channel, its app id and the recording are set before Start, so that the plugin's init
    // uses that id and is noted.
    void StartOn(std::string_view channel) {
        game.SetChannel(channel);
        Assets::OverrideText(fmt::format("VSDK/Android/{}/AnalyzeAsset", channel), R"({"TalkingDataAppId": "app"})");
        game.Record(PluginClass::kAnalytics);
        game.Start();
    }

    void ReportStart() { game.Deliver("NativeCallBack", "onTalkingDataIntSuc"); }

    ServicesHarness game;
};

TEST_F(Analytics, EarlyEventsWaitForThePluginAndAreSentOnce) {
    StartOn("KWZ");
    AnalyticsGA::OnEvent("first");
    // An event with no parameters is not sent, neither now nor after the plugin has started.
    TalkingDataGA::OnEvent("empty", {});
    AnalyticsGA::SetLevel(4);
    EXPECT_THAT(game.TakeCalls(), ElementsAre("init app KWZ_Other"));

    ReportStart();
    // A second report must not send the waiting events again.
    ReportStart();
    AnalyticsGA::SetLevel(4);
    AnalyticsGA::BuyTip("Ward");
    // SetLevel(4) was called both before and after the start, yet the level is reported once.
    EXPECT_THAT(game.calls,
                ElementsAre("onEvent first 触发条件 1", "onEvent 等级 Level 4", "onEvent 看广告 购买提示 Ward"));
}

TEST_F(Analytics, NothingIsSentOnTheShippedChannel) {
    StartOn("Honor");
    TalkingDataInit::a("Honor");
    ReportStart();
    AnalyticsGA::OnEvent("first");
    // The device id is still given on this channel, as 32 hexadecimal digits, although no call
    // reaches the plugin.
    EXPECT_THAT(TalkingDataGA::GetDeviceId(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(game.calls, IsEmpty());
}

TEST_F(Analytics, AnObjectIsShownOnlyOnItsChosenChannels) {
    StartOn("Oppo");
    game.LoadJson(
        R"({"children": [{"name": "Here", "ChannelActive": {"Oppo": true}}, {"name": "There", "ChannelActive": {"Vivo": true}}]})");
    EXPECT_TRUE(game.IsShown("Here"));
    EXPECT_FALSE(game.IsShown("There"));
}

TEST_F(Analytics, OnlyASoundInstallReferrerIsReportedAndOnlyOnce) {
    // {"campaign_group_id":42,"a_very_long_campaign_field_name":"x"}, enciphered with Python's cryptography package.
    const std::string sealed =
        "3274900d293f30298f2d9b41d840ff4960e8348892660ca7cd2397b407a3e3e202955c738ce03e7ca951c7b1fe5f4e776531f2f27501b8"
        "8ee1f6f7ca2f16d3b73d95b9d99b6b22abea3a8d28e88c";
    const std::string nonce = "0001020304050607";
    // Puts the JSON between two other parameters, so the reader has to find its value within the
    // query.
    const auto referrer = [](const std::string& data, const std::string& iv) {
        return fmt::format(R"(a=1&utm_content={{"source":{{"data":"{}","nonce":"{}"}}}}&b=2)", data, iv);
    };
    const auto deliver = [&](const std::string& text) { game.Deliver("NativeCallBack", "InstallReferrer", text); };
    game.Start();
    game.Record(PluginClass::kFirebaseAnalytics);
    Assets::OverrideText("FBInstallReferrerAsset", R"({"FB_Install_Referrer_Decryption_Key": "0001"})");
    deliver(referrer(sealed, nonce));
    EXPECT_TRUE(game.HasLogged("Decrypt Error")) << "a key of the wrong length";
    Assets::OverrideText(
        "FBInstallReferrerAsset",
        R"({"FB_Install_Referrer_Decryption_Key": "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"})");

    // In order: no utm_content, an array in place of an object, a nonce with an odd number of
    // digits, data that is not hexadecimal, data of a single byte, and sound data with one byte
    // too many in front.
    for (const std::string& flawed : {std::string("a=1"), std::string("utm_content=[]"), referrer(sealed, "123"),
                                      referrer("zz", nonce), referrer("00", nonce), referrer("00" + sealed, nonce)}) {
        deliver(flawed);
        // The entry marks a referrer as dealt with. Were a flawed one to set it, the sound one
        // below would not be reported.
        EXPECT_FALSE(Prefs::Has("InstallReferrer")) << flawed;
    }

    deliver(referrer(sealed, nonce));
    deliver(referrer(sealed, nonce));
    game.Wait(4s);
    EXPECT_THAT(game.TakeCalls(),
                ElementsAre("LogEvent install_referrer campaign_group_id 42 a_very_long_campaign_field_name x"));
    // The event goes out without this flag, but the user properties wait until it is set.
    InstallReferrerSend::IsFirebaseStarted() = true;
    game.Wait(2s);
    // With its at_ prefix the longer name is cut to 24 characters, the most Firebase allows for a
    // user property. The event above keeps the full name.
    EXPECT_THAT(game.calls,
                ElementsAre("SetUserProperty at_campaign_group_id 42", "SetUserProperty at_a_very_long_campaign_ x"));
}

}  // namespace
