/*
 * Drives a whole game through GameHarness to check the dossier: the score that counts up to its
 * stamp, browsing between cases, resuming and deleting chapters, and the clues and transformations
 * whose tips cost gold. DossierTest feeds small made-up chapters and tables to its harness before
 * a test starts the game. Tests then come in by two main routes: OpenDossier goes through the
 * clinic on a quiet day, while Negotiate plays a chapter to its end and lets the dossier come up
 * by itself. Expectations compare what is on screen with the saved state behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/mission_name.h"
#include "game/flow/ui_root.h"
#include "game/windows/guide/guide.h"
#include "tests/support/game_clinic.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
namespace Data = GameDataManager;

// Hall and Stairs make up the first part; Attic is left out of m_P1Panel and so serves as the
// second. Wake is the way out of the chapter.
constexpr char kChapter[] = R"({"MissionBase": {"m_P1Panel": ["Hall", "Stairs"]}, "children": [
    {"name": "Hall", "PanelBase": {}, "children": [{"name": "Wake", "size": 100, "Button": {"onClick": "BackToStart"}}]},
    {"name": "Stairs", "PanelBase": {}}, {"name": "Attic", "PanelBase": {}}]})";
/// A day of chapter 5 on which nobody calls.
constexpr int kQuietDay = 13;

class DossierTest : public ::testing::Test {
protected:
    DossierTest() {
        for (const char* chapter : {"Mission4", "Mission5"}) game.SetTemplate(chapter, kChapter);
        game.SetTemplate("BootsCloseUp", R"({"name": "BootsCloseUp", "size": 300, "active": false, "BagPopBase": {}})");
        // InSection ties a row to its chapter. The row of chapter 5 is complete and costs 2 gold;
        // the row of chapter 4 names pictures and a close-up that do not exist, for the test of
        // bad rows.
        game.SetTable("ClueData", R"({"clueData": [
            {"Name": "Shed_Boots", "CompleteName": "SawBoots", "UnlockName": "BootsTip", "InSection": 5, "UseGold": 2,
             "ImageName": "Shed_Thing", "TipsImageName": "Shed_Thing", "TipsTitleName": "Shed_Boots", "CloseUp": "BootsCloseUp"},
            {"Name": "Shed_Boots", "CompleteName": "SawGhost", "UnlockName": "GhostTip", "InSection": 4,
             "ImageName": "NoPicture", "TipsImageName": "NoTip", "CloseUp": "NoCloseUp"}]})");
        // Both rows belong to chapter 5, so that case has two transformations to count while
        // chapter 4 has none.
        game.SetTable("TransformationData", R"({"transformationData": [
            {"BeforeName": "Hoe", "Name": "Shed_RakeName", "InSection": 5},
            {"BeforeName": "Rake", "Name": "Shed_RakeName", "InSection": 5, "UseGold": 1,
             "TipsImageName": "Shed_Thing", "TipsTitleName": "Shed_RakeName"}]})");
    }

    void OpenDossier() {
        EnterClinic(game, kQuietDay, 5);
        Tap("DossierButton");
    }

    // Unlike game.Tap, it first waits until the target can be tapped, and afterwards until the
    // windows have settled, so that taps can follow one another directly.
    void Tap(const Target& target) {
        game.TapWhenReady(target);
        game.Wait(0.6s);
        game.WaitForInput();
    }

    /// Ends the chapter as its negotiation does, and waits for the dossier.
    void Negotiate(int chapter, int score) {
        game.OpenFixture(kChapter, chapter);
        // The score has to be stored before Wake is tapped, as that tap already leaves the chapter
        // for the page that counts up to it.
        Data::SetNegotiateScore(chapter, score);
        game.TapWhenReady("Wake");
        game.WaitUntil([&] { return game.IsShown("CluePage"); });
    }

    // A hidden node ends the check before its Image is fetched, so the sprite of an inactive digit
    // or stamp does not count.
    bool Shows(std::string_view node, const std::string& sprite) const {
        return game.IsShown(node) && game.Get<Image>(node)->GetSprite() == Assets::FindSprite(sprite);
    }

    // Reads the number back from the pictures of its digits. A hidden place adds nothing, so 95
    // comes out as two characters and not three.
    std::string Score() const {
        std::string digits;
        for (const char* place : {"Score/Digit0", "Score/Digit1", "Score/Digit2"}) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (Shows(place, std::string("case_marks/digit") + digit)) digits += digit;
            }
        }
        return digits;
    }

    bool TopSays(std::string_view id) const { return game.TopText() == LanguageManager::GetText(id); }

    GameHarness game;
};

// Measuring starts at 40, so the delay before the count begins plays no part. Twenty frames later
// the score must be 50, one point for every two frames.
TEST_F(DossierTest, TheScoreCountsUpByOneEveryOtherFrameWithInputBlockedUntilTheStampLands) {
    Negotiate(5, 95);
    game.WaitUntil([&] { return Score() == "40"; });
    game.Step(20);
    EXPECT_EQ(Score(), "50");
    while (!game.IsShown("Stamp")) {
        ASSERT_FALSE(game.CanTap("Head4")) << "at " << Score();
        ASSERT_FALSE(DataMgr::IsNegotiate(5));
        game.Step(5);
    }
    game.WaitForInput();
    EXPECT_TRUE(DataMgr::IsNegotiate(5));
    EXPECT_EQ(Data::GetConsciousness(5), 95);
}

// The rows fix the limits: 80 is enough to win chapter 5, while chapter 8 is still lost at 95 and
// needs 100 here. A score below zero is shown as 0. A remark of nullptr means that nobody speaks
// after the stamp.
TEST_F(DossierTest, TheStampAndTheDoctorsRemarkFollowTheScore) {
    struct Case {
        int chapter, score;
        const char *shown, *stamp, *sound, *remark;
    };
    game.SetTable(
        "ChatData",
        R"({"chatData": [{"ID": "D5_037", "ChatIDS": ["Shed_Hello_1"]}, {"ID": "D4_065", "ChatIDS": ["Shed_Bye_1"]}]})");
    for (const Case& held :
         {Case{4, -5, "0", "lost_en", "TalkFail", "Shed_Bye_1"},
          Case{5, 80, "80", "won_en", "TalkSuccess", "Shed_Hello_1"}, Case{8, 95, "95", "lost_en", "TalkFail", nullptr},
          Case{8, 100, "100", "won_en", "TalkSuccess", nullptr}}) {
        SCOPED_TRACE(held.score);
        Negotiate(held.chapter, held.score);
        // Drops the sounds made so far, so that only those of the next eight seconds are searched.
        Global<Mixer>().TakePlayed();
        game.Wait(8s);
        EXPECT_EQ(Score(), held.shown);
        EXPECT_TRUE(Shows("Stamp", std::string("case_marks/") + held.stamp));
        EXPECT_TRUE(Has(Global<Mixer>().TakePlayed(), held.sound));
        EXPECT_EQ(IsTalking(game), held.remark != nullptr);
        ReadOn(game);
    }
}

TEST_F(DossierTest, BrowsingShowsEachCaseFromItsOwnRecordAndTheCurrentOneCanStillBeEntered) {
    game.PrepareSave("Hollowmere_Mission4", {{"Consciousness4", "85"}});
    OpenDossier();
    // Chapter 6 lies beyond the current one, so its head brings a message.
    Tap("Head6");
    EXPECT_TRUE(TopSays("C_018"));
    EXPECT_EQ(game.TextOf("Window_Dossier/Name"), "Mina Arai");

    Tap("Head4");
    EXPECT_EQ(game.TextOf("Window_Dossier/Name"), "Sunniva Holt");
    UIRoot::Instance().ShowAchievement("New clue", "The key is under the mat.");
    game.Wait(1.2s);
    EXPECT_FALSE(game.Find("Banner")->CanvasBounds().Overlaps(game.Find("Window_Dossier/Name")->CanvasBounds()))
        << "news leaves the case’s name to be read";
    EXPECT_EQ(Score(), "85");
    EXPECT_TRUE(game.IsShown("Part0/complete"));
    Tap("Part0");
    EXPECT_TRUE(IsTalking(game)) << "a closed case only gets a remark";
    ReadOn(game);

    // This test stores no score for chapter 5, and the page shows 30. The second part has no icon
    // and only answers with C_019, as nothing has opened it yet.
    Tap("Head5");
    EXPECT_EQ(Score(), "30");
    EXPECT_FALSE(game.IsShown("Part1/icon"));
    Tap("Part1");
    EXPECT_TRUE(TopSays("C_019"));
    // Leaves the closed case on show, to prove that Continue goes by the chapter being played and
    // not by the page last read.
    Tap("Head4");
    Tap("CloseDossier");
    Tap("Bar/Continue");
    EXPECT_EQ(game.CurrentPanel(), "Hall");
    EXPECT_EQ(Data::NowChapter(), 5);
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(DossierTest, ACaseThatIsNotInstalledCanBeReadAndEveryWayInSaysSo) {
    // These are the harness's own links to the archives.
    for (const std::string& archive : {ChapterTemplateArchive(5), ChapterTextureArchive(5)})
        ASSERT_TRUE(std::filesystem::remove(Assets::PathOf(archive)));
    OpenDossier();
    // The first two targets are in the dossier and the third is on the bar of the home, so the
    // dossier is closed only for the last.
    for (const std::string target : {"Part0", "DeleteRecord", "Bar/Continue"}) {
        SCOPED_TRACE(target);
        if (target == "Bar/Continue") Tap("CloseDossier");
        Tap(target);
        EXPECT_TRUE(TopSays("Chapter_ToCome"));
        // The same message is expected from each target, so it has to vanish first, or the old one
        // would satisfy the next round.
        game.WaitUntil([&] { return game.TopText().empty(); });
    }
    EXPECT_TRUE(game.CanTap("Bar/Plan"));
    EXPECT_FALSE(game.IsDoneInGame("M5DeleteRecord"));
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(DossierTest, OnceTheSecondPartIsOpenEachPictureResumesItsOwnPart) {
    for (const auto& [picture, panel] : {std::pair{"Part0", "Stairs"}, {"Part1", "Attic"}}) {
        OpenDossier();
        // This flag opens the second part of chapter 5; without it Part1 has nothing to resume.
        DataMgr::SaveDo("OpenC5Office");
        DataMgr::SetExitPanelP1Name("Stairs");
        DataMgr::SetExitPanelP2Name("Attic");
        Tap(picture);
        EXPECT_EQ(game.CurrentPanel(), panel);
        // panel is a const char*, so one side is made a std::string; two bare pointers would be
        // compared by address.
        EXPECT_EQ(DataMgr::IsRetrospect(), panel == std::string("Stairs"));
    }
}

TEST_F(DossierTest, DeletingARecordRestartsItsChapterAndOnlyAClosedCaseBecomesARevisit) {
    for (const int chapter : {5, 4}) {
        SCOPED_TRACE(chapter);
        OpenDossier();
        Tap("Head" + std::to_string(chapter));
        // A flag and a bag item are planted so that their loss can be seen. No must leave the flag
        // in place, and only Yes clears them.
        DataMgr::SaveDo("OpenedDrawer");
        Data::SaveGetBagData("Shed_Key");
        Tap("DeleteRecord");
        Tap("Window_CW/No");
        ASSERT_TRUE(game.IsDone("OpenedDrawer"));
        Tap("DeleteRecord");
        Tap("Window_CW/Yes");

        EXPECT_EQ(game.CurrentPanel(), "Hall");
        EXPECT_EQ(Data::NowChapter(), chapter);
        EXPECT_FALSE(game.IsDone("OpenedDrawer"));
        EXPECT_EQ(game.BagItems(), Strings{});
        EXPECT_TRUE(game.IsDoneInGame("M" + std::to_string(chapter) + "DeleteRecord"));
        EXPECT_EQ(DataMgr::IsDeleteChapter(chapter), chapter == 4);
        EXPECT_EQ(DataMgr::IsRetrospect(), chapter == 4);
        // Replaying chapter 4 must not set back how far the player has come.
        EXPECT_EQ(Data::LastMaxMission(), 5);
    }
}

TEST_F(DossierTest, ATipIsPaidForOnceAndOnlyWithEnoughGold) {
    game.PrepareSave("Hollowmere_Mission5", {{"Hoe", "1"}});
    OpenDossier();
    Tap("CluesTab");
    Data::SetGold(1);
    Tap("Clues/Clue");
    Tap("Window_CW/Yes");
    Tap("Window_CW/Ok");
    EXPECT_FALSE(game.IsDone("BootsTip"));

    // The clue costs 2 and the transformation 1, so 4 gold leave 1 after both.
    Data::SetGold(4);
    for (const auto& [entry, tip] :
         {std::pair<std::string, std::string>{"Clues/Clue", "Muddy boots"}, {"Transformation", "Rake"}}) {
        Tap(entry);
        Tap("Window_CW/Yes");
        Tap("CloseTip");
        EXPECT_TRUE(game.IsShown(entry + "/Magnifier"));
        // Leads straight to the tip, with no question to answer in between.
        Tap(entry);
        EXPECT_EQ(game.TextOf("Window_CueTips/Tip"), tip);
        Tap("CloseTip");
    }
    EXPECT_EQ(Data::Gold(), 1);
    // Hoe is in the save and Rake is not, so one of two is found and the picture is half filled.
    // Buying the tip for Rake does not count as finding it.
    EXPECT_EQ(game.TextOf("TransformationCount"), "1/2");
    EXPECT_EQ(game.Get<Image>("Caught")->FillAmount(), 0.5f);
    EXPECT_EQ(game.Errors(), Strings{});
}

TEST_F(DossierTest, AFoundClueOpensItsCloseUpAndABadRowIsOnlyLogged) {
    // These are the CompleteName flags of the two rows, so both clues count as found, and a tap
    // opens the close-up instead of selling a tip.
    game.PrepareSave("Hollowmere_Mission5", {{"SawBoots", "1"}});
    game.PrepareSave("Hollowmere_Mission4", {{"SawGhost", "1"}});
    OpenDossier();
    Tap("CluesTab");
    EXPECT_TRUE(Shows("Clues/Clue/Picture", "Shed_Thing"));
    Tap("Clues/Clue");
    EXPECT_TRUE(game.IsShown("BootsCloseUp"));
    Tap("CloseCue");

    Tap("Head4");
    EXPECT_EQ(game.Get<Image>("Clues/Clue/Picture")->Alpha(), 0);
    Tap("Clues/Clue");
    EXPECT_EQ(game.Errors().size(), 2u) << "the picture and the close-up";
    Tap("Transformation");
    EXPECT_TRUE(TopSays("C_020"));
    EXPECT_EQ(game.TextOf("TransformationCount"), "0/0");
}

TEST_F(DossierTest, TheTutorialLeadsFromTheFirstStampBackInAndFromTheSecondToBed) {
    game.SetTemplate("Mission0", kChapter);
    game.PrepareSave("Hollowmere_Game", {{"NoviceGuide", "1"}});
    game.OpenChapter(0);
    // Waits up to twenty seconds for the step, reading away any talk, then taps where the guide
    // points and expects the flag named after the step. A failed ASSERT leaves only this lambda,
    // so the test itself goes on.
    const auto follow = [&](const std::string& step) {
        for (int second = 0; second < 20 && Guide::Instance().StepName() != step; ++second) {
            game.Wait(1s);
            if (IsTalking(game)) ReadOn(game);
        }
        ASSERT_EQ(Guide::Instance().StepName(), step);
        game.WaitForInput();
        game.Tap(Guide::Instance().TargetPosition());
        EXPECT_TRUE(game.IsDoneInGame(step)) << step;
    };

    game.TapWhenReady("Wake");
    for (const char* step : {"PickupMedicalHistory", "PickupInM0P1"}) follow(step);
    // The second time out of the chapter, the guide goes on from the dossier to the attributes and
    // the planner.
    game.TapWhenReady("Wake");
    for (const char* step : {"PickUpCloseDossier", "PickUpProperty", "PickUpCloseCharacterAttribute", "PickUpArrange"})
        follow(step);
    ReadOn(game);
    Tap("ClosePlanner");
    ReadOn(game);
    for (const char* target : {"Activities/Card", "ConfirmPlan"}) Tap(target);
    // The day passes in two halves, and each waits for a tap.
    for (int half = 0; half < 2; ++half) {
        game.Wait(4s);
        game.Tap("DayTap");
    }
    Tap("DayEnd");
    follow("PickUpRest");
}

}  // namespace
}  // namespace Hollowmere
