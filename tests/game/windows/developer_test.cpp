/*
 * Drives the developer window as a tester would, typing into its fields and pressing its buttons,
 * and checks the effect in the game's data, in the save files and after a restart. The TestWindow
 * fixture starts in chapter 1, so a grant typed for chapter 0 shows whether the typed chapter or
 * the current one is used. Press, Run and Holds carry most tests; the last test stands apart and
 * starts from a plain boot.
 */
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/tip_manager.h"
#include "game/data/game_data_manager.h"
#include "game/windows/developer/window_test.h"
#include "tests/support/game_clinic.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Data = GameDataManager;

class TestWindow : public ::testing::Test {
protected:
    void SetUp() override { EnterClinic(game, 1, 1); }
    // Opens the window first if an earlier button has closed it, so that presses can follow one
    // another.
    void Press(const char* button) {
        if (!game.IsShown("Window_Test")) Window_Test::OpenWindow();
        game.Tap(std::string("Window_Test/") + button);
    }
    void Run(const char* field, const char* text, const char* button) {
        Window_Test::OpenWindow();
        game.Get<InputField>(field)->SetText(text);
        Press(button);
    }
    // A missing file counts as empty and so holds nothing.
    bool Holds(const std::string& file, const char* text) const {
        return game.ReadSave(file).value_or("").find(text) != std::string::npos;
    }

    GameHarness game;
};

TEST_F(TestWindow, KeepsDaysAndChaptersWithinTheStory) {
    for (int i = 0; i < 3; ++i) Press("DayBack");
    EXPECT_EQ(Data::GetCurrentDay(), 0);
    EXPECT_EQ(game.Get<Dropdown>("ChapterList")->Options().back(), "章节8");

    // Typed days count from 1 and stored ones from 0, so 5 gives 4. Text that is no number leaves
    // the day as the row before set it, hence 4 twice more. The lowest int has no room for the
    // subtraction of 1 and must still end at 0, and 99 stops at 23.
    const std::pair<const char*, int> days[] = {{"5", 4}, {"soon", 4}, {"", 4}, {"-2147483648", 0}, {"99", 23}};
    for (const auto& [typed, day] : days) {
        Run("DayField", typed, "SetDay");
        EXPECT_EQ(Data::GetCurrentDay(), day) << typed;
    }

    Run("ChapterField", "20", "FinishChapters");
    // The restart makes the checks read what was saved, not what was left in memory.
    game.Restart();
    EXPECT_EQ(Data::LastMission(), 8);
    for (int chapter = 0; chapter <= 8; ++chapter)
        EXPECT_TRUE(DataMgr::IsNegotiate(chapter) && Data::IsMissionOver(chapter)) << chapter;
}

TEST_F(TestWindow, GrantsGoToTheChapterThatWasTyped) {
    Run("ClueField", "0", "FindClues");
    Run("DialogueField", "0", "SeeDialogues");
    Run("ScoreChapterField", "0", "SetScore");
    // The opening quote ties the match to the start of a key or value.
    for (const char* key : {"Consciousness0", "\"D0_"}) {
        EXPECT_TRUE(Holds(Data::MissionFileName(0), key)) << key;
        EXPECT_FALSE(Holds(Data::MissionFileName(1), key)) << key;
    }
    // The chapter's data is loaded before its clues are counted, as chapter 1 was the current one.
    Data::GetMissionDatas(0);
    EXPECT_GT(ClueManager::Instance().GetClueCompleteCountForMission(0), 0);
}

TEST_F(TestWindow, WhatIsWipedStaysWiped) {
    // Writes to the chapter's save, the game's save and the tips, the three places that a full
    // wipe has to empty.
    const auto saveEverywhere = [](const char* key, const char* hint) {
        DataMgr::SaveDo(key);
        DataMgr::SaveDoGame(key);
        TipManager::AddUnLockTip(hint, 0);
    };
    Data::GetMissionDatas(1);
    DataMgr::SaveDo("Old");
    Data::SaveGetBagData("Shed_Key");
    Press("WipeChapter1");
    EXPECT_FALSE(game.ReadSave(Data::MissionFileName(1)) || game.ReadSave(Data::BagFileName(1)));

    saveEverywhere("Old", "0_Old");
    Data::SetGold(9);
    Data::SetIsOpenBgSound(false);
    Press("WipeAll");
    EXPECT_FALSE(Data::IsOpenBgSound());
    // Saving again after the wipe writes out whatever is still held in memory. Old entries left
    // there would come back into the files at this point.
    saveEverywhere("New", "0_New");
    for (const std::string& file :
         Strings{Data::m_GameName, Data::m_TipName, Data::MissionFileName(0), Data::MissionFileName(1)}) {
        EXPECT_FALSE(Holds(file, "Old")) << file;
    }
    game.Restart();
    EXPECT_EQ(Data::Gold(), 0);
    EXPECT_EQ(Data::LastMaxMission(), 0);
}

TEST_F(TestWindow, EntersTheChosenRoomOfTheChosenChapter) {
    Press("ChapterList");
    game.Tap("Choices/Option0");
    // Gives the room list a frame to follow the chosen chapter.
    game.Step();
    Press("RoomList");
    game.Tap("Choices/Option1");
    // Read before the press, while the list is still there to be asked.
    const std::string room = game.Get<Dropdown>("RoomList")->SelectedText();
    Press("EnterChapter");
    game.Wait(3s);
    EXPECT_EQ(game.CurrentPanel(), room);
}

TEST_F(TestWindow, ItsCreditsCanBeLeft) {
    Press("Credits");
    game.TapWhenReady("CloseCredits", 15s);
    game.Wait(2s);
    EXPECT_FALSE(game.IsShown("Window_End"));
}

TEST(DeveloperButtons, MapAndItemsWorkFromTheFirstChapterOn) {
    GameHarness game;
    game.Boot();
    Data::SetIsDubug(true);
    game.OpenFixture(
        R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}, {"name": "Yard", "MPanelBase": {}}]})",
        0);

    game.TapWhenReady("DebugMap");
    game.Wait(1s);
    game.Tap(game.Find("Plan/Rooms")->Child(1));
    game.Wait(3s);
    EXPECT_EQ(game.CurrentPanel(), "Yard");

    game.Tap("DebugItems");
    const int listed = game.Find("Entries")->ChildCount();
    // Opening the list a second time must not add the entries again.
    game.Tap("CloseItems");
    game.Tap("DebugItems");
    ASSERT_EQ(game.Find("Entries")->ChildCount(), listed);
    game.Tap(game.Find("Entries")->Child(0));
    EXPECT_EQ(game.BagItems(), Strings{"QNW_0SSS_Key"});
}

}  // namespace
}  // namespace Hollowmere
