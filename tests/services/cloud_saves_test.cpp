/*
 * Checks the cloud saves from packing to restoring against a local peer that hands out keys and
 * stores the objects. ZipData packs the saves, and PutData gets a key and uploads the archive.
 * GetData downloads one to cos_temp/get/cosdata.zip, and UnZipData unpacks it into
 * cos_temp/get/temp and, if asked, moves the files into the saves. Each call answers through a
 * callback, which Await waits for. ReadFiles leaves cos_temp out, so what lies there is checked
 * separately.
 */
#include "core/kv/kv_data.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/user_data.h"
#include "services/maker/cloud/cos_mgr.h"
#include "services/maker/cloud/cos_token.h"
#include "services/maker/cloud/cos_zip_util.h"
#include "tests/services/cloud_fixture.h"
#include "tests/support/http_test_server.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class CloudSaves : public CloudFixture {
protected:
    // Where the peer keeps the save of id p1: the bucket, the project's data folder, the id and
    // the object's name.
    static constexpr const char* kObject = "velmora-saves/hollowmere/data/p1/clouddata.zip";

    void InitWithWholeFolder() { cloud.Init(CosProjectName::hollowmere, saves, CosMgr::CosRegionType::CN); }
    bool Pack() {
        return Await<bool>([](auto done) { CosZipUtil::ZipData(done); });
    }
    // With moveData false the files stop in the temporary folder and the saves are not touched.
    bool Unpack(bool moveData = true) {
        return Await<bool>([=](auto done) { CosZipUtil::UnZipData(done, moveData); });
    }
    CosHeadRet Head(const std::string& id) {
        return Await<CosHeadRet>([&](auto done) { cloud.HeadData(id, done); });
    }
    CosRet Put(const std::string& id) {
        return Await<CosRet>([&](auto done) { cloud.PutData(id, done); });
    }
    CosRet Get(const std::string& id) {
        return Await<CosRet>([&](auto done) { cloud.GetData(id, done); });
    }

    CosMgr& cloud = CosMgr::Instance();
};

TEST_F(CloudSaves, AnUploadRestoresByteForByte) {
    // The letters, the space and the question mark must be percent-encoded in the URL, while the
    // claim and the stored path carry them as they are.
    const std::string id = "玩家 1?";
    const Files before = {{"Hollowmere_Setting", "gold 7"}, {"Mission1", Noise(90'000)}};
    WriteFiles(saves, before);
    // Leftovers of earlier runs, which must end up neither in the archive nor in the restored
    // saves.
    WriteFiles(saves, {{"cos_temp/put/waitzipfolder/leftover", "1"}, {"cos_temp/get/temp/leftover", "1"}});
    InitWithWholeFolder();

    const CosHeadRet missing = Head(id);
    // A missing object is a valid answer to a head request: the code is 0, yet it does not count
    // as success. Downloading the same object gives 404.
    EXPECT_TRUE(missing.Type() == CosHeadRet::HeadRetType::NoData && missing.code == 0 && !missing.IsSuc());
    EXPECT_EQ(Get(id).code, 404);
    // Nothing has been packed yet, so there is nothing to upload.
    EXPECT_EQ(Put(id).msg, "CosPutData Data is NULL");

    ASSERT_TRUE(Pack());
    EXPECT_EQ(
        Put(id).putFullUrl,
        "https://velmora-saves.cos.ap-chengdu.storage.example/hollowmere/data/%E7%8E%A9%E5%AE%B6%201%3F/clouddata.zip");
    EXPECT_EQ(peer.Requests("/cos/tmpkey").back()["claim"], "velmora:1780315200:hollowmere/data/" + id);
    EXPECT_EQ(Unzipped(store + "/velmora-saves/hollowmere/data/" + id + "/clouddata.zip"), before);
    EXPECT_TRUE(Head(id).IsSuc());

    WriteFiles(saves, {{"Hollowmere_Setting", "gold 0"}, {"Mission2", "later"}, {"Backup/old", "1"}});
    ASSERT_TRUE(Get(id).IsSuc());
    ASSERT_TRUE(Unpack());
    // A restore replaces the folder and does not merge into it: Mission2 and Backup/old, added
    // after the upload, are gone again.
    EXPECT_EQ(ReadFiles(saves), before);
    EXPECT_FALSE(game.TryFind("PPLoading"));
}

TEST_F(CloudSaves, TheTestScreenRestoresTheServicesFolderAndSparesTheGamesSaves) {
    WriteFiles(saves,
               {{"Hollowmere_Setting", "gold 7"}, {"velmora/db/data.db", "old"}, {"velmora/CrashLog/1", "trace"}});
    game.Load("Develop/CosTest");
    const auto press = [&](const char* button, const char* outcome) {
        // Two of the buttons log the same outcome, so an old line would end the wait for the
        // second one at once.
        game.ClearLog();
        game.TapWhenReady(button);
        RunWithNetwork(game, [&] { return std::ranges::count(game.Log(), outcome) > 0; });
    };
    press("Btn_HeadData", "没有云存档");
    press("Btn_PutLog", "存档上传成功");
    press("Btn_PutData", "存档上传成功");
    EXPECT_THAT(ReadFiles(store + "/tidewater-saves/" + Settings::Text("cloud.testUnionId")),
                ElementsAre(Key("clouddata.zip"), Key(MatchesRegex("logdata[0-9]{14}.zip"))));

    WriteFiles(saves, {{"velmora/db/data.db", "new"}});
    press("Btn_GetData", "成功");
    // The services' file is back at its uploaded value and the game's own save is still there.
    // Other files may remain, hence a superset.
    EXPECT_THAT(ReadFiles(saves),
                IsSupersetOf({Pair("Hollowmere_Setting", "gold 7"), Pair("velmora/db/data.db", "old")}));
}

TEST_F(CloudSaves, TheKeyValueFolderTakesItsOwnPartOfADownload) {
    // The folder name "values" at the end of this path picks the matching folder in the archive.
    // values/key lands in it, while "other" gets no further than the temporary folder.
    Velmora::Core::KvDataConfig::Get().fileSavePath = saves + "/velmora/values/";
    WriteFiles(saves, {{"cos_temp/get/cosdata.zip", Zipped(game, {{"values/key", "1"}, {"other", "2"}})}});
    EXPECT_TRUE(Unpack(false));
    EXPECT_THAT(ReadFiles(saves), IsEmpty());
    EXPECT_TRUE(fs::exists(saves + "/cos_temp/get/temp/other"));
    EXPECT_TRUE(Unpack());
    EXPECT_EQ(ReadFiles(saves), (Files{{"velmora/values/key", "1"}}));
}

TEST_F(CloudSaves, OverlappingRestoresTakeTurns) {
    WriteFiles(saves, {{"cos_temp/get/cosdata.zip", Zipped(game, {{"Hollowmere_Setting", "gold 7"}})}});
    // Started without a callback and not waited for, so the next restore is asked for while this
    // one is pending. Both unpack into the same temporary folder and would spoil each other's
    // files if they overlapped.
    CosZipUtil::UnZipData(nullptr, true);
    EXPECT_TRUE(Unpack(false));
    EXPECT_EQ(ReadFiles(saves), (Files{{"Hollowmere_Setting", "gold 7"}}));
    EXPECT_TRUE(fs::exists(saves + "/cos_temp/get/temp/Hollowmere_Setting"));
}

TEST_F(CloudSaves, TheLoadingMarkGoesAfterHalfAMinute) {
    // Takes the request but does not finish a reply, so the loading mark can go only by its own
    // time limit.
    HttpTestServer stalling([](const auto&) { return HttpTestServer::Reply{.fault = HttpTestServer::Fault::Stall}; });
    Settings::SetText("cloud.storageHost", stalling.Url());
    InitWithWholeFolder();
    cloud.HeadData("p1", nullptr);
    // The storage request follows the key, so the waits below are counted from about the time it
    // starts.
    RunWithNetwork(game, [&] { return !peer.Requests("/cos/tmpkey").empty(); });
    game.Wait(29s);
    EXPECT_TRUE(game.TryFind("PPLoading"));
    game.Wait(1.2s);
    // 29 seconds and 1.2 more make 30.2, just past the limit.
    EXPECT_FALSE(game.TryFind("PPLoading"));
}

TEST_F(CloudSaves, ABadArchiveChangesNothing) {
    const Files before = {
        {"Hollowmere_Setting", "mine"}, {"Mission1", "mine"}, {"Backup/old", "mine"}, {"velmora/db/data.db", "mine"}};
    WriteFiles(saves, before);
    InitWithWholeFolder();
    for (const auto& [flaw, bytes] : BadArchives(game)) {
        SCOPED_TRACE(flaw);
        WriteFiles(store, {{kObject, bytes}});
        // The download itself succeeds, as the flaw is not noticed until the archive is unpacked.
        ASSERT_TRUE(Get("p1").IsSuc());
        EXPECT_FALSE(Unpack());
        EXPECT_EQ(ReadFiles(saves), before);
        // An entry called ../escaped would land here, one level above the temporary folder, where
        // the comparison of the saves does not look.
        EXPECT_FALSE(fs::exists(saves + "/cos_temp/get/escaped"));
    }
}

TEST_F(CloudSaves, OnlyAWholeDownloadReplacesTheUserRecord) {
    V_SDK::Tools::SetAnalyticsIdSource([] { return "device"; });
    // Given no folder, the upload consists of the user record alone.
    cloud.Init(CosProjectName::hollowmere);
    cloud.PutUser();
    RunWithNetwork(game, [&] { return game.HasLogged("上传数据成功"); });
    const Files uploaded = ReadFiles(saves);
    EXPECT_EQ(ReadFiles(store),
              (Files{{"velmora-saves/user/" + V_SDK::Tools::GetTkID() + ".txt", uploaded.at("velmora/velmora.data")}}));

    // Moves the record on from the uploaded one, so that a restore can be told from no change.
    Velmora::Core::UserData::GetData().AddTotalTime(5);
    const Files later = ReadFiles(saves);
    const auto download = [&] { return Await<CosRet>([&](auto done) { cloud.GetUser(done); }); };
    peer.SetScript(R"({"cutDownloads": true})");
    EXPECT_EQ(download().code, -1);
    // A download cut short must leave the current record alone and not put a partial one in its
    // place.
    EXPECT_EQ(ReadFiles(saves), later);

    peer.SetScript("{}");
    EXPECT_TRUE(download().IsSuc());
    EXPECT_EQ(ReadFiles(saves), uploaded);
}

TEST_F(CloudSaves, FailuresNeverReadAsSuccess) {
    // Init has not been called yet, so there is no folder to pack.
    EXPECT_FALSE(Pack());
    EXPECT_FALSE(Await<CosRet>([&](auto done) { cloud.PutBugData(done); }).IsSuc());
    InitWithWholeFolder();
    ASSERT_TRUE(Pack());

    for (const char* id : {"", "../p1", "a/b", "a\nb"}) EXPECT_EQ(Put(id).msg, "GetToken fail") << id;
    // These ids are turned down before anything is sent, so not even the key is asked for.
    EXPECT_THAT(peer.Requests(), IsEmpty());

    peer.SetScript(R"({"keyReply": {"err_code": 1}})");
    EXPECT_EQ(Put("p1").msg, "GetToken fail");
    peer.SetScript(R"({"keyReply": {"secretkey": "wrong"}})");
    // The peer refuses a signature made with the wrong secret. The key itself arrived, so the
    // failure comes from the storage and not from GetToken.
    EXPECT_EQ(Put("p1").code, 403);
    EXPECT_EQ(Get("p1").msg, "Refused: SignatureDoesNotMatch");

    // Clears the scripted replies, so that the host name is the one thing left that can fail.
    peer.SetScript("{}");
    // The certificate is not for this name.
    Settings::SetText("cloud.storageHost", "localhost" + peer.Host().substr(peer.Host().find(':')) + "/store");
    EXPECT_NE(Put("p1").code, 0);
    EXPECT_EQ(Head("p1").Type(), CosHeadRet::HeadRetType::Error);
    // Not one of the failed uploads has left an object behind.
    EXPECT_FALSE(fs::exists(store));

    // A single file as large as the limit for the whole archive, which Pack must turn down.
    WriteFiles(saves, {{"Mission1", Noise(CosZipUtil::kMaxArchiveBytes)}});
    EXPECT_FALSE(Pack());
}

TEST_F(CloudSaves, InHongKongTheFirstUsableTimeWins) {
    HttpTestServer storeLog;
    Settings::SetText("time.http.storeLog", storeLog.Url());
    const auto time = [&] { return Await<std::int64_t>([](auto done) { CosTime::GetTime("ap-hongkong", done); }); };
    storeLog.Enqueue({.body = "short"});
    // The first source answers with text that is no time, so the peer's answer is used.
    EXPECT_EQ(time(), 1'780'315'200);

    Settings::SetText("time.http.makerInternational", storeLog.Url());
    // With both sources pointing at the server that has no usable time, the result is 0.
    EXPECT_EQ(time(), 0);
    storeLog.Route("/play/log/timestamp", {.body = "1700000000999"});
    // The reply is in milliseconds. Dividing by 1000 drops the 999 and does not round up.
    EXPECT_EQ(time(), 1'700'000'000);
}

}  // namespace
}  // namespace Testing
