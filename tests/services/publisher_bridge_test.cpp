/*
 * Checks the bridge between the game and the publisher's platform in both directions. Incoming
 * messages are JSON with a type and a msg, delivered to a named receiver; outgoing calls are
 * recorded as one line of text each and compared literally. In the PublisherBridge fixture a
 * message drives QuorSDKManager, which updates login, time scale and callbacks. The later tests
 * choose another variant by loading a GameSetting before Start, or build an interface directly.
 */
#include <nlohmann/json.hpp>

#include "core/sdk/event_center.h"
#include "services/publisher/ads/ad_manager.h"
#include "services/publisher/quor/game_setting.h"
#include "services/publisher/quor/ios.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/toast_mgr.h"
#include "services/publisher/quor/variants.h"
#include "tests/services/services_harness.h"

namespace {

using namespace Engine;
using namespace QuorSDK;
using namespace Testing;
using namespace testing;

QuorSDKManager& Sdk() {
    return QuorSDKManager::Instance();
}

// A recorded call is the method name, a space and the arguments. The odd spellings, here and in
// the payloads, are what the tests hold the requests to, so renaming them breaks the match.
Matcher<std::string> Request(const std::string& typeAndPayload) {
    return Eq("ReciveMessageFromEngine " + typeAndPayload);
}

struct PublisherBridge : Test {
    PublisherBridge() {
        // Has to come before Start, or the requests made during startup would be missing from
        // calls.
        game.Record(AndroidJavaClassMgr::kActivityClass);
        game.Start();
    }

    // Hands the text over untouched so that a test can send something malformed; Callback builds
    // the well-formed envelope on top of it.
    void Raw(const std::string& text) { game.Deliver("QuorReceive", "recieveMessageFromAndroid", text); }
    void Callback(int type, const std::string& msg) { Raw(Json{{"type", type}, {"msg", msg}}.dump()); }
    // The advert report is JSON inside a JSON string, with the kind as a number and the status as
    // text: Report(4, 505) sends type 14 with the msg {"adType":4,"adStatus":"505"}.
    void Report(int kind, int status) {
        Callback(14, Json{{"adType", kind}, {"adStatus", std::to_string(status)}}.dump());
    }
    void AskForVideo() {
        AdManager::Instance()->ShowRewardAd([this](bool isPaid) { results.push_back(isPaid); });
    }

    ServicesHarness game;
    std::vector<bool> results;
};

TEST_F(PublisherBridge, ALoginIsFollowedByTheRoleAndAVideoQuery) {
    Callback(2, "secret-token");
    game.Wait(2.1s);
    // The player is logged in by now, and the list below has room for one login request in all, so
    // a repeated call must not add another.
    Sdk().Login();
    // The pattern fixes eight of the thirteen digits of roleCreateTime. It is therefore in
    // milliseconds and may lie anywhere within a span of 100 seconds, which leaves room for the
    // startup.
    EXPECT_THAT(game.calls,
                ElementsAre(Request("1 "),
                            AllOf(StartsWith(R"(ReciveMessageFromEngine 39 {"dataType":2,"roleID":"角色_ID")"),
                                  ContainsRegex("\"roleCreateTime\":17803152[0-9]{5},")),
                            "getVideoFlag"));
    EXPECT_FALSE(game.HasLogged("secret-token"));
}

TEST_F(PublisherBridge, LogoutAndAccountSwitchBecomeServiceEvents) {
    for (const auto& [type, event] : {std::pair{9, "LoginOut"}, {10, "SwitchAccount"}}) {
        int heard = 0;
        V_SDK::EventCenter::SetEvent(this, event, [&] { ++heard; });
        // Each round logs in first; otherwise a false IsLogin at its end would prove nothing.
        Callback(2, "");
        Callback(type, type == 10 ? "secret-token" : "");
        EXPECT_EQ(heard, 1) << event;
        EXPECT_FALSE(Sdk().IsLogin);
    }
    EXPECT_FALSE(game.HasLogged("secret-token"));
}

TEST_F(PublisherBridge, RequestsAreSpelledAsThePublisherExpects) {
    // Drops the requests of the startup, so the list below begins with the first banner.
    game.TakeCalls();
    Sdk().ShowBanner("top", {}, "x");
    Sdk().ShowBanners("top");
    Sdk().UmCustomeEvents("door", "open");
    Sdk().UmCustomeEvent("door");
    // The slot and the content travel joined as "3_save", and the empty text of the next call is
    // sent as "default".
    Sdk().SetGameArchive("3", "save", nullptr);
    Sdk().GetBlockedWords("", nullptr);
    Sdk().callSpecialFinc("Share", "{}");
    // Asks for the icon flag before it sends the position, which accounts for two entries below.
    Sdk().ShowFloatIcon(.5f, 2);
    // This single press gives both of the closing 8 requests.
    game.Back();
    game.Step(3);
    EXPECT_THAT(game.calls,
                ElementsAre(Request(R"(4 {"postion":"top","data":"x"})"), Request(R"(4 {"postion":"top","data":""})"),
                            Request(R"(20 {"eventId":"door","data":{"door":"open"}})"),
                            Request(R"(20 {"eventId":"door"})"), Request("25 3_save"), Request("30 default"),
                            Request(R"(33 {"funname":"Share","data":"{}"})"), "getFloatIconFlag",
                            Request(R"(34 {"PosX":0.5,"PosY":2.0,"data":""})"), Request("8 "), Request("8 ")));
    EXPECT_THROW(Sdk().OpenURL("https://example.invalid"), NotImplemented);
}

TEST_F(PublisherBridge, AnswersReachTheirCallers) {
    std::vector<std::string> heard;
    const auto note = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    Sdk().GetGameArchive("3", [&](const std::string& archive) { heard.push_back(archive); });
    Sdk().GetBlockedWords("x", [&](bool ok, bool isBlocked) { heard.push_back(fmt::format("{} {}", ok, isBlocked)); });
    Sdk().ShowSplash({.onAdShowFailed = note("splash failed")});
    Sdk().ShowInters({.onAdShowFailed = note("interstitial failed"), .onAdClicked = note("clicked")});
    Callback(12, R"({"gameArchive": "save"})");
    // The type may also come as text. The two answers are split at the underscore and read without
    // regard to case, so "True_false" becomes true and false.
    Raw(R"({"type": "13", "msg": "True_false"})");
    // Status 502 runs the failure handler for kind 1, but for kind 3 it adds nothing although a
    // handler is set. 506 is the click, and the report for kind 9 is passed over.
    for (const auto& [kind, status] : {std::pair{1, 502}, {3, 502}, {3, 506}, {9, 505}}) Report(kind, status);
    EXPECT_THAT(heard, ElementsAre("save", "true false", "splash failed", "clicked"));
}

TEST_F(PublisherBridge, AMalformedMessageIsOneErrorLine) {
    // In turn: no text, no object, no msg, a type that is a word, one answer where two belong, a
    // gift whose number is text, and a null kind. A message is reported once and then dropped.
    for (const char* text :
         {"", "[2]", R"({"type": 2})", R"({"type": "two", "msg": ""})", R"({"type": 13, "msg": "true"})",
          R"({"type": 6, "msg": "{\"propNumber\": \"5\", \"propType\": \"golds\", \"msg\": \"\"}"})",
          R"({"type": 14, "msg": "{\"adType\": null}"})"}) {
        game.ClearLog();
        Raw(text);
        EXPECT_THAT(game.Errors(), SizeIs(1)) << text;
    }
    // One of the texts has the login type but no msg, and must not log the player in.
    EXPECT_FALSE(Sdk().IsLogin);
}

TEST_F(PublisherBridge, AVideoThatEndsWithoutAResultDoesNotFreezeTheGame) {
    AskForVideo();
    // The advert ends with neither a start nor a result, so the caller gets false and time runs.
    Report(4, 505);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));

    AskForVideo();
    Report(4, 504);
    EXPECT_EQ(Time::Scale(), 0);
    // Time runs again as soon as the video is closed, without waiting for the result, which type 7
    // brings afterwards.
    Report(4, 507);
    EXPECT_EQ(Time::Scale(), 1);
    Callback(7, "1");
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(true)) << "a late result still pays";

    // With no answer from the platform, the request must not leave the caller waiting or time
    // stopped.
    game.answers["ReciveMessageFromEngine"] = std::nullopt;
    AskForVideo();
    game.Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(PublisherBridge, WithNoVideoAToastSaysSoAndGoesAway) {
    game.answers["getVideoFlag"] = false;
    int failures = 0;
    // Both ways to hear of a failure are used, and each is called once.
    Sdk().ShowReward(nullptr, [&] { ++failures; }, {.onAdShowFailed = [&] { ++failures; }});
    game.Step();
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(game.IsShown("Toast"));
    EXPECT_EQ(game.TextOf("Toast"), "暂时没有广告！");
    game.Wait(3s);
    EXPECT_FALSE(game.IsShown("Toast"));
}

TEST(PublisherToast, WithoutItsPanelItOnlyLogs) {
    // The plain harness brings no toast panel, so the text has to end up in the log.
    Harness game;
    ToastMgr::Instance()->Show("no video");
    game.Step(2);
    EXPECT_TRUE(game.HasLogged("no video"));
}

TEST(PublisherVariants, TheNoAdvertVariantPaysAtOnce) {
    ServicesHarness game;
    // The setting must be in the scene before Start, which picks the variant from it.
    game.LoadJson(R"({"name": "Setting", "GameSetting": {"appChannelType": "NoAd"}})");
    game.Start();
    int paid = 0;
    // Pays inside the call, with no frame in between; there is no video that would stop time.
    Sdk().ShowReward([&] { ++paid; }, nullptr);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Sdk().IsLogin);
    EXPECT_THROW(Sdk().getNewTime(), NotImplemented);
}

TEST(PublisherVariants, AMiniGameWithoutItsPlatformSaysSoOnceAndDoesNothing) {
    ServicesHarness game;
    game.LoadJson(R"({"name": "Setting", "GameSetting": {"appChannelType": "TiKTok"}})");
    game.Start();
    Sdk().GetGift("welcome");
    EXPECT_FALSE(AdManager::Instance()->IsRewardAdOk());
    // Two different requests were made, but the missing platform is reported once.
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("TiTokInterfaceMini")));
}

TEST(PublisherVariants, TheSimulatorShowsPanelsAndPaysWhenTheVideoIsClosed) {
    ServicesHarness game;
    game.Start();
    game.Load("Publisher/Simulator");
    std::string result;
    // The result comes through the manager's shared interface and not through the simulator object
    // that shows the video.
    QuorSDKManager::Interface().OnRewardVideo.Set([&](const std::string& code) { result = code; });
    const auto simulator = MakeSimulatingInterface();

    simulator->ShowFloatIcon(100, -50, "");
    EXPECT_EQ(game.Find("Simulator/Icon/Panel")->AnchoredPosition(), Vec2(100, -50));
    simulator->HideFloatIcon();
    EXPECT_FALSE(game.IsShown("Simulator/Icon/Panel"));

    simulator->ShowReward("");
    game.Tap("RewardVideo/Close");
    EXPECT_EQ(result, "1");
    EXPECT_FALSE(game.IsShown("RewardVideo/Panel"));

    game.Find("Simulator/Setting/Panel")->SetActive(true);
    game.Tap("Tab0");
    game.Tap("Tab2");
    // Choosing a tab has to take the mark off the one chosen before.
    EXPECT_FALSE(game.IsShown("Tab0/Mark"));
    EXPECT_TRUE(game.IsShown("Tab2/Mark"));
}

TEST(PublisherVariants, TheIosReceiverKnowsTheFirstFiveKindsOfAdvert) {
    ServicesHarness game;
    game.Start();
    EXPECT_EQ(MakeIosInterface()->requestChannelValue(), 1);
    std::vector<int> kinds;
    // Kind 5 lies just inside the range and kind 6 just outside. Both get a handler, so the
    // missing 6 shows that the receiver dropped the report.
    for (int kind : {5, 6}) {
        QuorSDKManager::Interface().HandlerFor(kind)->Set(
            [&](const AdParams& report) { kinds.push_back(report.adType); });
        game.Deliver("OSEvent", "OnAdStatusResult",
                     Json{{"adCode", "a"}, {"adSource", 1}, {"adType", kind}, {"adStatus", 504}}.dump());
    }
    EXPECT_THAT(kinds, ElementsAre(5));
}

}  // namespace
