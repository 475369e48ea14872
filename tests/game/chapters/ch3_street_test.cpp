// The corner of Harbour Road: its beggar, who wants barbecue until he has been given what his hotspot takes.

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/time/time.h"
#include "game/chapters/ch3/street.h"
#include "game/data/data_mgr.h"
#include "game/data/language_manager.h"
#include "game/framework/game_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

constexpr char kStreet[] = R"("QNWC3Street": { "m_OperationName": "C3Street", "m_FanImage": ["Fan"],
    "m_PauperImage": "Pauper", "m_PauperSprite": ["marks/a", "marks/b", "marks/c"], "m_TipBarbecueImage": "Bubble",
    "m_GrabImage": "Grab", "m_BeggarItem": "Beggar" })";
constexpr char kCorner[] = R"({"name": "Fan", "size": 60, "pos": [-300, 200], "Image": {}},
    {"name": "Pauper", "size": 120, "pos": [0, -50], "Image": {}, "Button": {"onClick": "Room.OnClickPauper"}},
    {"name": "Bubble", "size": 60, "pos": [80, 60], "Image": {}}, {"name": "Grab", "size": 40, "pos": [-60, -50], "Image": {}},
    {"name": "Beggar", "OperationItem": {"m_OperationName": "UseShed_Key", "m_SelectItem": {"m_ItemName": "Shed_Key"}}})";

class Corner : public Chapter3Bench {
protected:
    void SetUp() override {
        OpenRoom(kStreet, kCorner);
        street = game.Get<QNWC3Street>("Room");
    }
    void TapBram(Seconds wait = 0.6s) {
        game.Tap("Room/Pauper");
        game.Wait(wait);
    }

    QNWC3Street* street = nullptr;
};

TEST_F(Corner, BramFirstTalksThenReactsOnceAtATimeAndOnlyWantsBarbecueOnceItIsCooked) {
    const float fan = game.Find("Room/Fan")->Rotation();
    TapBram();
    EXPECT_NE(game.Find("Room/Fan")->Rotation(), fan) << "the fans turn all the time";
    ASSERT_TRUE(IsTalking(game)) << "the first meeting";
    ReadOn(game);

    TapBram(1s);
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_035"));
    EXPECT_TRUE(street->IsReacting());
    EXPECT_GT(game.Find("Room/Bubble")->Scale().x, 0.9f);
    // A tap during the reaction does not start it again, so it is over when the first would be.
    TapBram(3.75s);
    EXPECT_FALSE(street->IsReacting());
    game.Wait(0.6s);

    DataMgr::SaveDo("M3SBBQLock");
    TapBram();
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("3_035"));
    EXPECT_FALSE(street->IsReacting());
    EXPECT_LT(game.Find("Room/Bubble")->Scale().x, 0.1f);
}

TEST_F(Corner, BramTakesTheItemInHandAndIsDoneWithIt) {
    TapBram();
    ReadOn(game);
    GameBase::Bag()->GetItemId("Shed_Key", false);
    game.Tap(GameBase::Bag()->GetItemByName("Shed_Key")->m_Trigger);
    TapBram(1.5s);
    EXPECT_TRUE(game.IsDone("UseShed_Key"));
    TapBram();
    EXPECT_EQ(game.TopText(), LanguageManager::GetText("603"));
    EXPECT_FALSE(street->IsReacting());
}

// Slid out of sight, a fan turns on unseen: it asks for hardly any pictures, and stands where it would have once it
// comes back.
TEST_F(Corner, AFanSlidOffTheStageAsksForHardlyAnyPictures) {
    Node* fan = game.Find("Room/Fan");
    const auto pictures = [&] { return std::ssize(game.FramesDrawn(2 * Time::kFramesPerSecond)); };
    const Vec2 seen = fan->AnchoredPosition();
    game.Wait(1s);
    const auto whileSeen = pictures();
    fan->SetAnchoredPosition({-1000, seen.y});
    game.Step();
    const float before = fan->Rotation();
    const auto whileUnseen = pictures();
    EXPECT_GE(whileSeen, 18) << "ten pictures a second, with Bram's breath";
    EXPECT_LE(whileUnseen, 2);
    fan->SetAnchoredPosition(seen);
    // A third of a turn, at one turn in 0.3 s: it has gone on turning meanwhile.
    game.Wait(0.1s);
    EXPECT_NE(fan->Rotation(), before);
}

}  // namespace
}  // namespace Hollowmere
