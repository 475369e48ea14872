/*
 * Runs the rating, version check, remote configuration and self-promotion services on a simulated
 * phone, and judges them by what reaches the screen, the log, the bridge or a local web server.
 * Each test builds its own harness. Remote settings are planted with Fetch, while web answers come
 * from an HttpTestServer, whose request list also shows what was not asked. Where the channel
 * matters it is set before the service starts, because it decides which source is used.
 */
#include "core/config/settings.h"
#include "engine/assets/sprite.h"
#include "engine/prefs.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "services/maker/store/check_version.h"
#include "services/maker/store/rate_mgr.h"
#include "services/maker/store/rate_pop.h"
#include "services/maker/store/remote_config.h"
#include "services/maker/store/self_ad_pop.h"
#include "services/maker/store/self_ad_request.h"
#include "services/publisher/plugin_classes.h"
#include "tests/services/save_files.h"
#include "tests/support/http_test_server.h"
#include "tests/support/network_wait.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Velmora;

// Writes into the map that RemoteConfig itself reads and marks the fetch as done, so a service
// waiting for settings finds them without a network. A second call with the same key overwrites
// the first value.
void Fetch(const std::string& key, const std::string& value) {
    RemoteConfig::allValues()[key] = value;
    RemoteConfig::isFetchComplete() = true;
}

TEST(Rating, TheLastStarTappedCounts) {
    ServicesHarness game;
    int stars = 0;
    Pop_Rate::OpenRate([&](int given) { stars = given; });
    game.Wait(.7s);
    EXPECT_EQ(game.TextOf("Title"), "Rate us");
    EXPECT_FALSE(game.IsShown("Submit"));
    game.Tap("Star3");
    game.Tap("Star1");
    const auto color = [&](const char* star) { return game.Get<Engine::Image>(star)->GetColor(); };
    // Star names count from 0, so Star1 is the second star and the answer below is 2. Tapping it
    // after Star3 must take the higher rating back: Star0 and Star1 share a colour that Star3
    // lacks.
    EXPECT_TRUE(color("Star0") == color("Star1") && color("Star1") != color("Star3"));
    game.Tap("Submit");
    EXPECT_EQ(stars, 2);
    EXPECT_FALSE(game.TryFind("Pop_Rate"));
}

TEST(Rating, OnlyGooglePlayIsAskedForAReviewUntilItAnswers) {
    for (const std::string channel : {"Honor", "GooglePlay"}) {
        ServicesHarness game;
        game.SetChannel(channel);
        std::vector<std::string> calls;
        Engine::Bridge::Provide(PluginClass::kStoreReview,
                                [&](std::string_view method, const Engine::Bridge::Args& args) {
                                    // The second argument is glued to the method name, so
                                    // "LaunchReviewFlow info" shows that the " info" given with
                                    // the accepted request came back at the launch. The count is
                                    // read after this push, so call 1 is refused and later ones
                                    // succeed.
                                    calls.push_back(std::string(method) + std::get<std::string>(args[1]));
                                    std::get<Engine::Bridge::Proxy>(args[0])(
                                        "onComplete", {calls.size() == 1 ? "PlayStoreNotFound" : "NoError", " info"});
                                    return Engine::Bridge::Value();
                                });
        game.Start();
        game.Wait(2s);
        EXPECT_THAT(calls, IsEmpty());
        game.Wait(10s);
        RateMgr::Instance()->ShowReview("");
        game.Step(3);
        if (channel == "Honor") {
            EXPECT_THAT(calls, IsEmpty());
        } else {
            EXPECT_THAT(calls, ElementsAre("RequestReviewFlow", "RequestReviewFlow", "LaunchReviewFlow info"));
        }
    }
}

TEST(Rating, AReviewServiceThatNeverAnswersIsAskedLessAndLessOften) {
    ServicesHarness game;
    game.SetChannel("GooglePlay");
    int calls = 0;
    Engine::Bridge::Provide(PluginClass::kStoreReview, [&](std::string_view, const Engine::Bridge::Args& args) {
        ++calls;
        std::get<Engine::Bridge::Proxy>(args[0])("onComplete", {"PlayStoreNotFound", ""});
        return Engine::Bridge::Value();
    });
    game.Start();
    game.Wait(30s);
    const int early = calls;
    // At the early pace of three calls in 30 seconds, ten minutes would bring 60 more, so the
    // bound of 4 holds only if the pauses grow.
    game.Wait(10min);
    EXPECT_GE(early, 3) << "it is asked again soon after a refusal";
    EXPECT_LE(calls - early, 4) << "and then ever more rarely";
}

TEST(VersionCheck, EachChannelHasItsSource) {
    const std::string document =
        R"({"data": [{"name": "TapTap", "version": 1.5}, {"name": "Vivo", "version": 2}, {"name": "IOS_EN", "version": 3}]})";
    // Version 0 stands for a callback without info. Other asks the server and finds no entry of
    // its name, Vivo has an entry yet sends no request, and IOS_EN takes the setting planted after
    // the check has begun. The versions are exact in binary, so comparing them for equality works.
    const struct {
        const char* channel;
        float version;
        size_t requests;
    } cases[] = {{"TapTap", 1.5, 1}, {"Other", 0, 1}, {"Vivo", 0, 0}, {"IOS_EN", 3, 0}, {"GooglePlay", 0, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.channel);
        ServicesHarness game;
        game.host.isOnline = true;
        game.SetChannel(expected.channel);
        HttpTestServer server;
        server.Route("/version", {.body = document});
        std::vector<float> answers;
        CheckVersion::Instance()->StartCheck([&](const auto& info) { answers.push_back(info ? info->version : 0); },
                                             server.Url("/version"));
        if (expected.version == 3) Fetch("Version", document);
        RunWithNetwork(
            game, [&] { return !answers.empty(); }, 31s);
        EXPECT_THAT(answers, ElementsAre(expected.version));
        EXPECT_EQ(server.Requests().size(), expected.requests);
    }
}

TEST(RemoteConfiguration, TypedReadersRefuseOtherValues) {
    ServicesHarness game;
    EXPECT_EQ(RemoteConfig::GetString("missing"), "");
    // Key and value are the same text, so GetBoolean("off") reads "off". A key with an empty value
    // reads as false, while an absent key throws.
    for (const char* value : {"YES", "off", "", "2"}) Fetch(value, value);
    EXPECT_TRUE(RemoteConfig::GetBoolean("YES"));
    EXPECT_FALSE(RemoteConfig::GetBoolean("off") || RemoteConfig::GetBoolean(""));
    EXPECT_EQ(RemoteConfig::LongValue("2"), 2);
    EXPECT_THROW(RemoteConfig::GetBoolean("2"), std::invalid_argument);
    EXPECT_THROW(RemoteConfig::GetBoolean("missing"), std::invalid_argument);
    EXPECT_THROW(RemoteConfig::DoubleValue("off"), std::invalid_argument);
}

TEST(SelfPromotion, ShowsACachedPictureOnceThePlayerIsVerified) {
    ServicesHarness game;
    game.host.isOnline = true;
    game.SetChannel("Other");
    Engine::Bitmap picture({3, 2}, {0, 0, 255, 255});
    // A single red pixel in a corner makes a flipped picture differ from the original in the pixel
    // comparison below.
    picture.At(0, 1) = {255, 0, 0, 255};
    ASSERT_TRUE(picture.SavePng(game.host.folders.cache + "/picture.png"));
    HttpTestServer server;
    server.Route("/tide.png", {.body = *Engine::ReadWholeFile(game.host.folders.cache + "/picture.png")});
    server.Route("/api/app_ad.php",
                 {.body = fmt::format(
                      R"({{"ID": 1, "AppName": "Tidewater", "ImageUrl": "{}", "DownUrl": "https://store.example/tide",
        "packageName": "com.other,com.velmora.hollowmere"}})",
                      server.Url("/tide.png"))});
    Settings::SetText("maker.webHost", server.Url());

    SelfADRequest::Init();
    RunWithNetwork(game, [&] { return !server.Requests().empty(); });
    // Longer than the 4.2 seconds allowed after verification, so the popup's absence here comes
    // from the missing verification and not from a slow start.
    game.Wait(6s);
    EXPECT_FALSE(game.TryFind("Pop_SelfAD"));
    Engine::Prefs::SetInt("AuthenticationSuc", 1);
    RunWithNetwork(
        game, [&] { return game.TryFind("Pop_SelfAD"); }, 4.2s);
    game.Wait(.5s);
    EXPECT_EQ(game.Get<Engine::Image>("Picture")->GetSprite()->texture->Pixels().pixels, picture.pixels);
    EXPECT_EQ(server.Requests().size(), 2u);
    game.Tap("Download");
    EXPECT_THAT(game.host.openedLinks, ElementsAre("https://store.example/tide"));
}

TEST(SelfPromotion, TakesTheLastEntryForThisAppAndOnlyWebAddresses) {
    ServicesHarness game;
    game.host.language = "ja";
    game.SetChannel("GooglePlay");
    Authentication_Flow::IsEn();
    SelfADRequest::Init();
    game.Wait(1s);
    // Planted after Init, so the popup has to wait for it. Two entries name this app, the second
    // at the end of a comma-separated list, and that later one wins; its Japanese text matches the
    // phone's language. Its file addresses must neither open nor load, yet the popup still appears
    // with its title.
    Fetch("Self_AD", R"({"data": [
        {"packageName": "com.velmora.hollowmere", "DownUrl": "https://early.example", "I18N": [{"AppName": "Early", "ImageUrl": "x"}]},
        {"packageName": "a,b,com.velmora.hollowmere", "DownUrl": "file:///bin/sh", "I18N": [
            {"systemLanguage": "English", "AppName": "Tidewater", "ImageUrl": "x"},
            {"systemLanguage": "Japanese", "AppName": "潮水", "ImageUrl": "file:///etc/passwd"}]},
        {"packageName": "com.other", "DownUrl": "https://other.example"}]})");
    game.Wait(5s);
    EXPECT_EQ(game.TextOf("Pop_SelfAD/Title"), "潮水");
    game.Tap("Download");
    EXPECT_THAT(game.host.openedLinks, IsEmpty());
    EXPECT_TRUE(game.HasLogged("only http and https pictures"));
}

}  // namespace
}  // namespace Testing
