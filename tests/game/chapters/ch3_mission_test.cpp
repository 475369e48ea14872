// Chapter 3's root: the music of its two parts, the lamp room's hint and the negotiation under the lamp.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/base/lists.h"
#include "game/chapters/ch3/mission3.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/framework/stage.h"
#include "tests/game/chapters/chapter_fixture.h"
#include "tests/game/chapters/mission_bench.h"
#include "tests/game/chapters/negotiation_ways.h"
#include "tests/support/game_harness.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// The lamp room comes first, so that a fresh chapter resumes in part 2.
constexpr char kChapter[] =
    R"({"name": "Mission3", "Mission3": {"m_P1Panel": ["Corner"], "m_tipsItems": ["Book", "Lens"]},
  "children": [
    {"name": "LampRoom", "MPanelBase": {}, "children": [
      {"name": "Bram", "size": 80, "pos": [0, -100], "Image": {}, "Button": {"onClick": "Mission3.ShowNegotiation"}},
      {"name": "Hint", "size": 80, "pos": [200, -100], "Image": {}, "Button": {"onClick": "Mission3.ShowL3Tips"}},
      {"name": "Book", "OperationItem": {"m_OperationName": "TouchC3L3Book"}},
      {"name": "Lens", "OperationItem": {"m_OperationName": "GetQNW_3L3_Lens"}}]},
    {"name": "Corner", "MPanelBase": {}}]})";

class Mission3Bench : public MissionBench {
protected:
    Mission3Bench() : MissionBench(3, kChapter) {}
};

TEST_F(Mission3Bench, EachPartHasItsOwnMusicAndAFreshChapterBeginsOnThatOfPartTwo) {
    for (const auto& [panel, music] : {std::pair{"Corner", "P3_1"}, {"LampRoom", "P3_2"}, {"", "P3_2"}}) {
        SCOPED_TRACE(panel);
        Open(panel);
        EXPECT_EQ(GameHarness::Music(), music);
        game.Restart();
    }
}

TEST_F(Mission3Bench, TheLampRoomsHintSaysWhetherAnythingThereIsDone) {
    Open("LampRoom");
    game.Tap("LampRoom/Hint");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_215"));
    DataMgr::SaveDo("GetQNW_3L3_Lens");
    game.Wait(3s);
    game.Tap("LampRoom/Hint");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_205"));
}

TEST_F(Mission3Bench, OnlyAnEndingLeavesTheChapter) {
    Open("LampRoom");
    game.Tap("LampRoom/Bram");
    Answer(1);  // what he is guarding: the window reports the first paragraph, which ends nothing
    Answer(2);  // comfort, which skips to the last question
    ReadOn(game);
    EXPECT_EQ(game.CurrentPanel(), "LampRoom");
    Answer(1);  // the easy answer, which loses
    ReadOn(game);
    game.Wait(3s);
    EXPECT_EQ(game.CurrentPanel(), "");
    EXPECT_EQ(GameDataManager::GetNegotiateScore(3), 35);
}

// Every way through both talks with Bram. On the corner the flask wins the station key and all else leaves him to be
// asked again; under the lamp the clues win it whatever the first answer, every way without comfort wins it, and
// comfort never does.
TEST_F(Mission3Bench, EveryWayThroughBothTalksEndsOnAnEndingWonExactlyWhenItReaches80) {
    Open("LampRoom");
    struct Talk {
        const char* start;
        std::vector<std::string> won, lost;
    };
    for (const Talk& talk :
         {Talk{"D3_019", {"D3_026"}, {"D3_025"}}, Talk{"D3_028", {"D3_049", "D3_050"}, {"D3_037", "D3_040"}}}) {
        std::vector<std::string> endings = talk.won;
        endings.insert(endings.end(), talk.lost.begin(), talk.lost.end());
        for (const NegotiationWay& way : CheckedWaysThrough(talk.start, endings)) {
            SCOPED_TRACE(talk.start + (" to " + way.end));
            EXPECT_EQ(way.score >= 80, Has(talk.won, way.end)) << way.score;
            EXPECT_LE(way.score, 100);
        }
    }
}

// The recorder's radio log gives the hour of the flood warning; the answers under the lamp that quote it must give the
// same hour in every language, or the clue a player holds seems to disagree with the answer it pays for.
TEST_F(Mission3Bench, TheClosingTalkQuotesTheWarningAtTheHourTheRadioLogGivesIt) {
    Open("LampRoom");
    const Config_ChatTextData& texts = GameDataManager::ConfigChatText();
    const std::regex hour(R"(\d{1,2}(:|時)\d\d)");
    const auto hourIn = [&](const std::string& text) {
        std::smatch found;
        return std::regex_search(text, found, hour) ? found.str() : std::string();
    };
    const std::pair<int, std::string LanguageInfo::*> languages[] = {
        {LanguageCode::English, &LanguageInfo::En},
        {LanguageCode::SimplifiedChinese, &LanguageInfo::Ch},
        {LanguageCode::Japanese, &LanguageInfo::Ja}};
    const ChatDataInfo* log = GameDataManager::ConfigChatData().GetChatDataInfoById("D3_202");
    ASSERT_NE(log, nullptr);
    std::set<std::string> answers;
    for (const NegotiationWay& way : WaysThrough("D3_028"))
        for (const ChatAnswer& answer : way.answers) answers.insert(answer.textId);
    for (const auto& [code, field] : languages) {
        SCOPED_TRACE(code);
        std::string logged;
        for (const std::string& line : log->ChatIDS)
            if (const ChatText* text = texts.GetChatTextById(line); text && logged.empty())
                logged = hourIn(text->*field);
        ASSERT_FALSE(logged.empty()) << "the radio log gives an hour";
        int quoted = 0;
        for (const std::string& answer : answers) {
            const std::string said = hourIn(LanguageManager::Instance().m_Data.GetLanguageById(answer, code));
            if (said.empty()) continue;
            ++quoted;
            EXPECT_EQ(said, logged) << answer;
        }
        EXPECT_GT(quoted, 0) << "some answer quotes the hour";
    }
}

// The chapter as it ships: a fresh one opens on the corner, under the night of the flood, and then part 1's tune.
class Chapter3 : public ChapterFixture {};

TEST_F(Chapter3, AFreshChapterOpensOnTheCornerWithItsCutSceneAndThenTheFirstPartsTune) {
    game.OpenChapter(3);
    game.Wait(1s);
    EXPECT_EQ(game.CurrentPanel(), "C3Street");
    EXPECT_TRUE(game.IsShown("C3Street/StreetOpening"));
    game.Wait(23s);
    EXPECT_FALSE(game.IsShown("C3Street/StreetOpening"));
    EXPECT_EQ(GameHarness::Music(), "P3_1");
    EXPECT_TRUE(Stage::Current().IsChatPlaying("D3_101"));
}

}  // namespace
}  // namespace Hollowmere
