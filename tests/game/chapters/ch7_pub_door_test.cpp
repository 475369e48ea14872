// The pub's door: once the coin is in, it answers only a knock in rhythm.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/pub_door.h"
#include "game/framework/hotspots/operation_item.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Plays the knocker of a small door room and checks which knocks get an answer. The fixture can
// save the coin's key, opens the door close-up from kDoor, and sends timed taps; the tests then
// read the saved answer key, the door's knock count, the eyes' alpha and the log of sounds and
// messages held by the stage. In the accepted rhythm the second knock comes 2.5 seconds after the
// first, the third 0.5 seconds later, and then silence. Reading the log empties it, so the order
// of checks matters.
constexpr char kCoinKey[] = "UseQNW_7S_Coin";
constexpr char kOpenKey[] = "C7PubDoorAnswered";

// The two m_OperationName values must match kCoinKey and kOpenKey. The grid makes Eye0 and Eye1,
// the names EyeAlpha looks up, and both start with alpha 00, so an unanswered door reads 0.
constexpr char kDoor[] =
    R"({"name": "Opener", "size": 50, "pos": [0, 300], "Image": {}, "Button": {"onClick": "Door.Btn_Open"}},
    {"name": "Door", "active": false, "size": [500, 500],
      "M7SPubDoorPop": {"m_CoinItem": "Coin", "m_OverItem": "Answer", "m_KnockDoor": "Knocker", "m_EyeImage": "Eye*"},
      "children": [
        {"name": "Coin", "size": 40, "pos": [200, 0], "Image": {}, "OperationItem": {"m_OperationName": "UseQNW_7S_Coin"}},
        {"name": "Answer", "size": 40, "pos": [-200, 0], "Image": {}, "OperationItem": {"m_OperationName": "C7PubDoorAnswered"}},
        {"name": "Knocker", "size": 80, "Image": {}, "Button": {"onClick": "Door.OnClickDoor"},
          "PlayFrameBySprites": {"m_SpriteList": ["marks/a", "marks/b", "marks/a"], "m_PlaySpd": 0.1, "m_RepeatTime": 1,
            "m_PlayOnEnable": false, "m_EndCallEvent": "Door.OnClickDoorOver"}},
        {"name": "Eye", "size": 30, "pos": [-40, 150], "Image": {"color": "#ffffff00", "touch": false},
          "grid": {"count": 2, "columns": 2, "step": [80, 0]}}]})";

class PubDoor : public Testing::Chapter7Talk {
protected:
    void Open(bool hasCoin = true) {
        if (hasCoin) game.PrepareSave("Hollowmere_Mission7", {{kCoinKey, "1"}});
        OpenRoom(R"("MPanelBase": {})", kDoor);
        game.TapWhenReady("Opener");
        game.Wait(1s);
        door = game.Get<M7SPubDoorPop>("Door");
        ASSERT_TRUE(door && game.IsShown("Door"));
        // Drops what opening the room logged, so later counts hold the knocks' own requests.
        stage->Asked();
    }
    /// Knocks after each pause in turn, then waits out the door's answer.
    void Knock(const std::vector<float>& pauses) {
        for (const float pause : pauses) {
            game.Wait(std::chrono::duration<float>(pause));
            game.Tap("Door/Knocker");
        }
        // Long enough for the silence after a right third knock to be answered, or for a wrong
        // attempt to sound its error.
        game.Wait(1.3s);
    }
    float EyeAlpha(int eye) const { return game.Get<Image>(fmt::format("Door/Eye{}", eye))->Alpha(); }
    bool HeardError() {
        const auto asked = stage->Asked();
        return Has(asked, "sound Error");
    }

    M7SPubDoorPop* door = nullptr;
};

TEST_F(PubDoor, OnlyKnockWaitKnockKnockThenSilenceOpensIt) {
    struct Case {
        const char* rhythm;
        std::vector<float> pauses;
        bool opens;
    };
    for (const Case& c :
         {Case{"second knock too soon", {0, 1.0f}, false}, Case{"third knock too late", {0, 2.5f, 1.5f}, false},
          Case{"a fourth knock in the last second", {0, 2.5f, 0.5f, 0.5f}, false},
          Case{"in rhythm", {0, 2.5f, 0.5f}, true}}) {
        SCOPED_TRACE(c.rhythm);
        Open();
        Knock(c.pauses);
        EXPECT_EQ(game.IsDone(kOpenKey), c.opens);
        EXPECT_EQ(HeardError(), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(door->DoorCount(), 0) << "the count starts again";
            EXPECT_FLOAT_EQ(EyeAlpha(0), 0);
            EXPECT_FLOAT_EQ(EyeAlpha(1), 0);
        } else {
            EXPECT_FLOAT_EQ(EyeAlpha(0), 1);
            EXPECT_FLOAT_EQ(EyeAlpha(1), 1);
        }
        // gtest calls SetUp once per TEST_F, so a loop over cases has to set the fixture up again
        // by hand before the next Open.
        game.Restart();
        SetUp();
    }
}

TEST_F(PubDoor, AFailedAttemptStartsAgainAndOnceAnsweredAKnockIsOnlyAKnock) {
    Open();
    int answers = 0;
    door->m_OverItem->m_CompleteCall.Add([&] { ++answers; });
    Knock({0, 0.5f});
    EXPECT_TRUE(HeardError());
    // The leading 2.5 is just time before the new first knock; the rhythm itself is again 2.5,
    // then 0.5.
    Knock({2.5f, 2.5f, 0.5f});
    EXPECT_TRUE(game.IsDone(kOpenKey));
    EXPECT_FALSE(HeardError());
    EXPECT_EQ(answers, 1);

    door->Btn_Close();
    game.Wait(1.5s);
    game.TapWhenReady("Opener");
    game.Wait(1s);
    // The right rhythm once more, so a second answer could not be missed for bad timing.
    Knock({0, 2.5f, 0.5f});
    EXPECT_EQ(answers, 1) << "the answered door does not answer again";
    EXPECT_EQ(door->DoorCount(), 0);
    EXPECT_FALSE(HeardError());
}

TEST_F(PubDoor, WithoutTheCoinKnocksNeverCountAndTheDoorSaysSo) {
    Open(false);
    // The rhythm is the one that opens the door elsewhere, which leaves the coin as the sole
    // difference.
    Knock({0, 2.5f, 0.5f});
    EXPECT_FALSE(game.IsDone(kOpenKey));
    EXPECT_EQ(door->DoorCount(), 0);
    const auto asked = stage->Asked();
    EXPECT_EQ(std::ranges::count(asked, std::string("top 7_106")), 3) << fmt::format("{}", fmt::join(asked, ", "));
    EXPECT_EQ(std::ranges::count(asked, std::string("touch on")), 3) << "each knock gives the touch back";
}

TEST_F(PubDoor, ClosedAndReopenedWhileTheAnswerIsDueTheOldAttemptIsDropped) {
    Open();
    game.Tap("Door/Knocker");
    game.Wait(2.5s);
    game.Tap("Door/Knocker");
    game.Wait(0.5s);
    // Tapped by hand, because Knock would wait 1.3 seconds and let the answer come before the door
    // is closed.
    game.Tap("Door/Knocker");
    game.Wait(0.3s);
    door->Close();
    game.Wait(0.3s);
    door->Open();
    // By now 0.3 + 0.3 + 1 = 1.6 seconds have passed since the third knock, beyond the 1.3 in
    // which an undisturbed attempt is answered.
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone(kOpenKey));
    EXPECT_FALSE(HeardError()) << "nothing was knocked out of time";
    EXPECT_EQ(door->DoorCount(), 0);
}

}  // namespace
}  // namespace Hollowmere
