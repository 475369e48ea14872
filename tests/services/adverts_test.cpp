/*
 * Checks which network a request for an advert reaches and how closely shows may follow each
 * other. Tests register stub networks, ask for adverts through the manager or the banner and
 * reward helpers, and read the outcome from one shared list of the types shown. Answers from the
 * native side are delivered by name through the harness, which also moves the time on. The last
 * test goes through the Android plugin and reads the recorded calls instead.
 */
#include "services/publisher/ads/ad_android.h"
#include "services/publisher/ads/ad_manager.h"
#include "services/publisher/ads/ad_weights.h"
#include "services/publisher/config/advert_assets.h"
#include "services/publisher/config/load_asset.h"
#include "services/publisher/native_callback.h"
#include "services/publisher/vsdk.h"
#include "tests/services/services_harness.h"

namespace {

using namespace Testing;
using namespace testing;
using namespace V_SDK;
using enum ADTYPE;

/// Has every format ready until told otherwise, and notes each show.
struct Network : AdBase {
    bool IsBannerReady(ADTYPE) override { return isReady; }
    bool IsInterAdReady(ADTYPE) override { return isReady; }
    bool IsRewardAdReady(ADTYPE) override { return isReady; }
    // Notes the network's own type, not the one asked for, so that a fallback shows up in the
    // list.
    void ShowBannerAd(ADTYPE) override { shown->push_back(adType); }
    void ShowInterstitialAd(ADTYPE) override { shown->push_back(adType); }
    void ShowRewardAd(ADTYPE) override { shown->push_back(adType); }

    bool isReady = true;
    // Belongs to the fixture. Add sets it before registering the network, and a show without it
    // would write through null.
    std::vector<ADTYPE>* shown = nullptr;
};

struct Adverts : Test {
    Adverts() {
        NativeCallBack::Create();
        VSDK::Instance()->Init();
    }

    Network& Add(ADTYPE type) {
        auto network = AdBase::CreateObj<Network>(type);
        // Taken before the pointer is moved away. Moving the pointer leaves the object where it
        // is, so tests can still switch isReady afterwards.
        Network& added = *network;
        added.shown = &shown;
        Ads().AdCtr().RegisterAd(std::move(network));
        return added;
    }

    static AdManager& Ads() { return *AdManager::Instance(); }

    // Members are built before the constructor's body runs, so the SDK is initialised with the
    // harness already in place.
    ServicesHarness game;
    std::vector<ADTYPE> shown;
};

TEST_F(Adverts, AVideoComesFromTheAskedNetworkElseThePreferredOneForTheLanguage) {
    Add(A_KWZ);
    Network& admob = Add(A_Admob);
    Add(A_GDT);
    Ads().ShowRewardAd(nullptr, A_Auto);
    Ads().ShowRewardAd(nullptr, A_GDT);
    Ads().ShowRewardAd(nullptr, A_Config);
    admob.isReady = false;
    Ads().ShowRewardAd(nullptr, A_Admob);
    game.host.language = "zh_CN";
    Ads().ShowRewardAd(nullptr, A_Auto);
    // One entry for each request in order: the fourth asked for A_Admob, which was not ready, and
    // went to A_KWZ. A_Auto moves from A_Admob to A_GDT once the language is zh_CN.
    EXPECT_THAT(shown, ElementsAre(A_Admob, A_GDT, A_KWZ, A_KWZ, A_GDT));
}

TEST_F(Adverts, ABannerFallsBackOnANetworkThatHasOne) {
    Add(A_GDT).isReady = false;
    Add(A_Honor);
    AdBanner::ShowBannerAd(Ads().AdCtr().Networks(), A_Config);
    AdBanner::ShowBannerAd(Ads().AdCtr().Networks(), A_GDT);
    // The two requests together give a single banner, and none comes from the network that is not
    // ready.
    EXPECT_THAT(shown, ElementsAre(A_Honor));
}

TEST_F(Adverts, InterstitialsKeepTheirDistance) {
    Add(A_GDT);
    EXPECT_FALSE(Ads().IsInterAd_WaitTimeOk());
    Ads().SetInterstitialAdWaitTime(0);
    game.Step();
    EXPECT_TRUE(Ads().IsInterAd_WaitTimeOk());

    int closes = 0;
    Ads().ShowInterstitialAd_WaitTime([&] { ++closes; });
    game.Deliver("NativeCallBack", "InterstitialClose");
    EXPECT_EQ(closes, 1);
    game.Wait(3s);
    Ads().ShowInterstitialAd();
    // A request 3 seconds after the first show is turned down, while the one 4 seconds later, 7 in
    // all, goes through.
    EXPECT_THAT(shown, SizeIs(1));
    game.Wait(4s);
    Ads().ShowInterstitialAd();
    EXPECT_THAT(shown, SizeIs(2));
}

TEST_F(Adverts, TheWeightedChoiceBreaksAStreak) {
    Add(A_Admob);
    Add(A_TTAd);
    LookCount streak;
    const auto draw = [&] { AdReward::ShowRewardAdConfig(streak, Ads().AdCtr().Networks()); };
    draw();
    EXPECT_THAT(shown, IsEmpty()) << "there are no weights yet";

    // A_GDT has by far the greater weight but is not registered, so the draws cannot land on it.
    ASSERT_TRUE(AdRandomCtr::InitRandomConfig(R"({"other": {"key": ["A_TTAd", "A_GDT"], "value": [30, 900]}})"));
    for (const char* flawed :
         {R"({"other": {"key": ["A_Admob"], "value": []}})", R"({"cn": {"key": ["A_None"], "value": [1]}})", "["}) {
        // A refused text must also leave the earlier weights in force, because the draws below
        // still rely on them.
        EXPECT_FALSE(AdRandomCtr::InitRandomConfig(flawed)) << flawed;
    }
    for (int i = 0; i < 4; ++i) draw();
    // After two shows of A_TTAd in a row the third goes to A_Admob, which has no weight at all,
    // and then A_TTAd may come again. `streak` carries the count from draw to draw.
    EXPECT_THAT(shown, ElementsAre(A_TTAd, A_TTAd, A_Admob, A_TTAd));
}

TEST_F(Adverts, DrawsFollowTheWeightsAndSurviveHavingNone) {
    for (const auto draw : {AdRandomCtr::GetItemRandom3, AdRandomCtr::GetRandomItem2}) {
        EXPECT_FALSE(draw({}));
        // A lone item is drawn even with a weight of 0, while an empty list gives no item.
        EXPECT_TRUE(draw({{.Weight = 0}}));
        int heavy = 0;
        for (int i = 0; i < 1000; ++i) heavy += draw({{.Weight = 200, .item = 0}, {.Weight = 800, .item = 1}})->item;
        // 800 of 1000 is the expected share. The standard deviation is about 13, so a margin of 50
        // leaves chance little room to fail the test.
        EXPECT_NEAR(heavy, 800, 50);
    }
}

TEST_F(Adverts, APluginNetworkStartsWithItsChannelsIdsAndShowsOnTheNextFrame) {
    std::string json;
    EXPECT_FALSE(LoadNetworkConfig<EngineAdAsset>("EngineAdAsset", json));
    EXPECT_THAT(game.TextOf("PhoneDialog/Body"), HasSubstr("Honor/EngineAdAsset"));
    Engine::Assets::OverrideText("EngineAdAsset", R"({"AdId": "common"})");
    Engine::Assets::OverrideText(ChannelAssetName("EngineAdAsset"), R"({"AdId": "own"})");
    ASSERT_TRUE(LoadNetworkConfig<EngineAdAsset>("EngineAdAsset", json));

    game.Record("adverts");
    AdAndroid::Init(json, "adverts")->ShowInterstitialAd(A_Auto);
    // With both texts present the channel's own one wins over the common one. The show is not
    // among the calls yet, as it waits for the next frame.
    EXPECT_THAT(game.TakeCalls(), ElementsAre(R"(init {"AdId":"own"})"));
    game.Step();
    EXPECT_THAT(game.calls, ElementsAre("showInterteristal"));
}

}  // namespace
