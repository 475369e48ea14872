// The box on the bus stop's post, undone with the wrench as its bolt head passes the white mark, and the cassette
// rack by the deck, whose tapes are swapped into the order the index card draws.

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch8/cassette_rack.h"
#include "game/chapters/ch8/post_box.h"
#include "tests/game/chapters/ch8_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// The close-ups as the rooms' scenes hold them.
constexpr char kPostBox[] =
    R"json({"use": "common/lock", "with": {"rules": "8_246"}, "name": "C8Box", "art": "post_box.svg", "size": [600, 480],
      "C8BBoxLock": {"m_OpreationName": "C8BoxLock", "m_Triggers": "Tap", "m_ComponentImage": "Bolt",
        "m_ComponentSprite": "Bolt", "m_WrenchTrans": "Wrench", "m_RotateWrenchTrans": "Wrench/Head",
        "m_WrenchMovePoint": [0, -32], "m_Correct": -25.5, "m_Interval": 14,
        "m_completeLastOpreationNameTouch": "UseQNW_7GJZ_Wrenches2",
        "m_TouchFailChatId": "D1_001", "m_ObjActiveTrue": "Open", "m_ObjActiveFalse": ["Bolt", "Wrench"],
        "m_CompleteCall": "ShowTop('8_227')"},
      "children": [
        {"sprite": "wall", "Image": {"touch": false}},
        {"name": "Bolt", "sprite": "bolt0", "pos": [0, 47], "Image": {"touch": false},
          "PlayFrameBySprites": {"m_SpriteList": ["bolt0", "bolt1"], "m_PlaySpd": 0.08}},
        {"name": "Tap", "size": [340, 360], "pos": [0, -10], "Image": {"color": "#ffffff00"}, "Button": {}},
        {"name": "Wrench", "sprite": "wrench", "pos": [-160, -70], "active": false, "Image": {"touch": false},
          "children": [{"name": "Head", "sprite": "wrench_head", "pos": [0, 0], "Image": {"touch": false}}]},
        {"name": "WrenchIn", "size": [340, 360], "pos": [0, -10], "TouchArea": {},
          "OperationItem": {"m_OperationName": "UseQNW_7GJZ_Wrenches2",
            "m_SelectItem": {"m_ItemName": "QNW_7GJZ_Wrenches2", "m_NoSelectItemTextID": "8_216"},
            "m_ObjActiveTrue": "Wrench", "m_ObjActiveFalse": ".", "m_CompleteCall": "C8Box.BeginGame"}},
        {"name": "Open", "active": false, "children": [
          {"sprite": "box_open", "Image": {"touch": false}},
          {"use": "common/pickup", "name": "Pistol", "sprite": "pistol", "with": {"item": "QNW_8GJZ_Pistol1"}}]}]})json";

// The star in "Tape*" and "Card*" gathers the nodes that the grids number from 0, so an index into
// the lock's lists is a place counted from the left. Each tape is both button and picture: it
// stays at its place, and a swap shows only in its sprite.
constexpr char kCassetteRack[] =
    R"json({"use": "common/lock", "with": {"rules": "8_242"}, "name": "C8CassetteRack", "art": "cassette_rack.svg",
      "size": [700, 440],
      "M8ICassetteLock": {"m_OpreationName": "C8CassetteLock", "m_Triggers": "Tape*", "m_MaskImage": "Tape*",
        "m_TipsImage": "Card*", "m_MaskSprite": ["cassette0", "cassette1", "cassette2", "cassette3"],
        "m_TipsSprite": ["card0", "card1", "card2", "card3"], "m_ObjActiveTrue": "Drawer",
        "m_CompleteCall": "ShowTop('8_224')"},
      "ComponentReset": {},
      "children": [
        {"sprite": "wall", "Image": {"touch": false}},
        {"name": "Card$i", "sprite": "card$i", "pos": ["$x", 188], "scale": 0.8, "Image": {"touch": false},
          "grid": {"each": [{"x": -102}, {"x": -34}, {"x": 34}, {"x": 102}]}},
        {"name": "Tape$i", "sprite": "cassette$i", "pos": ["$x", -50], "Image": {"touchPadding": 6}, "Button": {},
          "grid": {"each": [{"x": -213}, {"x": -71}, {"x": 71}, {"x": 213}]}},
        {"name": "Drawer", "active": false, "children": [
          {"sprite": "drawer_open", "Image": {"touch": false}}, {"sprite": "cassette", "Image": {"touch": false}}]}]})json";

/// Rooms of chapter 8 with the screen replaced by a `TalkStage`.
class Chapter8Talk : public Testing::Chapter7Talk {
protected:
    // Set in the constructor, since the test framework runs it before any `SetUp`, which can then
    // already rely on the number.
    Chapter8Talk() { chapter = 8; }

    // The opener and the close-up are put side by side in one room. The second text goes through
    // `fmt::format`, so its literal braces are doubled; the first does not, and keeps single ones.
    void OpenCloseUp(const std::string& closeUp, const std::string& name) {
        OpenRoom(R"("MPanelBase": {})",
                 fmt::format(R"json({{"name": "Opener", "size": 50, "pos": [0, 300], "Image": {{}},
                                                        "Button": {{"onClick": "{}.Btn_Open"}}}}, {})json",
                             name, closeUp));
        // Joins the call that the JSON already sets, and is added before the opener is tapped, so
        // that `openings` counts each completion, a repeated one too.
        game.Get<LockBase>(name)->m_CompleteCall.Add([this] { ++openings; });
        game.TapWhenReady("Opener");
        game.Wait(1.2s);
        // Drops what the opening itself asked of the screen, so that a test's counts start from
        // the open close-up.
        Forget();
    }

    /// What the rooms have asked of the screen since the last `Forget`.
    const std::vector<std::string>& Heard() {
        // Adds the stage's news to what was heard before, so looking twice loses nothing: `IsHeld`
        // may be asked between two counts of the same sounds.
        for (std::string& asked : stage->Asked()) heard.push_back(std::move(asked));
        return heard;
    }
    void Forget() {
        // Collects first and clears after. Clearing alone would leave requests still waiting at
        // the stage, and they would turn up in the next `Heard` as if they were new.
        Heard();
        heard.clear();
    }
    /// Whether the rooms hold input now, by the last that they asked.
    bool IsHeld() {
        // Searches from the newest request back. After "touch off", a sound and "touch on" the
        // answer is no; with neither touch request since the last `Forget` it is no as well.
        const auto& asked = Heard();
        const auto last = std::find_if(asked.rbegin(), asked.rend(),
                                       [](const std::string& a) { return a == "touch on" || a == "touch off"; });
        return last != asked.rend() && *last == "touch off";
    }

    // In the order asked, oldest first, which the backward search of `IsHeld` relies on.
    std::vector<std::string> heard;
};

class PostBox : public Chapter8Talk {
protected:
    // With the wrench, the use completes `WrenchIn`, whose call is `C8Box.BeginGame`, so the bolt
    // is already running when this returns. Without it the box stays still. `box` is null until a
    // test has called this.
    void Open(bool withWrench = true) {
        OpenCloseUp(kPostBox, "C8Box");
        box = game.Get<C8BBoxLock>("C8Box");
        if (withWrench) game.UseItem("QNW_7GJZ_Wrenches2", "C8Box/WrenchIn");
    }
    Node* Bolt() const { return box->m_ComponentImage->GetNode(); }
    /// Taps as the bolt head stands at that height.
    void TapAt(float height) {
        // The height is set and the tap sent with no frame between, so the running bolt cannot
        // move on and the outcome does not hang on timing.
        Bolt()->SetAnchoredPosition({0, height});
        box->Btn_TouchTriggerClick(0);
    }

    C8BBoxLock* box = nullptr;
};

// The band reaches from `m_Correct` down by `m_Interval`: -25.5 - 14 = -39.5. Both ends are exact
// as floats, so the inclusive comparison can be tested right on them, with -25.4 and -39.6 just
// outside.
TEST_F(PostBox, TheWrenchFitsOnlyWithinTheMarkBothEndsIncluded) {
    Open(false);
    using Fit = C8BBoxLock::Fit;
    struct Case {
        float height;
        Fit fit;
    };
    for (const Case c :
         {Case{47, Fit::Short}, Case{-25.4f, Fit::Short}, Case{-25.5f, Fit::Fits}, Case{-32.5f, Fit::Fits},
          Case{-39.5f, Fit::Fits}, Case{-39.6f, Fit::Over}, Case{-76, Fit::Over}}) {
        EXPECT_EQ(box->FitAt(c.height), c.fit) << c.height;
    }
}

TEST_F(PostBox, TheBoltRunsOnceTheWrenchIsOnAndAMissSendsTheWrenchBack) {
    Open(false);
    const float still = Bolt()->AnchoredPosition().y;
    game.Wait(0.5s);
    EXPECT_EQ(Bolt()->AnchoredPosition().y, still) << "no wrench, no run";
    game.UseItem("QNW_7GJZ_Wrenches2", "C8Box/WrenchIn");
    EXPECT_TRUE(box->IsRunning());
    // Both start beyond the far end of the run, so the first frame already replaces them.
    float lowest = 100, highest = -100;
    for (int frame = 0; frame < 100; ++frame) {
        game.Step();
        lowest = std::min(lowest, Bolt()->AnchoredPosition().y);
        highest = std::max(highest, Bolt()->AnchoredPosition().y);
    }
    // The bolt is seen only once a frame and may turn between two looks, hence the slack of 3. The
    // hundred frames have to take in both ends of the run.
    EXPECT_NEAR(lowest, C8BBoxLock::kLowest, 3);
    EXPECT_NEAR(highest, C8BBoxLock::kHighest, 3);

    const Vec2 rest = box->m_WrenchTrans->AnchoredPosition();
    // 0 lies above the band and is a miss that falls short; -60 lies below it and is a miss that
    // goes over. The second round also proves that the first left the box ready for another try.
    for (const float height : {0.f, -60.f}) {
        SCOPED_TRACE(height);
        TapAt(height);
        EXPECT_FALSE(box->IsRunning());
        EXPECT_TRUE(IsHeld());
        game.Wait(1s);
        // One second in, the short miss has the wrench at -80, half-way from its resting -160 to
        // the bolt at 0, while the other miss has brought it all the way to 0. By 3.2 seconds both
        // are back at rest.
        EXPECT_NEAR(box->m_WrenchTrans->AnchoredPosition().x, height > -30 ? -80 : 0, 1)
            << "short of the bolt, or on past it";
        game.Wait(2.2s);
        EXPECT_EQ(box->m_WrenchTrans->AnchoredPosition(), rest);
        EXPECT_TRUE(box->IsRunning());
        EXPECT_FALSE(IsHeld());
    }
    EXPECT_FALSE(game.IsDone("C8BoxLock"));
}

TEST_F(PostBox, AFitTurnsTheBoltOpensTheBoxOnceAndLetsInputGo) {
    Open();
    TapAt(-32);
    game.Wait(2s);
    EXPECT_TRUE(IsHeld());
    EXPECT_FALSE(game.IsDone("C8BoxLock")) << "the bolt turns first";
    // A tap while the bolt is still turning. It must neither start a second turn nor add sounds,
    // which the count of three below would show.
    TapAt(-32);
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("C8BoxLock"));
    EXPECT_EQ(box->m_WrenchTrans->AnchoredPosition(), box->m_WrenchMovePoint);
    EXPECT_FALSE(IsHeld()) << "the box has no completion animation to let it go";
    EXPECT_EQ(std::ranges::count(Heard(), "sound ScrewWrench"), 3);
    // Tries each way in once more after the opening: the skip's, the wrench's and the tap's. None
    // may complete the lock again or set the bolt running.
    box->LockOpen();
    box->BeginGame();
    TapAt(-32);
    game.Wait(5s);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(box->IsRunning());
    EXPECT_TRUE(game.IsShown("C8Box/Open"));
}

TEST_F(PostBox, ASkipDuringAMissShowsTheFitAndTheMissNeverComesBack) {
    Open();
    // 10 is above the band, so this is a miss, and half a second later the wrench is still on its
    // way when the skip comes.
    TapAt(10);
    game.Wait(0.5s);
    box->SetIsSkip(true);
    box->LockOpen();
    // Checked before any frame passes: the skip itself puts the bolt at the fit, and does not wait
    // for the run to get there.
    EXPECT_EQ(Bolt()->AnchoredPosition().y, box->m_Correct);
    game.Wait(3s);
    EXPECT_FALSE(game.IsDone("C8BoxLock")) << "the whole turn plays first";
    EXPECT_TRUE(IsHeld());
    // Five seconds after the tap, longer than a miss takes to send the wrench back and restart the
    // run. Anything left over from the miss would have moved the bolt or the wrench by now.
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8BoxLock"));
    EXPECT_FALSE(box->IsRunning());
    EXPECT_EQ(Bolt()->AnchoredPosition().y, box->m_Correct);
    EXPECT_EQ(box->m_WrenchTrans->AnchoredPosition(), box->m_WrenchMovePoint);
    EXPECT_FALSE(IsHeld());
    EXPECT_EQ(openings, 1);
}

class CassetteRack : public Chapter8Talk {
protected:
    // Every test here needs the same open rack, so it is opened once in the set-up, unlike the
    // post box, whose tests choose whether the wrench is on.
    void SetUp() override {
        Chapter8Talk::SetUp();
        OpenCloseUp(kCassetteRack, "C8CassetteRack");
        lock = game.Get<M8ICassetteLock>("C8CassetteRack");
    }
    void Tap(int place) {
        game.Tap(fmt::format("C8CassetteRack/Tape{}", place));
        game.Wait(0.05s);
    }
    // `m_MyKey` holds the tape standing at each place and `m_Key` the one the card asks for there.
    // With `m_MyKey` at 3, 1, 2, 0 the first place must show cassette3 and the last cassette0.
    void ExpectPicturesAgree() const {
        for (int place = 0; place < Count(lock->m_MyKey); ++place) {
            EXPECT_EQ(lock->m_MaskImage[place]->GetSprite(), lock->m_MaskSprite[lock->m_MyKey[place]]);
            EXPECT_EQ(lock->m_TipsImage[place]->GetSprite(), lock->m_TipsSprite[lock->m_Key[place]]);
        }
    }

    M8ICassetteLock* lock = nullptr;
};

TEST_F(CassetteRack, TapesSwapTowardTheCardAndTheLastSwapOpensItOnce) {
    const std::vector<int> first{0, 1, 2, 3};
    ASSERT_EQ(lock->m_MyKey, first);
    // A key equal to the starting order would be met with no swap made, and the lock is looked at
    // after swaps.
    ASSERT_NE(lock->m_Key, first) << "never solved before the first swap";
    ASSERT_TRUE(std::ranges::is_permutation(lock->m_Key, first));
    ExpectPicturesAgree();

    // The first tap chooses a tape and darkens it to half; tapping the same one again lets it go.
    // A tap on another place would swap the two.
    Tap(2);
    EXPECT_EQ(lock->m_MaskImage[2]->GetColor().r, 0.5f);
    Tap(2);
    EXPECT_EQ(lock->m_MaskImage[2]->GetColor().r, 1.f);
    EXPECT_EQ(lock->m_MyKey, first) << "the same tape twice changes nothing";
    Tap(0);
    Tap(3);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{3, 1, 2, 0}));
    ExpectPicturesAgree();
    Tap(1);
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, first);
    EXPECT_EQ(lock->ChooseIndex(), 1) << "the chosen tape stays chosen";
    // Lets go of the tape that the reset left chosen. Otherwise the first tap of the loop below
    // would pair with place 1 and put every later pair out of step.
    Tap(1);

    const std::vector<int> key = lock->m_Key;
    // Settles the places from the left, one swap each. For a key of 2, 0, 3, 1 the order goes
    // 0123, 2103, 2013, 2031, and the last place comes right by itself. Settled places are not
    // touched again, so `there` lies to the right of `place`.
    for (int place = 0; place < Count(key); ++place) {
        const int there = IndexOf(lock->m_MyKey, key[place]);
        if (there == place) continue;
        // Asked before each swap, while at least one tape is still out of place, so the lock may
        // not be done yet.
        EXPECT_FALSE(game.IsDone("C8CassetteLock"));
        Tap(place);
        Tap(there);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C8CassetteLock"));
    EXPECT_TRUE(game.IsShown("C8CassetteRack/Drawer"));
    // Calls the handler directly, so it is the lock that must refuse and not a button out of
    // reach. Two different places would swap if it still listened.
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(1);
    EXPECT_EQ(lock->m_MyKey, key) << "open, it takes no more swaps";
    EXPECT_EQ(openings, 1);
}

// No tape is tapped first, so the order and the pictures that agree with the card can come only
// from the skip.
TEST_F(CassetteRack, ASkipStandsEveryTapeWhereTheCardAsks) {
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->m_MyKey, lock->m_Key);
    ExpectPicturesAgree();
}

}  // namespace
}  // namespace Hollowmere
