/*
 * Checks what the gift code, publisher login, advert and tracking clients send over HTTP and what
 * they make of the answers. The fixture points their hosts at one local server, so a single
 * request list holds the traffic of them all. A request advances only while RunWithNetwork runs,
 * which is why Redeem and Settle wrap it. The last test needs no server and drives an advert unit
 * by the clock alone.
 */
#include "core/config/settings.h"
#include "core/crypto/encoding.h"
#include "engine/net/network.h"
#include "services/maker/gift/gift_code_manager.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/mini/ad_control.h"
#include "services/publisher/quor/mini/mini_config.h"
#include "services/publisher/quor/mini/web_api.h"
#include "tests/services/services_harness.h"
#include "tests/support/http_test_server.h"
#include "tests/support/network_wait.h"

namespace {

using namespace QuorSDK;
using namespace Testing;
using namespace testing;

// The server is declared before the game, so it is built first and outlives the game at the end.
// The constructor body runs after both exist and can therefore use the server's address.
struct WebEndpoints : Test {
    WebEndpoints() {
        game.host.isOnline = true;
        for (const char* host : {"maker.giftHost", "publisher.apiHost", "publisher.trackHost"})
            Settings::SetText(host, server.Url());
    }

    // An empty answer means that the callback has not come yet. Both outcomes write some text, so
    // a refusal ends the wait just as a gift does.
    std::string Redeem(const std::string& code) {
        std::string answer;
        GiftCodeManager::Instance()->GiftExchange(code, [&](const std::optional<GiftInfo>& gift) {
            answer = gift ? gift->value + " " + gift->propType : "refused";
        });
        RunWithNetwork(game, [&] { return !answer.empty(); });
        return answer;
    }

    void Settle() {
        // The end is computed once, when the lambda is made, so the run lasts one second of engine
        // time.
        RunWithNetwork(game, [end = Engine::Time::Now() + 1] { return Engine::Time::Now() > end; });
    }

    HttpTestServer server;
    ServicesHarness game;
};

TEST_F(WebEndpoints, WithoutThePublisherTheMakerRedeemsGiftCodes) {
    EXPECT_EQ(Redeem("abcd"), "refused");
    EXPECT_THAT(server.Requests(), IsEmpty());

    const auto encoded = Velmora::Crypto::ToBase64;
    // The number selects a gift and is not the amount: 2 gives 10 golds and 1 gives 5 of the named
    // kind. It may be text or a number, and a missing kind means golds. A negative status, the
    // unlisted number 77 and a body that is not Base64 are refused.
    const std::pair<std::string, std::string> cases[] = {
        {encoded(R"({"num": "2"})"), "10 golds"},
        {encoded(R"({"num": 1, "propType": "card", "status": 1})"), "5 card"},
        {encoded(R"({"num": "2", "status": -1})"), "refused"},
        {encoded(R"({"num": "77"})"), "refused"},
        {"<html>", "refused"},
    };
    for (const auto& [body, answer] : cases) {
        server.Enqueue({.body = body});
        EXPECT_EQ(Redeem("a&b=c"), answer) << body;
    }
    // Unescaped, the & and = in the code would split it into a further query parameter.
    EXPECT_EQ(server.Requests().back().target, "/littlegametime.php?gameid=a%26b%3Dc&exchange=yes");
    EXPECT_FALSE(game.IsShown("AuthenticationRoot/Root"));
}

TEST_F(WebEndpoints, AMiniGameLogsInGetsItsAdvertsAndReportsItsOrigin) {
    const std::string login = "/api/zorvane-quorsdk-server/mobile/login/getMiniToken";
    const std::string adverts = "/api/zorvane-quorsdk-advert/mobile/advert/downAdConfigure";
    // Joins the authorization header and the body of the first matching request. Before login
    // there is no token, so the login's text starts with a bare space. The request is copied
    // because operator[] on its headers needs a mutable object.
    const auto bodyOf = [&](std::string_view pathEnd) {
        for (auto request : server.Requests()) {
            if (request.Path().ends_with(pathEnd)) return request.headers["authorization"] + " " + request.body;
        }
        return std::string("not asked");
    };
    server.Route(
        login,
        {.body = R"({"status": 200, "data": {"token": "tok-1", "userId": 7, "nickName": "", "channelUserId": "o"}})"});
    server.Route(
        adverts,
        {.body = R"({"status": 200, "data": {"advertSwitch": true, "advertIdMini": {"bannerAdvertId": "a;b"}}})"});
    server.Route(
        "/track/mobile/activateMulti",
        {.body = R"({"status": 200, "data": {"deviceSource": "s", "trackDeviceId": "d", "trackToken": "t"}})"});
    MiniSDKConfig::Get().channelId = 12;
    MiniTtrackConfig::Get() = {.trackSwitch = true, .trackChannelId = "12345678", .trackAppKey = "key"};

    QuorSDKMiniManager::login("proof");
    Settle();
    EXPECT_TRUE(QuorSDKManager::Instance().IsLogin);
    EXPECT_EQ(bodyOf("getMiniToken"), " channelId=12&extension=proof&gameVersion=1.0.0&sdkVersionCode=0");
    EXPECT_EQ(bodyOf("activateMulti"),
              "tok-1 trackChannelId=12345678&gameAppId=1234&osType=3&sign=B5908B2C8BBBAFE07F31FAB56DE03478");
    // Combines two earlier answers: user 7 comes from the login, and the device source and id come
    // from activateMulti. It can be sent only after both have arrived.
    EXPECT_EQ(bodyOf("reportUserAscribeTrack"),
              "tok-1 channelId=12&deviceSource=s&trackChannelId=12345678&trackDeviceId=d&userId=7");
    EXPECT_FALSE(game.HasLogged("tok-1") || game.HasLogged("proof"));

    game.Restart();
    Settings::SetText("publisher.apiHost", server.Url());
    server.Route(login, {.body = R"({"status": 401})"});
    server.Route(adverts, {.status = 500});
    bool hasFailed = false;
    QuorSDKManager::Interface().OnLoginFail.Set([&] { hasFailed = true; });
    QuorSDKMiniManager::login("proof");
    QuorSDKMiniManager::getAdConfigToApp();
    Settle();
    EXPECT_TRUE(hasFailed);
    // The advert route now answers 500, so the ids must come from the first half of the test,
    // where "a;b" was split at the semicolon.
    EXPECT_THAT(MggControl::Instance().advertIds[MggAdType::Banner], UnorderedElementsAre("a", "b"))
        << "from the cache";
}

TEST(MiniGameAdvert, TakesItsIdsInTurnAndGivesUpAfterTenFailures) {
    struct FailingUnit : MggAdInterface {
        void load(const std::string& id) override {
            tried += id;
            OnLoad(false);
        }
        void hide() override {}
        std::string tried;
    };
    ServicesHarness game;
    game.Start();
    MggControl::Instance().advertIds[MggAdType::Reward] = {"a", "b", "c"};
    const auto unit = std::make_shared<FailingUnit>();
    // A hidden video draws on the ids stored under Reward. Each load fails at once and adds its
    // one-letter id, so the text records the order: it starts at the second id, wraps after "c"
    // and stops at ten letters, although 70 seconds are allowed.
    unit->Init(MggAdType::HiddenVideo);
    game.Wait(70s);
    EXPECT_EQ(unit->tried, "bcabcabcab");
}

}  // namespace
