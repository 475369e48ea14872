/*
 * Opens the maker's pop-ups, toasts and loading mark over a game with a single button and checks
 * which of them keep taps from it. CanTap on "Play" is the probe: it is false while something
 * covers the button. The tests after the Overlay fixture build their own harness, for the privacy
 * step at startup, a volume fade and the login adapters.
 */
#include "services/maker/login/google.h"
#include "services/maker/login/login_mgr.h"
#include "services/maker/overlay/permissions_pop.h"
#include "services/maker/overlay/tips.h"
#include "services/maker/overlay/widgets.h"
#include "services/maker/real_name/auth_data.h"
#include "services/publisher/other_platforms.h"
#include "tests/services/services_harness.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

struct Overlay : Test {
    Overlay() { game.LoadJson(R"({"name": "Play", "pos": [520, 290], "size": 50, "Button": {}})"); }
    // Runs before the harness is destroyed, so an error logged anywhere in a test body fails that
    // test.
    ~Overlay() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // The half second lets the pop-up finish appearing before its button is tapped.
    void TapAfterPopIn(const char* path) {
        game.Wait(.5s);
        game.Tap(path);
    }

    ServicesHarness game;
};

TEST_F(Overlay, TheAgeTipCoversTheGameUntilItIsClosed) {
    Authentication_Flow::OpenAgeTip("");
    game.Step();
    EXPECT_THAT(game.TextOf("Pop_AgeTip/Body"), HasSubstr("16"));
    EXPECT_FALSE(game.CanTap("Play"));
    TapAfterPopIn("Btn_Know");
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST_F(Overlay, ThereIsOneLoadingMarkAndAToastLetsTapsThrough) {
    // Hiding a mark that was not shown must log no error, which the destructor checks.
    PPLoading::Hide();
    PPLoading::Show("first");
    PPLoading::Show("second");
    Authentication_Flow::ShowMsg("hello");
    game.Step();
    EXPECT_EQ(game.TextOf("PPLoading"), "second");
    // Two calls of Show share one mark and are not counted: a single Hide uncovers the game, while
    // the toast stays up without blocking it.
    PPLoading::Hide();
    game.Step();
    EXPECT_TRUE(game.IsShown("FloatingToast"));
    EXPECT_TRUE(game.CanTap("Play"));
    game.Wait(3s);
    EXPECT_FALSE(game.IsShown("AuthenticationRoot/Root"));
}

TEST_F(Overlay, ThePermissionPopStaysUntilThePlayerAgrees) {
    Assets::OverrideText("BuildSet", R"({"termsUrl": "https://example.invalid/terms"})");
    int closes = 0;
    auto* pop = Pop_PermissionsRequest::Open(nullptr);
    // Both storage permissions share one cell. The unknown name gets none and is also left out of
    // the request to the system.
    pop->OnOpen({"android.permission.READ_EXTERNAL_STORAGE", "unknown", "android.permission.WRITE_EXTERNAL_STORAGE"},
                [&] { ++closes; });
    pop->OnRefreshUI();
    TapAfterPopIn("Btn_Terms");
    EXPECT_THAT(game.host.openedLinks, ElementsAre("https://example.invalid/terms"));
    EXPECT_EQ(game.Find("Cells")->ChildCount(), 2) << "the hidden template and one cell for both names";

    // Refusing records no agreement and leaves the pop-up open, so that the other button can still
    // be tapped; closes stays at 0 until then.
    game.Tap("Btn_Refuse");
    EXPECT_FALSE(AuthData::IsAgreement());
    // Recording starts after the refusal, so the list holds just what the agreement sets off.
    game.Record(AndroidJavaClassMgr::kPluginClass);
    game.Tap("Btn_Permissions");
    EXPECT_TRUE(AuthData::IsAgreement());
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(
        game.calls,
        ElementsAre(
            "requestPermissions android.permission.READ_EXTERNAL_STORAGE,android.permission.WRITE_EXTERNAL_STORAGE"));
}

TEST_F(Overlay, ThePagesAndTheAccountTipOpenAndClose) {
    Pop_ContentTip::Open(2);
    EXPECT_EQ(game.TextOf("Pop_ContentTip/Title"), "用户协议");
    EXPECT_THAT(game.TextOf("Pop_ContentTip/Words"), HasSubstr("兑换码"));
    TapAfterPopIn("Btn_Know");

    int exits = 0;
    for (const char* button : {"Btn_Cancel", "Btn_Ok"}) {
        Pop_ExitAccountTip::Open([&] { ++exits; });
        TapAfterPopIn(button);
    }
    // Both buttons close the tip, but one alone runs the callback.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST(PrivacyStep, WithNoPhoneTheGameWaitsForTheAgreement) {
    Harness game;
    Assets::OverrideText("BuildSet", R"({"channelName": "Samsung"})");
    bool hasBooted = false;
    Authentication_Flow::Init([&] { hasBooted = true; });
    // No timeout stands in for the agreement: fifteen seconds pass without a boot or an identity
    // form.
    game.Wait(15s);
    EXPECT_FALSE(hasBooted);
    EXPECT_FALSE(game.TryFind("Pop_Authentication"));
    game.Tap("Btn_Permissions");
    EXPECT_TRUE(hasBooted);
    // The game boots in the very tap, while the identity form follows later. Code run at boot
    // cannot assume that the check is done.
    game.WaitUntil([&] { return game.IsShown("Pop_Authentication"); }, 12s, "the end of the wait for the settings");
}

TEST(OtherPlatforms, AFadeThatIsCompletedEarlyJumpsToItsEnd) {
    Harness game;
    auto* source = Node::Create("Source")->Add<OppoAudioSource>();
    source->FadeVolume(0, 1);
    game.Wait(.5s);
    EXPECT_THAT(source->volume, AllOf(Gt(0), Lt(1)));
    // Passing true finishes the fade, so the volume goes to its target 0 instead of staying at the
    // value it had halfway.
    source->KillTweens(true);
    EXPECT_EQ(source->volume, 0);
}

TEST(LoginAdapters, ARegisteredAdapterAnswersWithADerivedId) {
    using namespace Velmora::Login;
    // Puts the adapter behind the common login interface. The adapter reports a failure or a
    // sign-out as an empty id, which becomes false here.
    struct Google : IAppLogin {
        void Init(LoginCallback done) override {
            GoogleAuthAdapter::Instance()->Init([done](const std::string& id) { done(!id.empty(), LoginInfo{id}); });
        }
        void Login() override { GoogleAuthAdapter::Instance()->SignIn(); }
        void Logout() override {}
    };
    ServicesHarness game;
    std::vector<std::string> ids;
    const auto note = [&](bool isIn, const std::optional<LoginInfo>& info) {
        // Look at info after a success only; a refused login may bring none.
        ids.push_back(isIn ? info->LoginID : "out");
    };
    LoginMgr::Instance()->Register(LoginType::Google, std::make_shared<Google>());
    // Apple has no registered adapter, so this answers "out" at once instead of leaving the caller
    // waiting.
    LoginMgr::Instance()->Login(LoginType::Apple, note);
    LoginMgr::Instance()->Login(LoginType::Google, note);
    // The callback outlives the first answer: an empty id from the platform reaches it again and
    // adds the last "out".
    game.Deliver("GoogleAuthAdapter", "NativeCallBack", "");
    EXPECT_THAT(ids, ElementsAre("out", MatchesRegex("gp_[0-9a-f]{32}"), "out"));
}

}  // namespace
