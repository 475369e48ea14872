// Every reader of outside input takes damaged input without a crash, an escaping exception or a hang.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "core/config/settings.h"
#include "core/sdk/user_data.h"
#include "core/time/time_sources.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/bridge.h"
#include "engine/prefs.h"
#include "game/data/content/tip_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/save_stores.h"
#include "game/flow/game_manager.h"
#include "services/maker/archive/zip_helper.h"
#include "tests/robustness/mutator.h"
#include "tests/services/save_files.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using Velmora::Core::UserData;

// Each test gets its own booted game, which then serves all the inputs of that test, so what one
// input leaves behind can meet the next unless the test clears it.
class Fuzz : public testing::Test {
protected:
    Fuzz() { game.Boot(); }
    void Deliver(const char* node, const char* operation, const std::string& text) {
        Bridge::SendToNode(node, operation, text);
        game.Step();
        game.ClearLog();
    }

    GameHarness game;
};

TEST_F(Fuzz, SaveFiles) {
    Mutator({"\xEF\xBB\xBF{\"data\":{\"Gold\":{\"Value\":\"5\"},\"门\":{\"Value\":\"1\"}}}",
             R"({"data":["Shed_Key","Shed_Oil"]})", R"([{"ID":"0_1","IsComplete":false}])",
             "eyJkYXRhIjp7IkEiOnsiVmFsdWUiOiIxIn19fQ=="})
        .Feed([&](const std::string& bytes) {
            // The same bytes go under all three names, so each reader also meets the formats of
            // the other two.
            for (const char* file : {"Store", "Bag", "Hints"}) game.WriteSave(file, bytes);
            TemplateData::Create("Store").SaveData("Key", "1");
            Save_BagData::Create("Bag").AddBagData("Shed_Key");
            TipManager::Instance().Init("TipConfig", "Tipsword", "Hints");
            // However damaged the file was, the store must still take a new value and give it
            // back.
            EXPECT_EQ(TemplateData::Create("Store").GetData("Key"), "1") << testing::PrintToString(bytes);
            std::filesystem::remove_all(game.host.folders.saves);
            game.ClearLog();
        });
}

TEST_F(Fuzz, SettingsSaves) {
    using testing::AllOf, testing::Ge, testing::Le;
    Mutator({R"({"data":{"SaveInstallTime":{"Value":"1"},"CurrentDay":{"Value":"5"},"LastMission":{"Value":"2"},)"
             R"("LastMaxMission":{"Value":"3"},"NowChapter":{"Value":"2"},"Gold":{"Value":"120"}}})"})
        .Feed([&](const std::string& bytes) {
            game.WriteSave(GameDataManager::m_SettingName, bytes);
            game.Restart();
            // A failed ASSERT leaves only this lambda: the range checks are skipped for that input
            // and Feed goes on with the next.
            ASSERT_EQ(GameManager::Instance().GetStage(), GameManager::Stage::Running) << testing::PrintToString(bytes);
            // Swapping CurrentDay's "5" for 2147483648, one of the Mutator's words, must still
            // leave a day from 0 to 24.
            EXPECT_THAT(GameDataManager::GetCurrentDay(), AllOf(Ge(0), Le(24)));
            EXPECT_THAT(GameDataManager::LastMaxMission(), AllOf(Ge(0), Le(8)));
            EXPECT_THAT(GameDataManager::NowChapter(), AllOf(Ge(0), Le(8)));
            EXPECT_GE(GameDataManager::Gold(), 0);
            game.ClearLog();
        });
}

TEST_F(Fuzz, UserRecord) {
    // Adding 10 to this total gives 2147483650, just past 2147483647, the largest signed 32-bit
    // number, so even a record whose total is undamaged tries the overflow.
    const std::string plain =
        R"({"tkId":null,"idName":"A","idNumber":"1","gameTotalTime":2147483640,"startCount":2,"deviceID":"d"})";
    Mutator mutator({plain, *UserData::AesEncrypt_ECB(plain, UserData::RecordKey())});
    mutator.Feed([&](const std::string& bytes) {
        // Two times in three the bytes are written as they are. Otherwise they are encrypted after
        // the damage, so that they decrypt cleanly and the damage reaches the parser behind.
        game.WriteSave("velmora/velmora.data",
                       mutator.Below(3) ? bytes : UserData::AesEncrypt_ECB(bytes, UserData::RecordKey()).value_or(""));
        UserData::GetData(true).AddTotalTime(10);
        UserData::GetData().AddStartCount();
        game.ClearLog();
    });
}

TEST_F(Fuzz, BridgeMessages) {
    // The msg of types 6, 12 and 14 is itself JSON in a string, so an edit can spoil the inner
    // text and leave the outer object readable.
    Mutator({R"({"type":2,"msg":"player"})", R"({"type":7,"msg":"1"})", R"({"type":13,"msg":"true,false"})",
             R"({"type":6,"msg":"{\"propNumber\":5,\"propType\":\"golds\",\"msg\":\"\"}"})",
             R"({"type":12,"msg":"{\"code\":1}"})", R"({"type":14,"msg":"{\"adType\":4,\"adStatus\":507}"})"})
        .Feed([&](const std::string& text) { Deliver("QuorReceive", "recieveMessageFromAndroid", text); });
}

TEST_F(Fuzz, InstallReferrer) {
    Assets::OverrideText("FBInstallReferrerAsset",
                         R"({"FB_Install_Referrer_Decryption_Key": "000102030405060708090a0b0c0d0e0f"})");
    Mutator(
        {R"(a=1&utm_content={"source":{"data":"3274900d293f30298f2d9b41d840ff4960e83488","nonce":"0001020304050607"}}&b=2)",
         "utm_content=%7B%22source%22%3A%7B%22data%22%3A%2200%22%2C%22nonce%22%3A%2200%22%7D%7D"})
        .Feed([&](const std::string& text) {
            Deliver("NativeCallBack", "InstallReferrer", text);
            // None of the inputs may leave a stored referrer, not even a sample that an edit
            // happened to leave unchanged.
            EXPECT_FALSE(Prefs::Has("InstallReferrer"));
        });
}

TEST_F(Fuzz, TimeReplies) {
    for (const char* source : {"video", "retail", "makerChina", "cdn", "storeLog"})
        Settings::SetText(std::string("time.http.") + source, "host");
    // The loop below ignores what the parsers return, so this first shows that a good reply is
    // understood with these settings. Otherwise replies turned away unread would pass too.
    ASSERT_EQ(V_SDK::HttpServerTime::ParseText("https://host/checktime", "<root><t>1780315200</t></root>"), 1780315200);
    Mutator({"<root><t>1780315200</t></root>", R"({"currentTime":1780315200000})", R"({"time":"1780315200"})",
             "1780315200", std::string(48, '\xE5')})
        .Feed([&](const std::string& reply) {
            for (const char* path : {"/checktime", "/api/ct.do", "/time_json.php", "/", "/play/log/timestamp"}) {
                V_SDK::HttpServerTime::ParseText(std::string("https://host") + path, reply);
            }
            V_SDK::ServerNTPTimeClient::ParseAnswer(reply);
            game.ClearLog();
        });
}

TEST_F(Fuzz, ZipArchives) {
    // The target lies four folders below root, so that an entry climbing out of it still lands
    // where ReadFiles(root) sees it: "../save" would end up as 1/2/3/save.
    const std::string cache = game.host.folders.cache, root = cache + "/root", target = "1/2/3/target/";
    const std::string name = "folder/to/a/save";
    const Files files = {{name, std::string(5000, 'a') + Noise(40)}, {"Android", ""}};
    WriteFiles(cache + "/saves", files);
    V_SDK::ZipHelper::AsyncZip(cache + "/saves", cache + "/deflated.zip", nullptr);
    const std::string deflated = ReadWholeFile(cache + "/deflated.zip").value();

    int unpacked = 0, refused = 0;
    const auto unpack = [&](const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the archive is
        // written out before UnZip opens it.
        std::ofstream(cache + "/damaged.zip", std::ios::binary) << bytes;
        V_SDK::ZipHelper::UnZip(cache + "/damaged.zip", root + "/" + target,
                                [&](bool ok, const std::string&) { ++(ok ? unpacked : refused); });
        EXPECT_THAT(ReadFiles(root), testing::Each(testing::Key(testing::StartsWith(target))))
            << testing::PrintToString(bytes);
        std::filesystem::remove_all(root);
        game.ClearLog();
    };

    Mutator mutator({deflated, Zipped(game, {{name, "stored"}})});
    mutator.Feed([&](const std::string& bytes) {
        unpack(bytes);
        // Damage that moves nothing gets past the archive's directory, to the entries.
        std::string inPlace = deflated;
        inPlace[mutator.Below(inPlace.size())] = static_cast<char>(mutator.Below(256));
        unpack(inPlace);
    });
    // No checksum covers the names.
    Mutator({name, "../save", "a/../../save"}).Feed([&](std::string hostile) {
        // The archive records name lengths and offsets, so the new name must be as long as the
        // old: "../save" is padded with nine x to 16 characters.
        hostile.resize(name.size(), 'x');
        if (hostile.front() != '/') unpack(ReplaceAll(deflated, name, hostile));
    });
    // Both outcomes must occur: had every archive been refused, the folder check might have had no
    // files to look at.
    EXPECT_GT(unpacked, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Hollowmere
