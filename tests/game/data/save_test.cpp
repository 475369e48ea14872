#include <gmock/gmock.h>

#include <filesystem>

#include "core/crypto/encoding.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/save_stores.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

const std::string kMark = "\xEF\xBB\xBF";

TEST(SaveStore, WritesExactBytesInInsertionOrder) {
    GameHarness game;
    TemplateData store = TemplateData::Create("Store");
    EXPECT_FALSE(store.SaveData("", "1"));
    EXPECT_EQ(game.ReadSave("Store"), std::nullopt);

    store.SaveData("Z", "1");
    store.SaveData("门", "a\"b");
    store.SaveData("Z", "2");
    EXPECT_EQ(game.ReadSave("Store"), kMark + R"({"data":{"Z":{"Value":"2"},"门":{"Value":"a\"b"}}})");

    game.WriteSave("Store", "untouched");
    EXPECT_TRUE(store.SaveData("Z", "2"));
    store.Clear(true);
    EXPECT_EQ(game.ReadSave("Store"), "untouched");
    EXPECT_FALSE(store.RemoveData("Absent", true));
    EXPECT_EQ(game.ReadSave("Store"), kMark + R"({"data":{}})");
}

TEST(SaveStore, BagKeepsRepeatedNamesAndRemovesTheFirst) {
    GameHarness game;
    Save_BagData bag = Save_BagData::Create("Bag");
    for (const char* name : {"A", "B", "A"}) bag.AddBagData(name);
    bag.RemoveBagData("A");
    EXPECT_EQ(game.ReadSave("Bag"), kMark + R"({"data":["B","A"]})");
    EXPECT_THAT(Save_BagData::Create("Bag").GetBagItems(), ElementsAre("B", "A"));
}

TEST(SaveStore, ReadsEveryAcceptedForm) {
    const std::string plain = R"({"data":{"K":{"Value":"7"}}})";
    const std::pair<std::string, std::string> cases[] = {
        {plain, "7"},
        {kMark + plain, "7"},
        {Velmora::Crypto::ToBase64(plain), "7"},
        {R"({"data":null})", "none"},
        {R"({"data":{"K":null}})", "none"},
        {R"({"data":{"K":{"Value":null}}})", "none"},
        {"", "none"},
    };
    GameHarness game;
    for (const auto& [bytes, value] : cases) {
        game.WriteSave("Store", bytes);
        EXPECT_EQ(TemplateData::Create("Store").GetData("K", "none"), value) << bytes;
    }
    EXPECT_THAT(game.Errors(), ::testing::IsEmpty());
}

TEST(SaveStore, DamagedFilesAreSetAsideAndNeverOverwritten) {
    GameHarness game;
    game.WriteSave("Hollowmere_Setting.damaged", "older damage");
    game.WriteSave("Hollowmere_Setting", R"({"data":{"Gold":{"Val)");
    game.WriteSave("Hollowmere_TipsInfo", R"({"ID":"1_1"})");
    game.Boot();

    EXPECT_EQ(game.ReadSave("Hollowmere_Setting.damaged"), "older damage");
    EXPECT_EQ(game.ReadSave("Hollowmere_Setting.damaged2"), R"({"data":{"Gold":{"Val)");
    EXPECT_EQ(game.ReadSave("Hollowmere_TipsInfo.damaged"), R"({"ID":"1_1"})");
    EXPECT_TRUE(game.HasLogged("Hollowmere_Setting is damaged"));
    EXPECT_EQ(GameDataManager::LuckyCount(), 5);
}

TEST(SaveStore, FailedWriteIsReportedAndCaughtUpLater) {
    GameHarness game;
    TemplateData store = TemplateData::Create("Store");
    const auto obstacle = std::filesystem::path(game.host.folders.saves) / "Store";
    std::filesystem::create_directories(obstacle);
    EXPECT_FALSE(store.SaveData("A", "1"));

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(store.SaveData("B", "1"));
    EXPECT_EQ(TemplateData::Create("Store").GetData("A"), "1");
}

TEST(Progress, ReadsFlagsAndNumbersAsOldSavesExpect) {
    GameHarness game;
    game.PrepareSave("Hollowmere_Mission3",
                     {{"Two", " +2 "}, {"Zero", "0"}, {"Minus", "-3"}, {"Word", "false"}, {"Huge", "4294967297"}});
    game.PrepareSave("Hollowmere_Setting",
                     {{"SaveInstallTime", "1"}, {"Memory", "many"}, {"OpenSound", "true"}, {"LastMission", "9"}});
    game.Boot();
    DataMgr::SaveDo("Early");
    GameDataManager::GetMissionDatas(3);

    EXPECT_TRUE(DataMgr::IsDo("Two"));
    for (const char* key : {"Zero", "Minus", "Word", "Huge", "Early"}) EXPECT_FALSE(DataMgr::IsDo(key)) << key;
    EXPECT_TRUE(DataMgr::GetBool("Word"));
    EXPECT_EQ(DataMgr::GetInt("Word", 4), 4);
    EXPECT_EQ(DataMgr::GetString("Absent", "0"), "");
    DataMgr::SaveFloat("X", -12.3456f);
    EXPECT_EQ(DataMgr::GetFloat("X"), -12.3456f);

    EXPECT_EQ(GameDataManager::Memory(), 10);
    EXPECT_FALSE(GameDataManager::IsOpenSound());
    EXPECT_EQ(GameDataManager::LastMission(), 8);
    GameDataManager::SetLastMission(5);
    GameDataManager::SetLastMission(3);
    EXPECT_EQ(GameDataManager::LastMaxMission(), 5);
}

}  // namespace
}  // namespace Hollowmere
