/*
 * Plays the phone services through a started ServicesHarness and checks what a player sees and
 * gets: the login, rewarded videos, gift codes, the back key, native alerts and web links. The
 * fixture's constructor starts the game, so a test calls Start itself just after a Restart.
 * Requests go to singletons and are answered by callbacks over later frames, which is why the
 * helpers step the game before a test looks at the outcome. Answers are collected in a list and
 * closings in a count, so a repeated answer is seen too.
 */
#include "core/sdk/device_tools.h"
#include "core/sdk/user_data.h"
#include "engine/net/network.h"
#include "engine/text/text_style.h"
#include "services/maker/gift/gift_code_manager.h"
#include "services/maker/real_name/authentication_flow.h"
#include "services/publisher/ads/ad_manager.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/vsdk.h"
#include "tests/services/services_harness.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

struct DesktopPhone : Test {
    DesktopPhone() { game.Start(); }

    void AskForVideo() {
        AdManager::OnAdClose() = [this] { ++closes; };
        AdManager::Instance()->ShowRewardAd([this](bool isPaid) { results.push_back(isPaid); });
        game.Step(2);
    }

    // The callback writes to locals by reference, so it has to come within the two frames stepped
    // here; without it the caller gets "no answer", which matches neither a gift nor a refusal.
    std::string Redeem(const std::string& code) {
        std::string answer = "no answer";
        GiftCodeManager::Instance()->GiftExchange(code, [&](const std::optional<GiftInfo>& gift) {
            answer = gift ? gift->value + " " + gift->propType : "refused";
        });
        game.Step(2);
        return answer;
    }

    ServicesHarness game;
    std::vector<bool> results;
    int closes = 0;
};

TEST_F(DesktopPhone, TheShippedBuildLogsInAndLetsThePlayerInWithoutTheNetwork) {
    game.host.isOnline = true;
    bool isLetIn = false;
    Authentication_Flow::Init([&] { isLetIn = true; });
    EXPECT_TRUE(isLetIn);
    VSDK::Instance()->Init();
    // Stopping at the first transfer keeps it in flight for the next check; a plain wait could
    // miss one that starts and ends before second 12.
    game.WaitUntil([] { return Time::Now() > 12 || Network::TransfersInFlight() > 0; }, 13s);

    EXPECT_EQ(Network::TransfersInFlight(), 0);
    EXPECT_TRUE(QuorSDK::QuorSDKManager::Instance().IsLogin);
    EXPECT_FALSE(game.TryFind("AuthenticationRoot"));
    EXPECT_FALSE(AdManager::Instance()->IsInterAdOk());
    EXPECT_EQ(Velmora::Core::UserData::GetData(true).startCount, 1);
    EXPECT_EQ(Velmora::Core::UserData::GetData().gameTotalTime, 15);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(DesktopPhone, AWatchedVideoPaysOnceAndTimeGoesOn) {
    AskForVideo();
    // The waits bracket the five second mark: at 4.8 s the video still holds time at scale 0, and
    // .3 s later it has paid. Wait therefore has to move on while the scale is 0.
    game.Wait(4.8s);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(results, IsEmpty());

    game.Wait(.3s);
    EXPECT_THAT(results, ElementsAre(true));
    // One watched video runs the close handler twice but the result callback once, so a reward
    // must not hang on the close handler.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.TryFind("VideoCard"));
}

TEST_F(DesktopPhone, AVideoClosedEarlyPaysNothingAndTimeGoesOn) {
    AskForVideo();
    game.Tap("VideoCard/Close");
    // Six seconds outlast the video, so a payment made at its normal end would appear as a second
    // result.
    game.Wait(6s);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_GT(closes, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DesktopPhone, AGiftCodePaysOnceForAnInstallation) {
    EXPECT_EQ(Redeem("nonsense"), "refused");
    EXPECT_EQ(Redeem("welcome"), "10 golds");
    // The redeemed code has to be remembered across a restart. That "lantern" still pays
    // afterwards shows that the memory is kept by code and does not block the whole installation.
    game.Restart();
    game.Start();
    EXPECT_EQ(Redeem("welcome"), "refused");
    EXPECT_EQ(Redeem("lantern"), "15 golds");
}

TEST_F(DesktopPhone, TheBackKeyAsksOnceInThePlayersLanguage) {
    SetTextLanguage(TextLanguage::Japanese);
    game.Back();
    game.Step(3);
    EXPECT_EQ(game.TextOf("ExitDialog/First"), "終了する");
    game.Tap("ExitDialog/Second");
    EXPECT_FALSE(game.TryFind("ExitDialog"));
    EXPECT_FALSE(game.host.hasQuit);

    // The question was declined above, so a new press of the key has to bring it back.
    game.Back();
    game.TapWhenReady("ExitDialog/First");
    EXPECT_TRUE(game.host.hasQuit);
}

TEST_F(DesktopPhone, AnAlertRunsTheActionOfItsButton) {
    // Text is appended, so running both actions, or one of them twice, would give something other
    // than "no".
    std::string pressed;
    V_SDK::Tools::ShowNativeAlert(
        "Title", "Message", "Yes", "No", [&] { pressed += "yes"; }, [&] { pressed += "no"; });
    game.Step();
    game.Tap("PhoneDialog/Second");
    game.Step();
    EXPECT_EQ(pressed, "no");
}

TEST_F(DesktopPhone, TheNetworkAlertComesOnceWhenSwitchedOn) {
    // Nothing here puts the host online, yet no alert comes until StartNetWorkCheck is set.
    game.Wait(4s);
    EXPECT_FALSE(game.TryFind("PhoneDialog"));
    VSDK::Instance()->StartNetWorkCheck = true;
    game.Wait(10s);
    EXPECT_EQ(game.TextOf("PhoneDialog/Title"), "Network error");
    EXPECT_FALSE(game.IsShown("PhoneDialog/Second"));
    game.Tap("PhoneDialog/First");
    game.Step();
    EXPECT_TRUE(game.host.hasQuit);
    EXPECT_FALSE(game.TryFind("PhoneDialog"));
}

TEST_F(DesktopPhone, OnlyWebAddressesAreOpened) {
    // The file address, the word shaped like a program option and the empty string must leave no
    // trace in openedLinks.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.invalid/terms"})
        VSDK::ShowWebView(url);
    EXPECT_THAT(game.host.openedLinks, ElementsAre("https://example.invalid/terms"));
}

}  // namespace
