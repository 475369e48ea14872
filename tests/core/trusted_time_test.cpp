/*
 * Checks where the game's notion of the current time comes from and how it is used.
 * GetServerTime::DataStandardTime starts the search, HTTP and NTP sources supply candidates,
 * AddTime collects them, and Tools turns the result into stamps, dates and day counts. Some tests
 * feed AddTime or the parsers directly, while others run real sockets on the loopback interface.
 * Those have to wait in real time while they step the game, because the harness clock does not
 * hurry the network.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/config/settings.h"
#include "core/sdk/tools.h"
#include "core/time/server_time.h"
#include "core/time/time_sources.h"
#include "engine/prefs.h"
#include "engine/time/uptime.h"
#include "tests/support/child_process.h"
#include "tests/support/http_test_server.h"
#include "tests/support/network_wait.h"

namespace {

using namespace Testing;
using namespace V_SDK;
using ServerTimeUtil::AddTime;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::int64_t kServerTime = 1'700'000'000;
constexpr std::int64_t kMonday = 1'780'272'000;  // 1 June 2026, 00:00 UTC
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// Builds the 48 bytes of an NTP answer: 40 zero bytes, then the transmit time as whole seconds and
// a 32-bit fraction, both in network byte order.
std::string NtpPacket(std::uint32_t seconds, std::uint32_t fraction = 0) {
    const std::uint32_t stamp[] = {htonl(seconds), htonl(fraction)};
    return std::string(40, '\0').append(reinterpret_cast<const char*>(stamp), sizeof stamp);
}

struct TrustedTime : testing::Test, Harness {
    // Clock and zone are set before the restart, so that the game starts up with them. The search
    // for a trusted time comes last.
    void StartAt(std::int64_t time, int zone) {
        host.SetUnixTime(time);
        host.utcOffset = zone;
        Restart();
        GetServerTime::DataStandardTime();
    }
    // Gives every source its own path on the one server, which lets a test route or count them
    // separately.
    void PointHttpSourcesAt(const HttpTestServer& server) {
        for (const std::string name : {"video", "retail", "makerChina", "makerInternational", "cdn", "storeLog"}) {
            Settings::SetText("time.http." + name, server.Url("/" + name));
        }
    }
    void PointNtpAt(int port, std::string_view secondHost) {
        // fmt turns each doubled brace into a single one, so only the port and the second host are
        // filled in.
        Settings::Override(
            fmt::format(R"({{"time":{{"ntp":{{"port":{},"pool":"127.0.0.1","cdn":"{}"}}}}}})", port, secondHost));
    }
    void AwaitAcceptance() {
        // The comma runs a frame before every check, since acceptance may depend on the game's own
        // updates.
        AwaitInRealTime([this] { return Step(), GetServerTime::IsGetServerTime(); }, "a trusted time");
    }
};

// 4,000,000,000 lies beyond 2,147,483,647, the last second a signed 32-bit stamp can hold.
TEST_F(TrustedTime, TheShippedGameTrustsTheClockItStartedWithEvenPast2038) {
    host.isOnline = true;
    StartAt(4'000'000'000, 0);
    // Turning the device clock back after the start must not matter: ten seconds later the time is
    // the starting value plus 10.
    host.SetUnixTime(kMonday);
    Wait(10s);
    EXPECT_EQ(Tools::GetNowTimeStamp(), 4'000'000'010);
    EXPECT_TRUE(Tools::IsGetServerTime());
    EXPECT_FALSE(GetServerTime::IsGetServerTime());
    // The same question gets another answer for this channel, where a time confirmed by sources is
    // required and none has arrived.
    Tools::SetChannelID(ChannelID::TapTap);
    EXPECT_FALSE(Tools::IsGetServerTime());
}

TEST_F(TrustedTime, TheNightThatTheMachineSleptThroughCounts) {
    StartAt(kMonday, 0);
    // Eight hours are reported at once, with no frames in between, and have to be added to the
    // time in full.
    Engine::Time::ReportUptime(8 * 3600);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kMonday + 8 * 3600);
}

TEST_F(TrustedTime, TwoDifferentSourcesMustAgreeOnAPlausibleTime) {
    StartAt(kMonday, 0);
    Wait(45s);
    // These two agree with each other but lie just after 1970, so the time is refused and the
    // error names the first value, 5.
    AddTime("zero1", 5);
    AddTime("zero2", 7);
    AddTime("a", kServerTime);
    // A source cannot confirm itself, and b is 100 seconds away from a, which is too far to count
    // as agreement.
    AddTime("a", kServerTime);
    AddTime("b", kServerTime + 100);
    EXPECT_FALSE(GetServerTime::IsGetServerTime());
    EXPECT_THAT(Errors(), testing::ElementsAre("SetServerTime Erorr:5"));

    // 60 seconds from a and 40 from b, so agreement is reached. The accepted time is a's value,
    // and "late" no longer changes it.
    AddTime("c", kServerTime + 60);
    AddTime("late", kServerTime + 100);
    Wait(10s);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kServerTime + 10);
    EXPECT_EQ(Engine::Prefs::GetInt("velmoInstallDay"), kServerTime / kDay);
}

TEST_F(TrustedTime, HttpSourcesAreAskedOnceTheNetworkIsUpWhateverTheirStatus) {
    HttpTestServer server;
    // Status 500 on purpose: the body is read regardless. This source gives seconds in XML and the
    // next one milliseconds in JSON, and both come to 1700000000.
    server.Route("/video/checktime", {.status = 500, .body = "<root><x/><t>1700000000</t></root>"});
    server.Route("/retail/api/ct.do", {.body = R"({"currentTime":1700000000123})"});
    PointHttpSourcesAt(server);
    GetServerTime::DataStandardTime();
    Wait(5s);
    // Five seconds offline must pass without a request; the search waits for the network instead
    // of failing.
    EXPECT_THAT(server.Requests(), IsEmpty());

    host.isOnline = true;
    RunWithNetwork(*this, GetServerTime::IsGetServerTime);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kServerTime);
}

TEST_F(TrustedTime, LanguageAndChannelDecideWhoIsAsked) {
    const std::tuple<const char*, ChannelID, size_t> cases[] = {
        {"en_GB", ChannelID::Honor, 6}, {"zh_TW", ChannelID::Honor, 5}, {"en_GB", ChannelID::OppoMini, 0}};
    host.isOnline = true;
    for (const auto& [language, channel, count] : cases) {
        // A new server for each case, so requests from the one before are not counted.
        HttpTestServer server;
        host.language = language;
        Restart();
        Tools::SetChannelID(channel);
        PointHttpSourcesAt(server);
        GetServerTime::DataStandardTime();
        // Runs past five seconds of game time rather than stopping at the expected count, so that
        // surplus requests would show as well.
        RunWithNetwork(*this, [] { return Engine::Time::Now() > 5; });
        EXPECT_THAT(server.Requests(), SizeIs(count));
    }
}

TEST_F(TrustedTime, HttpAnswersAreReadByTheirSourcesRule) {
    Settings::Override(R"({"time":{"http":{"video":"v","makerChina":"m","cdn":"c","secondRetail":"r/now"}}})");
    // Zero means that the answer is unusable. The rule is chosen by the address, so an unknown
    // host gives 0 even for a proper stamp. Milliseconds are cut, not rounded: 4000000000999
    // becomes 4000000000.
    const std::tuple<const char*, const char*, std::int64_t> cases[] = {
        {"c/", "4000000000999", 4'000'000'000},
        {"c/", "170000000", 0},
        {"c/", "<html>error</html>", 0},
        {"m/time_json.php", R"({"time":"1700000000"})", kServerTime},
        {"m/time_json.php", "[1700000000]", 0},
        {"m/time_json.php", "{", 0},
        {"r/now", R"({"data":{"t":1700000000}})", kServerTime},
        {"v/checktime", "<root><t/></root>", 0},
        {"v/checktime", "<other><t>1700000000</t></other>", 0},
        {"unknown/", "1700000000", 0}};
    for (const auto& [url, answer, time] : cases)
        EXPECT_EQ(HttpServerTime::ParseText("https://" + std::string(url), answer), time) << answer;
}

TEST_F(TrustedTime, NtpStampsRoundToEvenAndOutlive2036) {
    using ServerNTPTimeClient::ParseAnswer;
    // NTP counts from 1900, which is 2,208,988,800 seconds before 1970. The sum still fits into 32
    // unsigned bits.
    constexpr std::uint32_t kStamp = kServerTime + 2'208'988'800;
    // A fraction of 1u << 31 is exactly half a second. It rounds to the even neighbour: down to
    // kServerTime here, and from kServerTime + 1 up to + 2 in the next line.
    EXPECT_EQ(ParseAnswer(NtpPacket(kStamp, 1u << 31)), kServerTime);
    EXPECT_EQ(ParseAnswer(NtpPacket(kStamp + 1, 1u << 31)), kServerTime + 2);
    // The 32-bit count wraps in 2036, so a small value belongs to the next era: 2^32 + 4 -
    // 2,208,988,800 = 2,085,978,500.
    EXPECT_EQ(ParseAnswer(NtpPacket(4)), 2'085'978'500);
    EXPECT_FALSE(ParseAnswer(NtpPacket(kStamp).substr(0, 47)));
}

TEST_F(TrustedTime, ARealNtpServerCorrectsAWrongClock) {
    const std::string chronyd = SourceFolder() + "/build/chrony/usr/sbin/chronyd";
    ASSERT_EQ(access(chronyd.c_str(), X_OK), 0) << "test.sh unpacks it";
    // The port is chosen before the server starts, because both the server's arguments and the
    // game's settings have to name it. The -x option keeps chronyd from adjusting the machine's
    // clock.
    const int port = FreePort(SOCK_DGRAM);
    // An unpacked chrony has no account of its own. Naming root keeps it running as whoever started it.
    const ChildProcess chrony({chronyd, "-x", "-d", "-U", "-u", "root", "-4", "local stratum 8", "allow 127.0.0.1",
                               "bindaddress 127.0.0.1", "port " + std::to_string(port), "cmdport 0", "bindcmdaddress /",
                               "pidfile " + host.folders.cache + "/pid"});
    host.isOnline = true;
    host.SetUnixTime(kServerTime);
    // Two names for the same server make two sources, which is what agreement needs.
    PointNtpAt(port, "localhost");
    GetServerTime::DataStandardTime();
    AwaitAcceptance();
    // The server passes on the machine's real clock, so the result is compared with that and not
    // with the wrong time set above.
    EXPECT_NEAR(Tools::GetNowTimeStamp(), std::time(nullptr), 100);
}

TEST_F(TrustedTime, AZeroedNtpAnswerIsAskedForAgain) {
    const LoopbackSocket peer = BindLoopback(SOCK_DGRAM);
    host.isOnline = true;
    PointNtpAt(peer.port, "");
    GetServerTime::DataStandardTime();
    // One source has already spoken, so a single usable NTP answer is enough for acceptance.
    AddTime("another", kServerTime);
    // The zeroed packet goes out first. The second round then gets its request only if the game
    // asks again.
    for (const std::string& answer : {NtpPacket(0), NtpPacket(kServerTime + 2'208'988'800)}) {
        char request[64];
        sockaddr client{};
        socklen_t size = sizeof client;
        AwaitInRealTime(
            [&] { return recvfrom(peer.descriptor, request, sizeof request, MSG_DONTWAIT, &client, &size) == 48; },
            "a request");
        // 0x1B is version 3 and mode 3, a client's request.
        EXPECT_EQ(request[0], 0x1B);
        sendto(peer.descriptor, answer.data(), answer.size(), 0, &client, size);
    }
    AwaitAcceptance();
    close(peer.descriptor);
}

TEST_F(TrustedTime, AnNtpServerWithoutAUsableAnswerIsAskedLessAndLessOften) {
    const LoopbackSocket peer = BindLoopback(SOCK_DGRAM);
    host.isOnline = true;
    PointNtpAt(peer.port, "");
    GetServerTime::DataStandardTime();
    std::vector<std::chrono::steady_clock::time_point> asked;
    const std::string useless = NtpPacket(0);
    AwaitInRealTime(
        [&] {
            char request[64];
            sockaddr client{};
            socklen_t size = sizeof client;
            if (recvfrom(peer.descriptor, request, sizeof request, MSG_DONTWAIT, &client, &size) == 48) {
                asked.push_back(std::chrono::steady_clock::now());
                sendto(peer.descriptor, useless.data(), useless.size(), 0, &client, size);
            }
            return asked.size() == 4;
        },
        "four requests");
    // Compares each gap with the one before: waits of 1, 2 and 4 seconds would pass, equal ones
    // would not. The margin of 1.5 leaves room for delays in delivery.
    for (size_t i = 2; i < asked.size(); ++i) {
        EXPECT_GT(asked[i] - asked[i - 1], 1.5 * (asked[i - 1] - asked[i - 2])) << "request " << i;
    }
    close(peer.descriptor);
}

TEST_F(TrustedTime, OnlyAnEasternOffsetIsKeptAndOnlyInWholeHours) {
    // The rounds build on each other, as the offset outlives a restart. The western -5 hours are
    // used but then give way to 19800, which is cut from 5.5 to 5 hours, and -3 hours cannot
    // displace that.
    for (const auto& [zone, kept] : {std::pair{-5 * kHour, -5 * kHour}, {19800, 5 * kHour}, {-3 * kHour, 5 * kHour}}) {
        StartAt(kMonday, zone);
        EXPECT_EQ(GetServerTime::UTC_Offset(), kept);
    }
    // Now plus 61 seconds, shown at the kept five hours although the device itself is at -3.
    EXPECT_EQ(Tools::GetStringTime(61), "2026-06-01 05:01:01");
    EXPECT_EQ(Tools::GetStringTime("yyyyMMddHHmmss"), "20260601050000");
}

TEST_F(TrustedTime, TheNextMidnightAlwaysLiesAhead) {
    StartAt(kMonday - 1, 0);
    // One second before midnight the result is 2, since the count runs to one second past it.
    EXPECT_EQ(Tools::GetNow24OverTimeStamp(), 2);
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), kMonday);
    EXPECT_EQ(Tools::InstallDay(), 0);

    StartAt(kMonday + 2 * kDay, 0);
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), kMonday + 7 * kDay);
    // The first start fell on Sunday, 31 May, and this one on Wednesday, 3 June. The install day
    // must therefore survive the restart.
    EXPECT_EQ(Tools::InstallDay(), 3);

    StartAt(kMonday - 19800 + 600, 19800);  // 00:10 in UTC+5:30
    // Ten minutes into the day, 86400 - 600 + 1 seconds are left. The half hour of the zone counts
    // here: with whole hours it would be 23:40 and the result 1201.
    EXPECT_EQ(Tools::GetNow24OverTimeStamp(), kDay - 599);
}

TEST_F(TrustedTime, StampsAndDatesConvertThroughTheDevicesZone) {
    using namespace DateTimeExtension;
    host.utcOffset = 8 * kHour;
    EXPECT_EQ(ToTimestamp({{1970, 1, 1, 8}}), 0);
    EXPECT_EQ(ToDateTime(0, true)->hour, 8);
    // Milliseconds before 1970 must survive the way there and back without losing their fraction.
    EXPECT_EQ(ToTimestamp(*ToDateTime("-1999", true, true), true), -1999);
    EXPECT_EQ(ToTimestamp(*ToDateTime(1999, false, true)), 1);
    EXPECT_FALSE(ToDateTime("noon"));
    EXPECT_THAT(Errors(), IsEmpty());
    // About 2,200 years before 1970 there is no valid date left, so the result falls back to 1970
    // and one error is logged.
    EXPECT_EQ(Tools::GetDateTime(-70'000'000'000).year, 1970);
    EXPECT_THAT(Errors(), SizeIs(1));
}

}  // namespace
