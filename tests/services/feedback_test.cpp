/*
 * Sends bug reports to a local peer and checks the way they take: the first robot, then the second
 * if the first does not answer with zero, and mail when neither accepts. The saved record is
 * packed without the player's identity and uploaded, and the robots' message links to that
 * archive. The fixture points the webhooks at the peer and fills the shared UserData; a test sets
 * the peer's script before it sends, then reads the peer's request log and store.
 */
#include "services/maker/feedback/feedback.h"

#include "core/crypto/aes.h"
#include "core/sdk/user_data.h"
#include "services/maker/cloud/cos_zip_util.h"
#include "services/maker/feedback/bug_feedback_pop.h"
#include "tests/services/cloud_fixture.h"

namespace Testing {
namespace {

using namespace testing;
using Engine::Json;
using Velmora::Core::UserData;

class Feedback : public CloudFixture {
protected:
    // The record gets a real-looking name and number so that ExpectAnonymous has something to miss
    // in the archive. Both webhooks share the prefix /robot/, by which a test can list what either
    // robot received.
    Feedback() {
        const std::string robots = peer.Host() + "/robot/";
        Engine::Assets::OverrideText(
            "FeedBackWebHookAsset",
            Json{{"dingtalkWebhookUrl", robots + "first"}, {"feishuWebhookUrl", robots + "second"}}.dump());
        UserData& user = UserData::GetData();
        user.SetDeviceID("dev1");
        user.SetIDName("张三");
        user.SetIDNumber(kIdNumber);
    }

    // Makes one account for each code, in the given order, all on the port that the peer has
    // written to its folder; that file must exist, as the result is dereferenced unchecked. With
    // no codes the asset has no smtpInfos entry at all.
    void SetMailAccounts(const std::vector<std::string>& codes, bool isTest = false) {
        Json asset = {{"mails", Json::array({"a@clinic.example", "b@clinic.example"})}, {"isTest", isTest}};
        for (const std::string& code : codes) {
            asset["smtpInfos"].push_back({{"From", "game@clinic.example"},
                                          {"AuthorizationCode", code},
                                          {"SmtpClient", "127.0.0.1"},
                                          {"Port", *Engine::ReadWholeFile(peer.Folder() + "/mail_port")}});
        }
        Engine::Assets::OverrideText("MailFeedBackAsset", asset.dump());
    }

    // Waits for the callback, which gives true once a robot has taken the report. A report that
    // goes out by mail still gives false.
    bool Send() {
        return Await<bool>([](auto done) { FeedBack::Send("QQ:12345", "门打不开", done); });
    }

    static void ExpectAnonymous(const std::string& archive) {
        const Json record =
            Json::parse(Velmora::Crypto::DecryptEcb(Unzipped(archive).at("velmora.data"), UserData::RecordKey()));
        EXPECT_EQ(record["deviceID"], "dev1");
        EXPECT_EQ(record["idName"], "");
        EXPECT_EQ(record["idNumber"], "");
        // The identity is blanked in the packed copy alone; the player's own record has to keep
        // it.
        EXPECT_EQ(UserData::GetData(true).idNumber, kIdNumber);
    }
};

TEST_F(Feedback, TheFormChecksItsFieldsAndTheFirstRobotTakesTheReport) {
    peer.SetScript(R"({"/robot/first": {"errcode": 0}})");
    Velmora::Pop_BugFeedback::OpenBugFeedback();
    game.Wait(.7s);
    const auto typeAndSend = [&](const char* field, const char* text) {
        game.Tap(field);
        game.Type(text);
        game.Tap("Send");
    };
    typeAndSend("Contact", "1234");
    EXPECT_EQ(game.TextOf("FloatingText"), "联系方式输入错误");
    game.Wait(5s);
    typeAndSend("Contact", "@mere.example");
    EXPECT_EQ(game.TextOf("FloatingText"), "反馈内容不能为空");
    typeAndSend("Description", "门打不开");
    RunWithNetwork(game, [&] { return game.HasLogged("反馈发送成功"); });
    EXPECT_FALSE(game.TryFind("Pop_BugFeedback"));

    const std::string object = ReadFiles(store + "/velmora-reports").begin()->first;
    EXPECT_THAT(object, MatchesRegex("bugdata/dev1_[0-9]{14}.zip"));
    EXPECT_EQ(peer.Requests("/store").back()["region"], "ap-hongkong");
    ExpectAnonymous(store + "/velmora-reports/" + object);

    const std::vector<Json> posts = peer.Requests("/robot/");
    // A zero from the first robot ends the chain, so the second must receive nothing.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["type"], "application/json");
    // Comparing the dumped text makes the order of the fields count as well. Inside the raw
    // strings \n stands for the two characters of a JSON escape, not for a line break.
    EXPECT_EQ(
        posts[0]["message"].dump(),
        R"({"msgtype":"markdown","markdown":{"title":"Hollowmere Bug","text":"- App名称:Hollowmere\n- App版本:1.0.0_1\n- 渠道:Honor\n)"
        R"(- 包名:com.velmora.hollowmere\n- 联系方式:Email:1234@mere.example\n- 内容:门打不开\n- [点击下载存档])"
        "(https://velmora-reports.cos.ap-hongkong.storage.example/" +
            object + R"x()"},"at":{"isAtAll":true}})x");
}

TEST_F(Feedback, TheSecondRobotFollowsAnyAnswerButZero) {
    // Acceptance takes the number 0: another number, the text "0", null and an answer that is not
    // an object all pass the report on.
    for (const char* answer : {R"({"errcode": 310000})", R"({"errcode": "0"})", R"({"errcode": null})", "[0]"}) {
        peer.SetScript(fmt::format(R"({{"/robot/first": {}, "/robot/second": {{"StatusCode": 0}}}})", answer));
        EXPECT_TRUE(Send());
        EXPECT_EQ(peer.Requests().back()["target"], "/robot/second") << answer;
    }
    const Json lines = peer.Requests().back()["message"]["content"]["post"]["zh_cn"]["content"];
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].dump(), R"([{"tag":"at","user_id":"all"}])");
    EXPECT_EQ(lines[6].dump(), R"([{"tag":"text","text":"▪内容:门打不开"}])");
    EXPECT_THAT(lines[7][0]["href"].get<std::string>(), HasSubstr("/bugdata/dev1_"));
}

TEST_F(Feedback, SavesPackedMeanwhileNeverGoOutAsTheReport) {
    peer.SetScript(R"({"/robot/first": {"errcode": 0}})");
    EXPECT_TRUE(Await<bool>([](auto done) {
        FeedBack::Send("QQ:12345", "门打不开", done);
        // Packs the record in the same frame in which the report was started, before any transfer
        // has run. This archive is not anonymous, so if the two shared their output, the upload
        // would carry the identity.
        CosZipUtil::ZipData(nullptr);
    }));
    ExpectAnonymous(store + "/velmora-reports/" + ReadFiles(store + "/velmora-reports").begin()->first);
}

TEST_F(Feedback, MailComesLastFromTheFirstAccountThatLogsIn) {
    SetMailAccounts({"wrong", "ntgrqhvemzofjxiu", "ntgrqhvemzofjxiu"});
    EXPECT_FALSE(Send());
    // Send has already answered, but the mail leaves in a later frame.
    EXPECT_THAT(peer.Requests("mail"), IsEmpty());
    game.Step(3);

    const std::vector<Json> mails = peer.Requests("mail");
    // The second account logs in after the first is refused. One mail in total shows that the
    // third is not tried any more.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["to"].dump(), R"(["a@clinic.example","b@clinic.example"])");
    EXPECT_EQ(mails[0]["subject"], "Hollowmere BugFeedback");
    EXPECT_THAT(mails[0]["body"].get<std::string>(), EndsWith("\n 联系方式:QQ:12345\n 内容:\n 门打不开"));
    ExpectAnonymous(peer.Folder() + "/data.zip");

    // With isTest set, this recipient replaces the whole list of addresses in the asset.
    Settings::SetText("mail.testRecipient", "tester@clinic.example");
    SetMailAccounts({"ntgrqhvemzofjxiu"}, true);
    EmailFeedback::Send("QQ:12345", "again");
    game.Step(3);
    EXPECT_EQ(peer.Requests("mail").back()["to"].dump(), R"(["tester@clinic.example"])");
}

TEST_F(Feedback, NoMailLoginWithoutTrustedTls) {
    SetMailAccounts({"ntgrqhvemzofjxiu"});
    const auto fails = [&] {
        // Clears the failure message of the previous case, which would otherwise count for this
        // one.
        game.ClearLog();
        EmailFeedback::Send("QQ:12345", "text");
        game.Step(3);
        return game.HasLogged("The mail was not sent");
    };
    peer.SetScript(R"({"plainMail": true})");
    EXPECT_TRUE(fails());
    // Brings encrypted mail back, so that the missing CA file is the sole reason for the second
    // failure.
    peer.SetScript("{}");
    Settings::SetText("network.caFile", "");
    EXPECT_TRUE(fails());
    EXPECT_THAT(peer.Requests(), IsEmpty());
}

}  // namespace
}  // namespace Testing
