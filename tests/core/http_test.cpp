/*
 * Runs the HTTP clients and the transport beneath them against a local server that can answer,
 * drop, truncate or stall. The fixture's callback stores each result, and a helper runs the game
 * until one has arrived and takes it out, so requests can follow one another within a test. Pauses
 * and timeouts are checked by the engine's clock, whereas arrival at the server is awaited in real
 * time. Error texts, codes and retry counts are compared exactly, since callers get to see them.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "core/config/settings.h"
#include "core/http/http_client.h"
#include "core/http/http_request_manager.h"
#include "core/http/transport.h"
#include "engine/net/network.h"
#include "tests/support/child_process.h"
#include "tests/support/http_test_server.h"
#include "tests/support/network_wait.h"

namespace {

using namespace Testing;
using namespace Velmora::Core;
using Fault = HttpTestServer::Fault;
using Hollowmere::HttpRequestManager;
using testing::IsEmpty;
using testing::SizeIs;

struct Http : testing::Test, Harness {
    Http() { host.isOnline = true; }

    // The callback holds a pointer to the fixture and may run several times; repeated calls pile
    // up in results, where the size checks notice them.
    HttpCallback Keep() {
        return [this](const HttpRet& ret) { results.push_back(ret); };
    }
    // Runs the game until a callback has come, insists on exactly one, and empties the list so
    // that the next call waits for a new result.
    HttpRet Outcome() {
        RunWithNetwork(*this, [this] { return !results.empty(); });
        EXPECT_THAT(results, SizeIs(1));
        return std::exchange(results, {}).front();
    }
    // Goes straight to the transport, past the clients with their retries and default headers, and
    // polls the transfer until it is done.
    Engine::WebResponse Fetch(Engine::WebRequest request) {
        const auto transfer = SendRequest(std::move(request));
        RunWithNetwork(*this, [&] { return transfer->IsDone(); });
        return transfer->Response();
    }
    // Waits until the server has seen exactly this many requests since it started, counting those
    // of earlier steps in the same test.
    void AwaitRequests(size_t count) {
        Step(2);
        AwaitInRealTime([&] { return server.Requests().size() == count; }, "the request");
    }
    // Nothing listens on a port that was just found free, so connecting to it is refused.
    static std::string ClosedUrl() { return "http://127.0.0.1:" + std::to_string(FreePort(SOCK_STREAM)); }

    HttpTestServer server;
    std::vector<HttpRet> results;
};

TEST_F(Http, EachKindSendsItsMethodAndBody) {
    server.Route("/", {.status = 201, .body = "made"});
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // "a".
    const std::string bytes("a\0b", 3);
    Engine::WebForm form;
    form.AddField("a b", "1&2");
    form.AddField("c", "夜");

    HttpClient::Post(server.Url("/"), bytes, Keep());
    const HttpRet posted = Outcome();
    EXPECT_EQ(posted.code, 201);
    EXPECT_EQ(posted.text(), "made");
    HttpClient::Post(server.Url("/"), form, Keep(), Engine::WebHeaders{{"Sign", "x"}});
    Outcome();
    HttpClient::Put(server.Url("/"), bytes, Keep(), Engine::WebHeaders{});
    Outcome();
    HttpClient::Head(server.Url("/"), Keep());
    EXPECT_EQ(Outcome().text(), "");

    auto seen = server.Requests();
    ASSERT_THAT(seen, SizeIs(4));
    EXPECT_EQ(seen[0].method + seen[0].body, "POST" + bytes);
    // Names and values are percent-encoded as UTF-8, so the & within "1&2" becomes %26 and cannot
    // be taken for the one between fields.
    EXPECT_EQ(seen[1].body, "a%20b=1%262&c=%E5%A4%9C");
    EXPECT_EQ(seen[1].headers["content-type"], Engine::WebForm::kContentType);
    EXPECT_EQ(seen[1].headers["sign"], "x");
    EXPECT_EQ(seen[2].method + seen[2].body, "PUT" + bytes);
    // Passing headers, even an empty set, replaces the defaults; the HEAD request below passed
    // none and carries both.
    EXPECT_FALSE(seen[2].headers.contains("content-type") || seen[2].headers.contains("accept"));
    EXPECT_EQ(seen[3].method, "HEAD");
    EXPECT_EQ(seen[3].headers["content-type"], "application/json;charset=utf-8");
    EXPECT_EQ(seen[3].headers["accept"], "application/json");
    // The object that carried the request is gone once the result has been delivered.
    EXPECT_FALSE(TryFind("HttpHead"));
}

TEST_F(Http, OnlyFailuresThatMayPassAreTriedAgainAfterTwoSeconds) {
    // Each first reply is paired with whether it is worth another try. Of the statuses only 503
    // and 408 are here; a dropped or truncated answer counts too.
    const std::pair<HttpTestServer::Reply, bool> cases[] = {
        {{.status = 503}, true},        {{.status = 408}, true},
        {{.fault = Fault::Drop}, true}, {{.body = "half", .fault = Fault::Truncate}, true},
        {{.status = 404}, false},       {{.status = 429}, false},
        {{.status = 501}, false}};
    // The route answers whenever no queued reply is left, so a second attempt gets 200.
    server.Route("/", {.body = "fine"});
    for (const auto& [first, isRetried] : cases) {
        const double start = Engine::Time::Now();
        server.Enqueue(first);
        HttpClient::Post(server.Url("/"), "body", Keep());
        const HttpRet ret = Outcome();
        EXPECT_EQ(ret.code, isRetried ? 200 : first.status);
        EXPECT_EQ(ret.reTryCount, isRetried ? 1 : 0);
        // A retry costs one pause of two seconds; a final failure is reported at once.
        EXPECT_NEAR(Engine::Time::Now() - start, isRetried ? 2 : 0, 0.2);
    }
}

TEST_F(Http, AFailureIsLoggedWithoutItsQuery) {
    // The query carries a code that must stay out of the log, though the result keeps the full
    // address for the caller.
    const std::string url = ClosedUrl() + "/redeem?code=SECRET";
    HttpClient::Post(url, "", Keep());
    const HttpRet ret = Outcome();
    EXPECT_EQ(ret.code, 0);
    EXPECT_EQ(ret.msg(), "Cannot connect to destination host");
    // By default two more attempts follow the first before the failure is reported.
    EXPECT_EQ(ret.reTryCount, 2);
    EXPECT_EQ(ret.url, url);
    EXPECT_TRUE(HasLogged("/redeem"));
    EXPECT_FALSE(HasLogged("SECRET"));
}

TEST_F(Http, OneTimerCoversAllAttemptsAndPauses) {
    server.Route("/", {.status = 500});
    // The limit is 3 seconds, with up to 5 retries. Attempts go out at about 0 and 2 seconds, and
    // time runs out in the second pause, before the one due at 4. That retry is already counted,
    // so reTryCount is 2 although the server saw two requests.
    HttpTools::Get(server.Url("/"), Keep(), {}, 3, 5);
    const HttpRet ret = Outcome();
    EXPECT_EQ(ret.msg(), "Request timeout");
    EXPECT_EQ(ret.reTryCount, 2);
    // Long enough for any leftover retry to show itself as a third request or a second result.
    Wait(10s);
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Http, AStalledRequestEndsByTimeOutCancellingOrExit) {
    server.Route("/", {.fault = Fault::Stall});
    HttpClient::Get(server.Url("/"), Keep());
    HttpBase* cancelled = HttpTools::Get(server.Url("/"), Keep());
    // Both requests must have reached the server first, so that cancelling meets one in flight.
    AwaitRequests(2);
    cancelled->CancleReq();
    // 9.5 and then 1 more second enclose the default limit of 10: nothing may come before it. The
    // single result afterwards also shows that the cancelled request reports nothing.
    Wait(9.5s);
    EXPECT_THAT(results, IsEmpty());
    Wait(1s);
    EXPECT_EQ(Outcome().code, 408);

    EXPECT_EQ(Fetch({.url = server.Url("/"), .timeout = 0.05f}).error, "Request timeout");
    server.Route("/endless", {.fault = Fault::Stall});
    // Stopping the game with this request under way must not call its callback.
    SendRequest({.url = server.Url("/endless")}, [](const auto&) { ADD_FAILURE(); });
    AwaitInRealTime([&] { return server.Requests().back().target == "/endless"; }, "the request");
    Stop();
}

TEST_F(Http, OfflineNothingIsSentAndAThrowingCallbackIsContained) {
    host.isOnline = false;
    HttpClient::Get(server.Url("/"), [this](const HttpRet& ret) {
        results.push_back(ret);
        // The exception must not escape into the game loop, nor keep the request's object from
        // being removed, as checked at the end.
        throw std::runtime_error("careless");
    });
    EXPECT_EQ(Outcome().msg(), "No Network");
    // The refusal is delivered after about a second, not from within the call.
    EXPECT_NEAR(Engine::Time::Now(), 1, 0.1);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(TryFind("HttpGet"));
}

TEST_F(Http, TheTransportFollowsRedirectsButReadsNoFilesAndSplitsNoHeaders) {
    server.Route("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    server.Route("/new", {.body = "here", .headers = {{"ETag", "7"}}});
    server.Route("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    const Engine::WebResponse moved = Fetch({.url = server.Url("/old")});
    EXPECT_EQ(moved.body + moved.Header("ETag"), "here7");
    // A redirect may not lead from the web to a local file.
    EXPECT_EQ(Fetch({.url = server.Url("/escape")}).result, Engine::WebResult::ProcessingError);
    // The line break in the value would otherwise start a second header, B.
    EXPECT_EQ(Fetch({.url = server.Url("/new"), .headers = {{"A", "1\r\nB: 2"}}}).result,
              Engine::WebResult::ProcessingError);
}

TEST_F(Http, CertificatesAreCheckedAgainstTheConfiguredAuthorities) {
    const std::string key = host.folders.cache + "/key.pem";
    const std::string certificate = host.folders.cache + "/certificate.pem";
    ASSERT_TRUE(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                              "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate})
                    .Succeeds());
    const std::string port = std::to_string(FreePort(SOCK_STREAM));
    const ChildProcess peer(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:" + port, "-key", key, "-cert", certificate});
    const Engine::WebRequest request{.url = "https://127.0.0.1:" + port};
    // The server needs a moment to start, and until it listens every attempt ends with a
    // connection error. Any other outcome, even a refused certificate, shows that it is up.
    AwaitInRealTime([&] { return Fetch(request).error != Engine::WebError::kCannotConnect; }, "the TLS server");

    EXPECT_EQ(Fetch(request).error, Engine::WebError::kCertificate);
    // Once named as an authority, the same certificate is accepted, without a restart.
    Settings::SetText("network.caFile", certificate);
    EXPECT_EQ(Fetch(request).status, 200);
    // The authority is now known, but the name does not match, and that alone must fail.
    EXPECT_EQ(Fetch({.url = "https://localhost:" + port}).error, Engine::WebError::kCertificate);
}

TEST_F(Http, TheSystemPostNamesItsHostAndFoldsStatuses) {
    server.Enqueue({.status = 204});
    HttpTools::PostNetHttp(server.Url("/"), "body", Keep(), {}, "other.test");
    // This variant does not pass statuses through: 204 arrives as 200, and 503 below as -1001.
    EXPECT_EQ(Outcome().code, 200);
    EXPECT_EQ(server.Requests()[0].headers.at("host"), "other.test");

    server.Enqueue({.status = 503});
    HttpTools::PostNetHttp(server.Url("/"), "body", Keep(), {}, "", 3);
    EXPECT_EQ(Outcome().code, -1001);

    server.Enqueue({});
    HttpTools::PostNetHttp(server.Url("/"), "body", [this](const HttpRet& ret) {
        // Throwing on success makes the client call the same callback again, now with -1002 and
        // the exception's message.
        if (ret.isOk()) throw std::runtime_error("careless");
        results.push_back(ret);
    });
    const HttpRet second = Outcome();
    EXPECT_EQ(second.code, -1002);
    EXPECT_EQ(second.msg(), "careless");
}

TEST_F(Http, TheGamesOwnGetPassesErrorsOnOnlyWhenAsked) {
    std::vector<std::string> texts;
    const auto keep = [&](const std::string& text) { texts.push_back(text); };
    server.Route("/ok", {.body = "hello"});
    server.Route("/slow", {.fault = Fault::Stall});
    HttpRequestManager::Instance().Request(server.Url("/missing"), keep);
    HttpRequestManager::Instance().Request(server.Url("/ok"), keep);
    // The failed request leaves its trace in the log alone, so both are awaited: the text of one
    // and the log line of the other.
    RunWithNetwork(*this, [&] { return !texts.empty() && HasLogged("Request Server Failled : "); });
    // With true the error text goes to the callback; the wait below outlasts the request's time
    // limit.
    HttpRequestManager::Instance().Request(server.Url("/slow"), keep, true);
    Wait(10.5s);
    EXPECT_THAT(texts, testing::ElementsAre("hello", "OverTime!"));
}

TEST_F(Http, TheDateHeaderGivesUnixTimeInAnyZone) {
    // Were the header read as local time, the answer would be off by five hours, or 18000 seconds.
    host.utcOffset = -5 * 3600;
    for (const auto& [date, expected] : {std::pair{"Tue, 14 Nov 2023 22:13:20 GMT", 1'700'000'000}, {"soon", 0}}) {
        std::optional<std::int64_t> time;
        server.Enqueue({.headers = {{"Date", date}}});
        HttpRequestManager::Instance().GetServerTime(server.Url("/"), [&](std::int64_t answer) { time = answer; });
        RunWithNetwork(*this, [&] { return time.has_value(); });
        // An unreadable date still calls back, with 0, so the caller is not left waiting.
        EXPECT_EQ(time, expected);
    }
}

}  // namespace
