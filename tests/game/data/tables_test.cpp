/*
 * Boots the whole game on spoilt, absent or made-up tables and reads the outcome from the
 * singletons and from what the harness's host recorded. The tables, saves and locale have to be in
 * place before Boot, because start-up is where they are read and judged. Faults in some tables end
 * in the Failed stage, others only cost the feature that wanted the data. The language tests go on
 * to change the language on a running game and expect labels and the saved choice to follow.
 */
#include <gmock/gmock.h>

#include "game/data/config_tables.h"
#include "game/data/content/skip_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Tables, AFatalFaultTellsThePlayerTheTableAndTheId) {
    const struct {
        const char* table;
        // No value means that the table is absent, which is a different fault from text that does
        // not parse.
        std::optional<std::string> json;
        // A piece of the alert that points to the fault: the repeated or unknown id, or the
        // parser's complaint.
        const char* told;
    } cases[] = {
        {"BagItem", R"({"bagItem":[{"Name":"Key"},{"Name":"Key"}]})", "Key"},
        {"ChatData", R"({"chatData":[{"ID":"D9"},{"ID":"D9"}]})", "D9"},
        {"LanguageText", R"({"languageText":[{"ID":"77"},{"ID":"77"}]})", "77"},
        {"MailData", R"({"mailData":[{"ID":12},{"ID":12}]})", "12"},
        {"scheduleData", R"({"scheduleData":[{"ID":3,"Property":"T_1,L_x"}]})", "L_x"},
        {"ClueData", std::nullopt, "missing"},
        {"phoneChat", "{", "parse error"},
        {"phoneChat", R"({"phoneChat":)" + std::string(300, '[') + std::string(300, ']') + "}", "too deeply"},
    };
    // A new harness per case keeps the alerts apart, since ElementsAre with one matcher demands
    // exactly one alert.
    for (const auto& fault : cases) {
        GameHarness game;
        game.SetTable(fault.table, fault.json);
        game.Boot();
        EXPECT_EQ(GameManager::Instance().GetStage(), GameManager::Stage::Failed) << fault.table;
        EXPECT_THAT(game.host.alerts, ElementsAre(AllOf(HasSubstr(fault.table), HasSubstr(fault.told))));
        EXPECT_TRUE(game.host.hasQuit);
    }
}

TEST(Tables, LesserFaultsLeaveAWorkingGame) {
    GameHarness game;
    game.SetTable("SkipConsume", std::nullopt);
    game.SetTable("TipConfig", "[broken");
    game.SetTable("Tipsword", std::nullopt);
    // When an id is repeated here the first row wins, whereas the same fault in LanguageText stops
    // the game.
    game.SetTable("ChatTexts", R"({"chatTexts":[{"ID":"L","En":"first"},{"ID":"L","En":"second"}]})");
    // Here the later row wins: the second A moves that role from chapter 1 to chapter 2, so
    // chapter 1 has nobody left. A still comes ahead of B in chapter 2. Role04 answers for chapter
    // 0 although its row says 7.
    game.SetTable("RoleData", R"({"roleData":[{"ID":"A","InChapter":1},{"ID":"B","InChapter":2},
                                              {"ID":"A","InChapter":2},{"ID":"Role04","InChapter":7}]})");
    // The save names a tip while the tip tables cannot be read. The id still counts as unlocked,
    // but the list for mission 2 comes back empty.
    game.WriteSave("Hollowmere_TipsInfo", R"([{"ID":"2_5","IsComplete":false}])");
    game.Boot();

    ASSERT_EQ(GameManager::Instance().GetStage(), GameManager::Stage::Running);
    // Without its table a skip costs 1.
    EXPECT_EQ(SkipManager::Instance().GetSkipInfoByNameForGold("Lock"), 1);
    EXPECT_TRUE(TipManager::Instance().IsUnLock("2_5"));
    EXPECT_TRUE(TipManager::Instance().GetMissionAreadyBuyTips(2).empty());
    EXPECT_EQ(GameDataManager::ConfigChatText().GetChatTextById("L")->GetText(), "first");

    const Config_RoleData& roles = GameDataManager::ConfigRoleData();
    EXPECT_EQ(roles.GetRoleByChapter(0)->ID, "Role04");
    EXPECT_EQ(roles.GetRoleByChapter(1), nullptr);
    EXPECT_EQ(roles.GetRoleByChapter(2)->ID, "A");
}

TEST(Language, IsDetectedOnceAndThenLeftToThePlayer) {
    for (const auto& [locale, code] : {std::pair{"zh_CN", 1}, {"fr_FR", 2}, {"ja", 3}, {"zh_TW", 4}, {"zh_HK", 4}}) {
        GameHarness game({.language = locale});
        game.Boot();
        EXPECT_EQ(GameDataManager::Language(), code) << locale;
    }

    GameHarness game;
    game.Boot();
    GameDataManager::SetLanguage(LanguageCode::SimplifiedChinese);
    game.Restart();
    EXPECT_EQ(GameDataManager::Language(), LanguageCode::SimplifiedChinese);
}

TEST(Language, LabelsFollowAChangeAndFallBackToTheId) {
    GameHarness game;
    // In the raw string the doubled backslash reaches the JSON parser as an escaped one, so the
    // stored text holds the six characters of the escape. The label has to turn them into the wide
    // space itself.
    game.AddRows("LanguageText", R"([{"ID":"Door","En":"a\\u3000door","Ch":"门","Ja":""}])");
    game.Boot();
    game.LoadJson(R"({"name": "DoorLabel", "Text": {}, "SetTextIdEscape": {"textId": "Door"}})",
                  UIRoot::Instance().GetLayer(Depth::Top));

    // One label goes through all three codes without being loaded again. Code 3 ends at the id,
    // and code 7, which has no column in the row, shows the En text.
    for (const auto& [code, text] : {std::pair{1, "门"}, {3, "Door"}, {7, "a\u3000door"}}) {
        GameDataManager::SetLanguage(code);
        EXPECT_EQ(game.TextOf("DoorLabel"), text);
    }
}

}  // namespace
}  // namespace Hollowmere
