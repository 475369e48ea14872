/*
 * Plays whole dialogues, negotiations and news banners on simulated time and checks what they
 * report, save, charge and show. A test opens the one-panel fixture, starts a paragraph, and moves
 * through it with ReadOn and Answer. Callbacks made by Note gather in the reports list, while
 * layout checks compare canvas rectangles, in which y grows upwards. Rows a test adds to ChatData
 * go in before Open.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/assets/asset_bundle_manager.h"
#include "engine/assets/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/mission_name.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/chat/window_consciousness.h"
#include "game/windows/chat/window_negotiate.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// Open is called by the tests rather than from SetUp, which leaves them room to add rows first.
class Dialogue : public testing::Test {
protected:
    void Open() { game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}}]})"); }
    /// News that comes a second into the first line of a talk, given the time to slide in.
    void ShowNewsDuringALine(Testing::Seconds slidingIn) {
        Open();
        Window_Chat::StartChat("Shed_Hello");
        game.Wait(1s);
        UIRoot::Instance().ShowAchievement("New clue", "The photograph");
        game.Wait(slidingIn);
    }
    // Writes one report for each finished paragraph as its id, ">", the id that the answer leads
    // to, and a full stop if it was the last: "Shed_Offer>Shed_Bye", then "Shed_Bye>.". The
    // callback holds this fixture's address and so must not outlive the test.
    ChatCallback Note() {
        return [this](const ChatEndItem& end) {
            reports.push_back(end.ChatId + ">" + end.AnswerChatID + (end.IsLast ? "." : ""));
        };
    }
    // Answers come up only after the last line has been read, and may need time before they take a
    // tap.
    void Answer(const char* button) {
        ReadOn(game);
        game.TapWhenReady(button);
    }

    GameHarness game;
    Strings reports;
};

TEST_F(Dialogue, AnAnswerGivesItsItemIsReportedAndIsSavedWithTheParagraphs) {
    Open();
    Window_Chat::StartChat("Shed_Offer", Note());
    Answer("Answer0");
    // Choosing an answer does not yet save the paragraph; that is done by the time the talk has
    // been read to its end.
    EXPECT_FALSE(game.IsDone("Shed_Offer"));
    ReadOn(game);
    EXPECT_THAT(reports, ElementsAre("Shed_Offer>Shed_Bye", "Shed_Bye>."));
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key"));
    EXPECT_TRUE(game.IsDone("Shed_Offer") && game.IsDone("Shed_AskKey") && game.IsDone("Shed_Bye"));
    // A paragraph that is done does not start again, and no window is returned.
    EXPECT_EQ(Window_Chat::StartChat("Shed_Offer", Note()), nullptr);
}

TEST_F(Dialogue, ALockedAnswerOpensForGoldAndAShortageLeavesTheDialogueOpen) {
    Open();
    Window_Chat::StartChat("Shed_Offer");
    Answer("Answer1");
    game.Tap("Answer1/Buy");
    // The purse is empty at the start, so the purchase is refused with a message and the answers
    // stay on offer behind it.
    EXPECT_EQ(game.TextOf("Window_CW/Content"), LanguageManager::GetText("111"));
    game.TapWhenReady("Window_CW/Ok");

    // The answer costs 3, which leaves 1 of the 4.
    GameDataManager::SetGold(4);
    game.Tap("Answer1/Buy");
    game.Wait(2s);
    game.Tap("Answer1");
    ReadOn(game);
    EXPECT_EQ(GameDataManager::Gold(), 1);
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Oil"));
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(Dialogue, AnEmptyStartLeavesItRunningAndItsCallbackMayStartTheNext) {
    Open();
    Window_Chat::StartChat1("Shed_Hello", [&] { Window_Chat::StartChat("Shed_Bye", Note()); });
    // An empty id gives no window but still reports at once, as the bare ">" that comes first in
    // the list below.
    EXPECT_EQ(Window_Chat::StartChat("", Note()), nullptr);
    game.TapWhenReady("BreakButton");
    // The first talk's callback starts the second one while the first is closing, and that closing
    // must not take the new talk with it.
    EXPECT_TRUE(game.IsDone("Shed_Hello") && IsTalking(game));
    EXPECT_FALSE(game.IsShown("BreakButton"));
    ReadOn(game);
    EXPECT_THAT(reports, ElementsAre(">", "Shed_Bye>."));
}

TEST_F(Dialogue, NewsThatArrivesDuringALineStandsClearOfThePageAndReturnsToTheCornerAfter) {
    ShowNewsDuringALine(1.2s);
    const Rect banner = game.Find("Banner")->CanvasBounds();
    EXPECT_FALSE(banner.Overlaps(Window_Chat::FindWindow()->PageBounds()));
    ReadOn(game);
    game.Wait(0.1s);
    // The lower edge has moved down, so the banner has left its raised place over the page.
    EXPECT_LT(game.Find("Banner")->CanvasBounds().min.y, banner.min.y);
}

// A close-up's reset and skip stand low in the HUD's column, where a banner raised over a dialogue's page would lie.
TEST_F(Dialogue, NewsStandsClearOfTheHudColumnInItsCornerAndOverAPage) {
    Open();
    // Both buttons are switched on by hand, as no close-up is open here to show them.
    game.Find("RootReset")->SetActive(true);
    game.Find("RootSkip")->SetActive(true);
    std::vector<const Node*> hud{game.Find("RootReset"), game.Find("RootSkip")};
    // These two may be absent from the HUD, so they are looked up without requiring them.
    for (const char* button : {"Hint", "Purse"})
        if (const Node* node = game.TryFind(button)) hud.push_back(node);
    const auto clear = [&](const char* when) {
        const Rect banner = game.Find("Banner")->CanvasBounds();
        for (const Node* button : hud)
            EXPECT_FALSE(banner.Overlaps(button->CanvasBounds())) << button->Name() << " " << when;
    };

    UIRoot::Instance().ShowAchievement("New clue", "The photograph");
    game.Wait(1.2s);
    clear("in the corner");
    // The banner is still up when the talk starts, so this covers its move from the corner to the
    // page as well.
    Window_Chat::StartChat("Shed_Hello");
    game.Wait(0.5s);
    clear("over the page");
    EXPECT_FALSE(game.Find("Banner")->CanvasBounds().Overlaps(Window_Chat::FindWindow()->PageBounds()));
}

TEST_F(Dialogue, SkippingWhileAnAnswerUnlocksLeavesNothingForTheNext) {
    // The condition on the answer makes it play its unlocking once the lines have been read, and
    // input is blocked meanwhile.
    game.AddRows("ChatData", R"([{"ID": "Unlocks", "ChatIDS": ["Shed_Bye_1", "Shed_Bye_1"],
        "OverChoose": ["Shed_AskKey:0"], "UnlockCondition": ["T_1"]}])");
    Open();
    Window_Chat::StartChat("Unlocks", Note());
    ReadOn(game);
    // Proves that the skip falls within the unlocking; without this the checks after it could pass
    // with nothing to clean up.
    ASSERT_TRUE(game.IsInputBlocked());
    game.Tap("BreakButton");
    EXPECT_FALSE(game.IsInputBlocked());

    Window_Chat::StartChat("Shed_Bye", Note());
    // Neither the answers nor the mask of the skipped talk may lie over the new one.
    EXPECT_FALSE(game.IsShown("Window_Chat/Answers") || game.IsShown("AnswerMask"));
    ReadOn(game);
    EXPECT_THAT(reports, ElementsAre("Unlocks>.", "Shed_Bye>."));
}

TEST_F(Dialogue, BadRowsEndItNormally) {
    // Each row has a single fault: a line, a break target, an answer or an item that cannot be
    // found or read.
    game.AddRows("ChatData", R"([
        {"ID": "LostLine", "ChatIDS": ["Nowhere", "Shed_Bye_1"]},
        {"ID": "LostBreak", "ChatIDS": ["Shed_Bye_1"], "BreakID": "Nowhere"},
        {"ID": "BadAnswer", "ChatIDS": ["Shed_Bye_1"], "OverChoose": ["no colon"]},
        {"ID": "BadItem", "ChatIDS": ["Shed_Bye_1"], "EndGetSetBagItem": "G_Nothing"}])");
    Open();
    for (const std::string id : {"LostLine", "LostBreak", "BadAnswer", "BadItem"}) {
        reports.clear();
        game.ClearLog();
        Window_Chat::StartChat(id, Note());
        ReadOn(game);
        // The faulty part is passed over and the paragraph still ends as the last one.
        EXPECT_THAT(reports, ElementsAre(id + ">."));
        // Holds only if a warning was logged and input is free again. The log is cleared for each
        // row, so a warning from an earlier row cannot stand in for this one.
        EXPECT_FALSE(game.Log(LogLevel::Warning).empty() || game.IsInputBlocked()) << id;
    }
}

TEST_F(Dialogue, ANegotiationIsLostWithoutTheClueAndWonWithIt) {
    Open();
    // Takes two answers in a row, the given one and then the first of the next paragraph, which
    // ends the talk, and returns the score saved for chapter 1.
    const auto negotiate = [&](const char* button) {
        Answer(button);
        Answer("Answer0/Button");
        EXPECT_FALSE(IsTalking(game));
        return GameDataManager::GetNegotiateScore(1);
    };
    Window_Negotiate::StartChat("Shed_Talk");
    // The first answer needs a clue the player lacks, so the tap brings a remark and the talk
    // stays where it was.
    Answer("Answer0/Button");
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("C_009"));
    game.Tap("Answer0/Why");
    EXPECT_THAT(game.TextOf("Window_CW/Content"), HasSubstr("Muddy boots"));
    game.TapWhenReady("Window_CW/Ok");
    EXPECT_EQ(negotiate("Answer1/Button"), 20) << "the change of an answer that ends the talk does not count";

    DataMgr::SaveDo("SawBoots");
    // Unlike a plain dialogue that is done, a negotiation can be held again after a loss.
    Window_Negotiate::StartChat("Shed_Talk");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_EQ(negotiate("Answer0/Button"), 100);
    EXPECT_TRUE(game.IsDone("Shed_Talk2") && DataMgr::IsDoNegotiate("Shed_Talk2"));

    game.TapWhenReady("Gauge");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("Gauge"));
}

TEST_F(Dialogue, ALockedAnswerOfANegotiationKeepsItsWordsAndShowsWhatItNeedsInsideItsOwnRow) {
    Open();
    Window_Negotiate::StartChat("Shed_Talk");
    ReadOn(game);
    game.Wait(1s);
    EXPECT_THAT(game.TextOf("Answer0/Title"), HasSubstr("boots are muddy"));
    EXPECT_THAT(game.TextOf("Answer0/Need"), HasSubstr("Muddy boots"));
    EXPECT_FALSE(game.IsShown("Answer1/Need"));

    const Rect own = game.Find("Answer0/Button")->CanvasBounds();
    const Rect need = game.Find("Answer0/Need")->CanvasBounds();
    const Rect title = game.Find("Answer0/Title")->CanvasBounds();
    // The overlap of two rectangles equals the second only if the second lies wholly inside the
    // first. The same test is used for the words and for the parts of a row.
    EXPECT_EQ(own.Intersection(need), need) << "the lock line lies within its answer's row";
    EXPECT_LT(need.max.y, title.Center().y) << "and beneath the answer's words";
    EXPECT_GT(need.min.x, title.min.x) << "indented";
    for (const char* other : {"Answer1/Button", "Answer2/Button"})
        EXPECT_FALSE(need.Overlaps(game.Find(other)->CanvasBounds())) << other;
    // Each answer's words are laid out in its own row, locked or not, so that long ones wrap rather than run out of it.
    for (int answer = 0; answer < 2; ++answer) {
        const Rect row = game.Find(fmt::format("Answer{}/Button", answer))->CanvasBounds();
        const Rect words = game.Find(fmt::format("Answer{}/Title", answer))->CanvasBounds();
        EXPECT_EQ(row.Intersection(words), words) << "answer " << answer;
    }
    EXPECT_FALSE(title.Overlaps(game.Find("Answer0/Buy")->CanvasBounds()))
        << "the locked words stand clear of the price";
}

// Long words, locked or not, keep the size of the other answers' words and wrap as theirs do, clear of the lock line.
TEST_F(Dialogue, ALockedAnswerOfANegotiationWrapsLongWordsAtTheSizeOfTheOpenOnes) {
    Open();
    Window_Negotiate::StartChat("Shed_Talk");
    ReadOn(game);
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown("Answer0/Need"));
    const std::string words = "Your boots are muddy to the knee, and it has not rained on the road since Sunday.";
    for (const char* answer : {"Answer0/Title", "Answer1/Title"}) game.Get<Text>(answer)->SetText(words);
    // The new words are laid out in the next frame, so sizes are read only after it.
    game.Step();
    const Text* locked = game.Get<Text>("Answer0/Title");
    const Text* open = game.Get<Text>("Answer1/Title");
    EXPECT_EQ(locked->Layout().FontSize(), open->Layout().FontSize());
    const Rect row = game.Find("Answer0/Button")->CanvasBounds();
    const Rect title = game.Find("Answer0/Title")->CanvasBounds();
    // At equal font size, equal height means the same number of lines, so the lock does not narrow
    // the space for the words.
    EXPECT_EQ(locked->Layout().Size().y, open->Layout().Size().y) << "in as many lines";
    EXPECT_EQ(row.Intersection(title), title);
    for (const char* part : {"Answer0/Need", "Answer0/Buy", "Answer0/Padlock", "Answer0/Why"}) {
        const Rect bounds = game.Find(part)->CanvasBounds();
        EXPECT_EQ(row.Intersection(bounds), bounds) << part << " lies within the row";
        EXPECT_LE(bounds.max.y, title.min.y) << part << " lies beneath the words, not over them";
    }
}

TEST_F(Dialogue, ANegotiationIsHeldInThePlaceItsChapterDraws) {
    Open();
    // Loads the chapter's textures, makes it the current chapter and returns the picture that the
    // negotiation puts up. The window is closed before the textures are unloaded. The sprites are
    // examined after that, so the references must keep them usable.
    const auto stageOf = [&](int chapter) {
        AssetBundleManager::Instance().LoadAssetBundleName(ChapterTextureArchive(chapter));
        GameDataManager::SetLastMission(chapter);
        Window_Negotiate::StartChat("Shed_Talk");
        const SpriteRef shown = game.Get<Image>("Tap/Stage")->GetSprite();
        Window_Negotiate::CloseWindow();
        AssetBundleManager::Instance().UnloadMission();
        return shown;
    };
    const SpriteRef walters = stageOf(0), hesters = stageOf(1), anyones = stageOf(kLastChapter);
    ASSERT_TRUE(walters && hesters && anyones);
    EXPECT_EQ(walters->name, "negotiation/stage");
    EXPECT_EQ(hesters->name, "negotiation/stage");
    // The same name in two chapters' archives gives two different pictures; a sprite kept from
    // chapter 0 would show up here.
    EXPECT_NE(walters, hesters);
    // The last chapter is given the general picture.
    EXPECT_EQ(anyones->name, "parley/table");
}

TEST_F(Dialogue, ABoughtAnswerOfANegotiationStaysOpen) {
    Open();
    GameDataManager::SetGold(3);
    Window_Negotiate::StartChat("Shed_Talk");
    Answer("Answer2/Buy");
    game.WaitForInput();
    // Reloading shows that the purchase was saved and not merely remembered by the window.
    game.Reload();
    Window_Negotiate::StartChat("Shed_Talk");
    Answer("Answer2/Button");
    game.Wait(3s);
    EXPECT_EQ(game.TextOf("Gauge/Score"), "35");
    // Of 3 gold, 2 went on the answer, and choosing it after the reload costs nothing more.
    EXPECT_EQ(GameDataManager::Gold(), 1);
}

// A price is its coin with the bare number to the right of it on one line, an answer's as a skip's.
TEST_F(Dialogue, AnAnswersPriceReadsAsASkipsDoes) {
    Open();
    Window_Negotiate::StartChat("Shed_Talk");
    ReadOn(game);
    game.Wait(1s);
    // The skip is priced at 2 like the third answer, so the two descriptions can be compared
    // whole.
    UIRoot::Instance().ShowSkipBtn(2, [] {});
    // Describes a price by its coin's picture, its text, whether the number is to the right of the
    // coin, and whether the two stand level to within 1.
    const auto price = [&](const std::string& button) {
        const Node* coin = game.Find(button + "/Coin");
        const Node* number = game.Find(button + "/Price");
        const Vec2 apart = number->CanvasPosition() - coin->CanvasPosition();
        return std::tuple{coin->Get<Image>()->GetSprite()->name, number->Get<Text>()->GetText(), apart.x > 0,
                          std::abs(apart.y) < 1};
    };
    ASSERT_TRUE(game.IsShown("Answer2/Buy"));
    EXPECT_EQ(price("Answer2/Buy"), price("RootSkip"));
    EXPECT_EQ(std::get<1>(price("Answer2/Buy")), "2");
}

TEST_F(Dialogue, ATapOnTheGaugeDismissesOneCountAndTheNextFollows) {
    Open();
    Window_Consciousness* gauge = Window_Consciousness::OpenWindow();
    gauge->ShowConsciousness(60);
    // The second count waits its turn instead of replacing the first: a second after the tap the
    // gauge reads 60, and 45 only later.
    gauge->ShowConsciousness(45);
    game.Wait(1.2s);
    game.Tap("Gauge");
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("Gauge/Score"), "60");
    game.Wait(2s);
    EXPECT_EQ(game.TextOf("Gauge/Score"), "45");
}

// Over a dialogue the news stands where it hides nothing: not the figures standing either side, not the answers on
// offer, not the skip button, not the page.
TEST_F(Dialogue, NewsHidesNoFigureAnswerOrButton) {
    Open();
    Window_Chat::StartChat("Shed_Offer");
    // Gathers what is on show at this moment and checks the banner against each piece. Figures are
    // taken image by image, since the bounds of a whole side would include empty space and images
    // that are switched off.
    const auto clear = [&](const char* when) {
        const Rect banner = game.Find("Banner")->CanvasBounds();
        std::vector<const Node*> shown{game.Find("BreakButton")};
        for (const char* side : {"Figures/Left", "Figures/Right"}) {
            for (const Image* piece : game.Find(side)->GetAllInChildren<Image>())
                if (piece->IsEnabled()) shown.push_back(piece->GetNode());
        }
        for (const char* answer : {"Answer0", "Answer1", "Answer2"}) shown.push_back(game.Find(answer));
        int figures = 0;
        for (const Node* node : shown) {
            if (!node->IsActiveInTree()) continue;
            // Counts the nodes that do not sit directly under the window, so that the check below
            // fails if there was nothing but the skip button to hide.
            figures += node->Parent()->Name() != "Window_Chat";
            EXPECT_FALSE(banner.Overlaps(node->CanvasBounds())) << node->Name() << " " << when;
        }
        EXPECT_GT(figures, 0) << when;
        EXPECT_FALSE(banner.Overlaps(Window_Chat::FindWindow()->PageBounds())) << when;
        // A banner still waiting beyond the left edge, at -568, would overlap nothing and pass
        // every other check.
        EXPECT_GT(banner.max.x, -568) << "it is on the stage " << when;
    };
    game.Wait(1s);
    UIRoot::Instance().ShowAchievement("New clue", "The photograph");
    game.Wait(1.2s);
    clear("while a figure speaks");
    ReadOn(game);
    ASSERT_TRUE(game.IsShown("Answer0"));
    UIRoot::Instance().ShowAchievement("New item", "The rake");
    game.Wait(0.3s);
    // Comes while the news of the rake is still recent, so the place is checked with two notices
    // raised close together.
    UIRoot::Instance().ShowAchievementComplete();
    game.Wait(1.2s);
    clear("over the answers");
}

// When the other speaker's figure takes the place where the news stands, the news glides to its new place, drawn at
// every frame on the way, rather than jumping there.
TEST_F(Dialogue, NewsGlidesToTheNewPlaceASpeakersChangeGivesIt) {
    ShowNewsDuringALine(1.1s);
    const Node* banner = game.Find("Banner");
    const Vec2 from = banner->AnchoredPosition();
    // Reads on until the first frame in which the banner has moved, so what follows starts at the
    // beginning of the glide. The limit of 120 rounds keeps the test from hanging if it never
    // moves.
    for (int frame = 0; frame < 120 && banner->AnchoredPosition() == from; ++frame) {
        if (game.CanTap("Window_Chat/Tap"))
            game.Tap("Window_Chat/Tap");
        else
            game.Step();
    }
    ASSERT_NE(banner->AnchoredPosition(), from) << "the second speaker sends the news elsewhere";
    const std::vector<int> drawn = game.FramesDrawn(6);
    const Vec2 between = banner->AnchoredPosition();
    game.Wait(0.5s);
    const Vec2 to = banner->AnchoredPosition();
    EXPECT_GT(Distance(from, between), 2.f) << "on its way";
    EXPECT_GT(Distance(between, to), 2.f) << "not there yet";
    // The two parts add up to the whole only if the middle point lies on the straight line. For a
    // way of 100, a point 30 along gives 30 + 70 = 100, but one 40 to the side of it gives 50 +
    // 80.6.
    EXPECT_NEAR(Distance(from, between) + Distance(between, to), Distance(from, to), 1.f) << "on the way there";
    EXPECT_EQ(drawn.size(), 6u) << "drawn at every frame";
}

// A long remark at the top keeps clear of the dialogue's skip button, in every script, and goes back to the middle
// once the button has gone.
TEST_F(Dialogue, ARemarkAtTheTopLeavesTheSkipButtonClear) {
    Open();
    Window_Chat::StartChat("Shed_Hello");
    game.Wait(0.5s);
    ASSERT_TRUE(game.IsShown("BreakButton"));
    // Chinese and Japanese have no spaces to break at, so these remarks wrap by other rules than
    // the English one and may come out at another width.
    const std::vector<std::string> remarks{
        "The dummy is out of the door. From the top shelf a hatbox comes down, and in it a pocket diary and a doll in "
        "a yellow coat.",
        "假人已经出了门。顶层架子上落下一个帽盒，里面有一本袖珍日记和一个穿黄色外套的布娃娃，外套的扣子扣错了。",
        "マネキンはドアの外に出た。棚の上から帽子箱が落ちてきて、中には手帳と黄色いコートを着た人形が入っている。",
        "假人已經出了門。頂層架子上落下一個帽盒，裡面有一本袖珍日記和一個穿黃色外套的布娃娃，外套的扣子扣錯了。"};
    for (const std::string& remark : remarks) {
        SCOPED_TRACE(remark);
        UIRoot::Instance().ShowTopText(remark);
        game.Step();
        const Rect bar = game.Find("TopBar")->CanvasBounds();
        const Rect skip = game.Find("BreakButton")->CanvasBounds();
        // The button's bounds are widened by 4 on every side, so touching it or nearly so also
        // fails.
        EXPECT_FALSE(bar.Overlaps({skip.min - Vec2(4), skip.max + Vec2(4)}));
        // The HUD's column takes 100 from the left edge, so the bar may start at -468, with half a
        // unit allowed for rounding.
        EXPECT_GE(bar.min.x, -568 + 100 - 0.5f) << "and of the HUD's column";
    }
    UIRoot::Instance().CloseBreakButton();
    game.Step();
    EXPECT_NEAR(game.Find("TopBar")->CanvasBounds().Center().x, 0, 0.5f);
}

}  // namespace
}  // namespace Hollowmere
