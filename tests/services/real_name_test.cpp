/*
 * Takes players through the real-name check against a ServicePeer and watches whether the game
 * under the mask can be played. Boot restarts the game and points its services at the peer, Submit
 * fills in the form, and Settle lets game time and transfers go on together. Saved preferences and
 * the user record outlast a Boot, and many tests build on that. The tests outside the fixture
 * cover a late holiday list, the parsing of replies and the rules for identity numbers.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/config/settings.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/time/date.h"
#include "engine/ui/input_field.h"
#include "services/maker/real_name/auth_data.h"
#include "services/maker/real_name/authentication_client.h"
#include "services/maker/real_name/authentication_flow.h"
#include "services/maker/real_name/identity_number.h"
#include "services/maker/real_name/nonage_tip.h"
#include "services/maker/real_name/test_identities.h"
#include "services/publisher/plugin_classes.h"
#include "tests/services/services_harness.h"
#include "tests/support/http_test_server.h"
#include "tests/support/network_wait.h"
#include "tests/support/service_peer.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

/// A game with one button, on a channel that leaves the check to the game.
struct RealName : Test {
    RealName() { Script(); }

    // Replaces the whole script of the peer and adds the two known people to it. kTestSecondAdult
    // is not among them.
    void Script(Json script = Json::object()) {
        script["people"] = {{kTestAdult.idNumber, kTestAdult.name}, {kTestMinor.idNumber, kTestMinor.name}};
        peer.SetScript(script.dump());
    }

    // Settings are written after the restart and before the services start. The preparation runs
    // after the defaults, so it can spoil one of them, such as the CA file.
    void Boot(std::string_view channel = "Samsung", const Engine::Action& prepare = {}) {
        game.Restart();
        game.host.isOnline = true;
        game.SetChannel(channel);
        for (const char* host : {"maker.webHost", "realName.checkHost", "realName.queryHost"})
            Settings::SetText(host, peer.Host());
        Settings::SetText("network.caFile", peer.CaFile());
        Engine::Run(prepare);
        game.LoadJson(R"({"name": "Play", "pos": [500, 280], "size": 60, "Button": {}})");
        Services::BeforeFirstScene();
        Services::AfterFirstScene();
        bool hasBooted = false;
        Authentication_Flow::Init([&] { hasBooted = true; });
        // The boot callback comes even when the player is then held back, so it says nothing about
        // access; use CanPlay for that.
        EXPECT_TRUE(hasBooted) << "the game starts behind the overlay";
        Settle(1s);
    }

    void Settle(Seconds time) {
        RunWithNetwork(game, [end = Time::Now() + time.count()] { return Time::Now() >= end; });
    }

    void Submit(const TestIdentity& person) {
        for (const auto& [field, text] : {std::pair{"Inpt_Name", person.name}, {"Inpt_IDnumber", person.idNumber}}) {
            // Typing appends, so the text of an earlier attempt has to go first.
            game.Get<InputField>(field)->SetText("");
            game.Tap(field);
            game.Type(text);
        }
        game.Tap("Btn_IDcheck");
        // Long enough for the peer to answer, yet short enough for the toast to be still there for
        // the test to read.
        Settle(.2s);
    }

    bool CanPlay() const { return game.CanTap("Play"); }

    ServicesHarness game;
    // Takes its folder from the game, so it must be declared after it.
    ServicePeer peer{game.host.folders.cache};
};

TEST_F(RealName, AnAdultVerifiesOnceAndAWrongNumberIsRefused) {
    Boot();
    // This number has 17 characters, one too few, and gets the code -2, unlike the well-formed
    // number below that does not belong to the name.
    Submit({kTestAdult.name, "91000019900101001"});
    EXPECT_THAT(game.TextOf("FloatingText"), EndsWith("Code:-2"));
    Settle(3s);
    Submit({kTestAdult.name, kTestSecondAdult.idNumber});
    EXPECT_THAT(game.TextOf("FloatingText"), HasSubstr("请检查姓名与身份证号码"));
    EXPECT_FALSE(CanPlay()) << "a toast must not lift the mask";
    Settle(3s);
    EXPECT_FALSE(CanPlay());

    Submit(kTestAdult);
    EXPECT_TRUE(CanPlay());
    EXPECT_THAT(peer.Requests("/idcard").back()["plain"].get<std::string>(),
                MatchesRegex(R"(\{"name":"某一一","idNum":"910000199001010012","ai":"[0-9a-f]{32}"\})"));
    EXPECT_EQ(AuthData::GetIDNumber(), kTestAdult.idNumber);
    EXPECT_THAT(AuthData::GetPi(), StartsWith("token-"));
    // Parts such as the birth date are searched for too, so a number that is masked only in places
    // would still fail. Neither the log nor the stored preferences may hold them in readable form.
    for (const char* secret : {kTestAdult.name, "19900101", "19850505", "token-", "00112233"}) {
        EXPECT_FALSE(game.HasLogged(secret)) << secret;
        for (const char* key : {"AuthenticationName", "AuthenticationIdNumber", "AuthenticationPi"}) {
            EXPECT_THAT(Prefs::GetString(key), Not(HasSubstr(secret)));
        }
    }
    using std::filesystem::perms;
    for (const char* file : {"/prefs.json", "/velmora/velmora.data"}) {
        // The record and the preferences hold the identity, so no other user of the machine may
        // read them.
        EXPECT_EQ(std::filesystem::status(game.host.folders.saves + file).permissions(),
                  perms::owner_read | perms::owner_write)
            << file;
    }

    const size_t requests = peer.Requests().size();
    Boot();
    EXPECT_TRUE(CanPlay());
    // A verified player is let in from what is stored, without asking the service again.
    EXPECT_THAT(peer.Requests(), SizeIs(requests));
}

TEST_F(RealName, APendingAnswerIsAskedAfterTenTimesAndWhatWasSubmittedIsStored) {
    // The first check counts as one pending answer. Eleven therefore use up the check and all ten
    // queries, while ten leave a real answer for the last query.
    Script({{"pendingAnswers", 11}});
    Boot();
    Submit(kTestAdult);
    Settle(6s);
    EXPECT_THAT(peer.Requests("/idcard/authentication/query"), SizeIs(10));
    EXPECT_FALSE(game.TryFind("PPLoading"));
    EXPECT_FALSE(Authentication_Flow::isAuth());

    Script({{"pendingAnswers", 10}});
    Submit(kTestMinor);
    EXPECT_TRUE(game.IsShown("PPLoading"));
    // Changes the form while the answer is pending. The number that was sent has to be stored, not
    // the one now in the field.
    game.Get<InputField>("Inpt_IDnumber")->SetText(kTestAdult.idNumber);
    Settle(6s);
    EXPECT_EQ(AuthData::GetIDNumber(), kTestMinor.idNumber);
    EXPECT_EQ(Prefs::GetInt("AuthenticationNonage"), 11);

    game.Tap("Pop_NonageTip/Btn_Know");
    EXPECT_TRUE(game.host.hasQuit);
}

TEST_F(RealName, WithoutASoundServiceThePlayerIsToldToCheckTheNetwork) {
    const std::pair<const char*, Engine::Action> cases[] = {
        {"an unknown certificate", [] { Settings::SetText("network.caFile", ""); }},
        {"no host", [] { Settings::SetText("realName.checkHost", ""); }},
        {"no asset", [] { Assets::OverrideText("AuthenticationAsset", std::nullopt); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        Boot("Samsung", prepare);
        // The form may open only after the wait for the settings has run out, so this goes on well
        // past the second that Boot settles for.
        Settle(11s);
        Submit(kTestAdult);
        RunWithNetwork(game, [&] { return game.IsShown("FloatingText") && !game.TextOf("FloatingText").empty(); });
        EXPECT_EQ(game.TextOf("FloatingText"), "实名认证失败,请检查您的网络 \r\n Code:-1");
        EXPECT_FALSE(CanPlay());
    }
    // In none of the three cases may the identity have left the game.
    EXPECT_THAT(peer.Requests("/idcard"), IsEmpty());
}

TEST_F(RealName, AnIdentityIsNotRedirectedIntoTheClear) {
    HttpTestServer plain;
    Script({{"checkMovedTo", plain.Url("/check")}});
    Boot();
    Submit(kTestAdult);
    RunWithNetwork(game, [&] { return game.HasLogged("ErroCode:-1"); });
    // Shows that the check did reach the peer; without that, the empty list of the plain server
    // would prove nothing.
    EXPECT_THAT(peer.Requests("/idcard"), Not(IsEmpty()));
    EXPECT_THAT(plain.Requests(), IsEmpty());
}

TEST_F(RealName, AnIdentityInTheUserRecordIsOfferedMasked) {
    Boot();
    Submit(kTestAdult);
    // Deleting the preferences leaves the user record as the one place that still knows the
    // identity.
    Boot("Samsung", Prefs::DeleteAll);
    // The first character of the name and the first four of the number stay readable.
    EXPECT_EQ(game.TextOf("cardID"), "姓名:某** \n身份证:9100**************");
    game.Tap("Btn_Cancel");
    EXPECT_TRUE(game.IsShown("Pop_Authentication"));

    // The refused offer comes again at the next start, and accepting it lets the player in without
    // typing anything.
    Boot();
    game.Tap("Pop_AlreadyRegister/Btn_Know");
    EXPECT_TRUE(CanPlay());
    EXPECT_EQ(AuthData::GetName(), kTestAdult.name);
}

TEST_F(RealName, AMinorPlaysOnlyFromEightToNineOnRestDays) {
    // Stored in the clear, as it is still read.
    Prefs::SetString("AuthenticationIdNumber", kTestMinor.idNumber);
    Prefs::SetString("AuthenticationSuc", "1");
    game.host.utcOffset = 8 * 3600;
    // Sets the clock to a local time in June 2026 and boots, so the decision is made anew at
    // startup, while the stored holiday list carries over.
    const auto canPlayAt = [&](int day, int hour, int minute, const Engine::Action& prepare = {}) {
        game.host.SetUnixTime(DateTime{2026, 6, day, hour, minute}.ToUnix(game.host.utcOffset));
        Boot("Samsung", prepare);
        return CanPlay();
    };
    // The 1st is a Monday.
    Script({{"holidays", {{"holiday", {"20260603"}}, {"notrestday", {"20260607"}}}}});
    // The 3rd is a listed holiday, but the hour is checked first: a minute before eight the player
    // is refused without a request for the list.
    EXPECT_FALSE(canPlayAt(3, 19, 59));
    EXPECT_THAT(peer.Requests(), IsEmpty());
    EXPECT_TRUE(canPlayAt(3, 20, 10));
    EXPECT_TRUE(canPlayAt(3, 20, 50));
    EXPECT_THAT(peer.Requests(), SizeIs(1)) << "the list is kept for the day";
    // The 4th is an ordinary Thursday, while Friday the 5th counts as a rest day without being
    // listed.
    EXPECT_FALSE(canPlayAt(4, 20, 30));
    EXPECT_TRUE(canPlayAt(5, 20, 30));
    // The hour ends before 21:00, so nine sharp is too late even on a Saturday. The 7th is a
    // Sunday that the list turns into a working day.
    EXPECT_FALSE(canPlayAt(6, 21, 0));
    EXPECT_FALSE(canPlayAt(7, 20, 30));

    Script();
    EXPECT_FALSE(canPlayAt(12, 20, 30)) << "no list, no play";
    EXPECT_FALSE(canPlayAt(13, 20, 30, [] { Settings::SetText("maker.webHost", ""); }));

    // An empty list is still an answer, so the plain rule for weekends applies to Sunday the 14th.
    // A list that could not be had refuses the player, as on the two days before.
    Script({{"holidays", Json::object()}});
    EXPECT_TRUE(canPlayAt(14, 20, 59));
    game.Wait(61s);
    // Play began at 20:59 and the wait has passed nine; coming back from a pause makes the game
    // look at the clock again.
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    EXPECT_FALSE(CanPlay()) << "coming back after nine";
}

TEST_F(RealName, TapTapChecksThePlayerOnlyWhenItsAdapterStarted) {
    Boot("TapTap");
    // Without a client ID the adapter does not start, and after the dialog the game falls back on
    // its own form.
    game.Tap("PhoneDialog/First");
    EXPECT_TRUE(game.IsShown("Pop_Authentication"));

    Boot("TapTap", [&] {
        Assets::OverrideText("AntiAddictionAsset", R"({"taptapClientID": "client"})");
        game.Record(PluginClass::kTapTap);
    });
    for (const char* code : {"9002", "1001", "nonsense"}) game.Deliver("TapTap", "AntiState", code);
    // The three codes lead to two further calls: one repeats the first TapTapAnti word for word,
    // the other carries a different argument.
    ASSERT_THAT(game.calls, ElementsAre("TapTapInit client", StartsWith("TapTapAnti "), _, _));
    EXPECT_EQ(game.calls[2], game.calls[1]);
    EXPECT_NE(game.calls[3], game.calls[1]);
    EXPECT_FALSE(Authentication_Flow::isAuth());
    // This code ends the check and marks the player as an adult.
    game.Deliver("TapTap", "AntiState", "500");
    EXPECT_TRUE(Authentication_Flow::isAuth() && !Authentication_Flow::isNonage());
}

TEST_F(RealName, TestModeGoesToTheTestHostWithItsOwnCredentials) {
    Boot("Honor", [&] {
        Settings::SetText("realName.testHost", peer.Host());
        // Only the values for test mode are given, so a request that used the normal ones could
        // not succeed.
        Assets::OverrideText("AuthenticationAsset", R"({"isTest": true, "appID_test": "peer-app", "bizId_test": "1",
                                                        "secretKey_test": "00112233445566778899aabbccddeeff"})");
    });
    // The raw string needs a delimiter because the click handler contains a bracket followed by a
    // quote. Its second argument, abc, comes back as the last part of the request path.
    game.LoadJson(
        R"json({"name": "Driver", "size": 50, "AuthenticationTest": {}, "Button": {"onClick": "RunCase(7, 'abc')"}})json");
    game.Tap("Driver");
    RunWithNetwork(game, [&] { return game.HasLogged("认证成功"); });
    EXPECT_THAT(
        peer.Requests("/test/collection/loginout/abc").at(0)["plain"].get<std::string>(),
        MatchesRegex(
            R"(\{"collections":\[\{"no":1,"si":"\w{32}","bt":1,"ot":[0-9]{10},"di":"\w{32}","ct":2,"pi":"\w+"\}\]\})"));
}

TEST(MinorsHour, ALateHolidayListDoesNotLiftARefusal) {
    HttpTestServer server;
    // The list hangs until Release, which lets the test choose a moment after nine for its
    // arrival.
    server.Enqueue({.body = "{}", .fault = HttpTestServer::Fault::Stall});
    ServicesHarness game;
    // Two seconds before nine on a Saturday the first call may still ask for the list. After the
    // wait of three seconds the second call has to refuse.
    game.host.SetUnixTime(DateTime{2026, 6, 6, 20, 59, 58}.ToUnix(game.host.utcOffset));
    game.Restart();
    game.host.isOnline = true;
    Settings::SetText("maker.webHost", server.Url());
    game.Start();

    bool isLetIn = false;
    Pop_NonageTip::IfNeedOpen([&] { isLetIn = true; });
    game.Wait(3s);
    Pop_NonageTip::IfNeedOpen(nullptr);
    server.Release();
    // The stored list is the sign that the late answer has been handled; checking earlier would
    // pass even if it lifted the refusal.
    RunWithNetwork(game, [] { return Prefs::Has("HolidayAndNotRestDay"); });
    EXPECT_FALSE(isLetIn);
    EXPECT_TRUE(game.IsShown("Pop_NonageTip"));
}

TEST(RealNameReply, MissingPartsKeepTheirDefaults) {
    // A number in quotes is accepted as errcode, so "1001" gives 1001, and the status 0 beside it
    // comes out as -1. Null, a wrong type and text that is not JSON leave -1, and the raw reply is
    // kept as it came.
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"errcode": 0, "data": {"result": {"status": 1}}})", 0, 1},
        {R"({"errcode": "1001", "data": {"result": {"status": 0}}})", 1001, -1},
        {R"({"errcode": 0, "data": {"result": {"status": null}}})", 0, -1},
        {R"({"errcode": 0, "data": 3})", 0, -1},
        {R"({"errcode": null})", -1, -1},
        {"<html>", -1, -1},
    };
    for (const auto& [reply, errcode, status] : cases) {
        EXPECT_THAT(Velmora::Authentication::GetResult(reply), FieldsAre(errcode, status, "", reply));
    }
}

TEST(IdentityNumber, GivesAnAgeOnlyWhenWellFormed) {
    Harness game;  // on 1 June 2026
    // The birthday itself counts: born on 1 June 2008 gives 18, a day later 17. The check
    // character X may be in either case, and 0 stands for a number that is not well formed, here
    // also for 30 February and for 17 characters.
    const std::pair<const char*, int> cases[] = {
        {"910000200806010015", 18}, {"910000200806020010", 17},
        {"91000020000229004X", 26}, {"91000020000229004x", 26},
        {"910000199001010013", 0},  // the check character
        {"830000199001010012", 0},  // the province
        {"910000199002300011", 0},  // the date
        {"91000019900101001", 0},   {"", 0},
    };
    for (const auto& [number, age] : cases) EXPECT_EQ(IdentityNumber::CalculateAge(number), age) << number;
}

}  // namespace
