// The fish tank: eating and growing, the pacing of the fish, the big fish and its key, the rubbish, the joystick and
// the game-over panel.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/scene/instantiate.h"
#include "game/chapters/ch7/fish_tank.h"
#include "game/data/game_data_manager.h"
#include "game/flow/mission_manager.h"
#include "tests/game/chapters/ch7_bench.h"
#include "tests/playthrough/solvers/ch7_fish_tank_play.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Lock = M7FishEatFishLock;

// Must equal the lock's m_OpreationName in Tank(), since the tests read the solved state under
// this key.
constexpr char kSolvedKey[] = "C7FishTankLock";
// Names the UseFish item in the scene and is also the save entry that says the goldfish is already
// in the tank.
constexpr char kFishInKey[] = "UseQNW_7KT_Fish";

/// The tank with its ten templates, which stand still so that nothing swims into the player's fish unasked, and a big
/// fish at the left.
std::string Tank() {
    // Each template ends in a comma because the list is pasted straight before BigFish in the
    // children array. A template's index is also its level, so Fish0 is level 0 and Fish9 is level
    // 9; the big fish stands above them at 10.
    std::string templates;
    for (int level = 0; level < Lock::kFishTemplates; ++level) {
        templates += fmt::format(
            R"({{"name": "Fish{}", "size": 60, "active": false, "Image": {{}}, "BoxCollider": {{}},
                "Fish": {{"m_Level": {}, "moveSpeedRange": [0, 0], "m_TipsImage": "Tips", "m_BoneImage": "Bone",
                          "m_Lock": "Lock"}},
                "children": [{{"name": "Tips", "size": 20, "pos": [0, 40], "Image": {{"color": "#ffffff00"}}}},
                             {{"name": "Bone", "size": 60, "Image": {{"color": "#ffffff00"}}}}]}},)",
            level, level);
    }
    // Only two single `{}` are filled here, the templates and the item's key; every other brace is
    // doubled to come out as JSON.
    return fmt::format(R"({{"name": "Lock", "size": [1136, 640], "ComponentSkip": {{}},
    "M7FishEatFishLock": {{"m_OpreationName": "C7FishTankLock", "fishPrefabs": "Tank/Fish*", "m_FishParent": "Tank",
        "m_Fish": "Tank/Player", "m_GameOver": "GameOver", "m_FishScheduleText": "Level", "m_FishScheduleImage": "Bar",
        "m_MaxFish": "Tank/BigFish", "m_KeyObject": "Tank/Key", "m_BubbleObject": "Bubbles", "m_UseFishItem": "UseFish",
        "m_RubbishParent": "Sink", "m_RubbishImage": "Sink/Junk*"}},
    "children": [
      {{"name": "Tank", "size": [1136, 640], "children": [{}
        {{"name": "BigFish", "size": 100, "pos": [-400, 150], "Image": {{}}, "BoxCollider": {{}},
          "PlayFrameBySprites": {{"m_SpriteList": ["marks/a", "marks/b"], "m_PlayOnEnable": false}},
          "Fish": {{"m_Level": 10, "moveSpeedRange": [0, 0], "m_TipsImage": "Tips", "m_BoneImage": "Bone", "m_Lock": "Lock"}},
          "children": [{{"name": "Tips", "size": 20, "pos": [0, 60], "Image": {{"color": "#ffffff00"}}}},
                       {{"name": "Bone", "size": 100, "Image": {{"color": "#ffffff00"}}}}]}},
        {{"name": "Player", "size": 400, "Image": {{"color": "#ffffff00"}}, "CircleCollider": {{"size": 80}},
          "Body": {{"gravity": 0, "drag": 3}},
          "PlayFrameBySprites": {{"m_SpriteList": ["marks/a", "marks/b"], "m_PlayOnEnable": false}},
          "ImageBlink": {{"duration": 3, "blinks": 6, "m_PlayOnEnable": false, "m_EndCallEvent": "ResurgenceOver"}},
          "PlayerController": {{"m_fishBlink": ".", "m_FishBy": ".", "m_BoneImage": "Bone", "m_Faint": "Faint",
              "m_DizzinessObject": "Faint", "m_DissinessStar": "Faint/Star", "m_Lock": "Lock"}},
          "children": [{{"name": "Bone", "size": 400, "Image": {{"color": "#ffffff00"}}}},
                       {{"name": "Faint", "size": 100, "active": false, "Image": {{}},
                         "children": [{{"name": "Star", "size": 40, "Image": {{}}}}]}}]}},
        {{"name": "Key", "size": 40, "active": false, "Image": {{}}}}]}},
      {{"name": "Sink", "size": [1136, 640], "children": [
        {{"name": "Junk", "size": 50, "active": false, "Image": {{}}, "BoxCollider": {{}}, "RubbishMove": {{"m_Lock": "Lock"}},
          "grid": {{"count": 3, "columns": 3, "step": [60, 0]}}}}]}},
      {{"name": "Bar", "size": [0, 20], "pos": [-200, 290], "pivot": [0, 0.5], "Image": {{}}}},
      {{"name": "Level", "size": [80, 30], "pos": [-260, 290], "Text": {{"text": "lv"}}}},
      {{"name": "Bubbles", "size": 30, "pos": [400, 0], "Image": {{}}}},
      {{"name": "UseFish", "size": 40, "pos": [500, -250], "Image": {{}}, "OperationItem": {{"m_OperationName": "{}"}}}},
      {{"name": "Pad", "size": [1000, 500], "Image": {{"color": "#ffffff00"}},
        "BarGroundMove": {{"rockerOnOff": "Base", "rockerStick": "Base/Stick", "rockerFather": ".",
                          "m_PlayerController": "Lock/Tank/Player"}},
        "children": [{{"name": "Base", "size": 100, "active": false, "Image": {{"touch": false}},
                       "children": [{{"name": "Stick", "size": 40, "Image": {{"touch": false}}}}]}}]}},
      {{"name": "GameOver", "size": [400, 300], "active": false, "Image": {{}}, "children": [
        {{"name": "Restart", "size": 80, "pos": [-120, 0], "Image": {{}}, "Button": {{"onClick": "Lock.ReseatGame"}}}},
        {{"name": "Continue", "size": 80, "pos": [0, 0], "Image": {{}}, "Button": {{"onClick": "Lock.ContinueGame"}}}},
        {{"name": "Skip", "size": 80, "pos": [120, 0], "Image": {{}}, "Button": {{"onClick": "Lock.SkipGame"}}}}]}}]}})",
                       templates, kFishInKey);
}

class FishTank : public Testing::Chapter7Bench {
protected:
    void SetUp() override { Open(true); }
    // The save has to be prepared before the lock is opened, as the tank's opening depends on
    // whether the fish is in. Without the entry the tank waits, which WaitingFishTank relies on.
    void Open(bool isFishIn) {
        if (isFishIn) game.PrepareSave("Hollowmere_Mission7", {{kFishInKey, "1"}});
        OpenLock(Tank());
        lock = game.Get<Lock>("Lock");
        player = game.Get<PlayerController>("Lock/Tank/Player");
        // Whatever the opening let in is sent away, and the next fish is a long way off.
        ClearTank();
    }
    void ClearTank() {
        for (const Ref<Fish>& fish : lock->FishList()) fish->GetNode()->SetActive(false);
        for (const Ref<RubbishMove>& rubbish : lock->RubbishList()) rubbish->GetNode()->SetActive(false);
        // A new fish comes when this timer runs out, so 1000 s keeps the tank free of chance
        // arrivals for longer than a test here plays. Tests that want one set it to 0.
        lock->spawnTimer = 1000;
    }
    /// A still fish of that level, where the player's fish is.
    Fish* Meet(int level) const {
        // The level indexes the templates, so it must be 0 to 9. The copy goes under the same
        // parent as the player, which lets the anchored position be taken over as it is, and it
        // must be switched on because the templates are inactive.
        Node* copy = Clone(lock->fishPrefabs[level]->GetNode(), game.Find("Lock/Tank"));
        copy->SetActive(true);
        copy->SetAnchoredPosition(game.Find("Lock/Tank/Player")->AnchoredPosition());
        return copy->Get<Fish>();
    }
    /// Lets them touch, and the bar's tween end.
    void Bite() { game.Wait(0.2s); }
    // Kills the player with a fish of its own level, the lowest that is not eaten. The player's
    // level must therefore be one that Meet can copy, 9 at most. A failed assertion here returns
    // from Die alone, not from the test that called it.
    void Die() {
        Meet(player->m_Level);
        game.Wait(3s);
        ASSERT_TRUE(game.IsShown("Lock/GameOver"));
    }
    std::string LevelText() const { return game.TextOf("Lock/Level"); }
    float BarWidth() const { return game.Find("Lock/Bar")->Size().x; }
    Fish* BigFish() const { return game.Get<Fish>("Lock/Tank/BigFish"); }

    Lock* lock = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(FishTank, ASmallerFishIsEatenAndGrowsTheFishByTheTableWhileOneNotSmallerKillsIt) {
    player->m_Level = 3;
    Fish* prey = Meet(2);
    Bite();
    EXPECT_TRUE(prey->m_IsDie);
    EXPECT_EQ(player->m_EatCount, 1);
    // The full bar is 420 wide, so one fish of the three needed gives 140. The next two complete
    // the level and the bar goes back to 0.
    EXPECT_FLOAT_EQ(BarWidth(), 420.f / 3) << "level 3 needs three fish";
    Meet(2);
    Meet(2);
    Bite();
    EXPECT_EQ(player->m_Level, 4);
    EXPECT_EQ(LevelText(), "lv4");
    EXPECT_FLOAT_EQ(BarWidth(), 0);
    EXPECT_NEAR(player->GetFishScale(), 0.2f, 1e-5f);
    EXPECT_NEAR(player->moveForce, 0.6f, 1e-5f);
    game.Wait(1s);
    EXPECT_TRUE(prey->GetNode()->IsDestroyed()) << "the eaten fish has gone";

    // The danger marks follow the level: the big fish's stays, a level-3 fish's goes.
    Fish* smaller = Meet(3);
    // Moved off the player before anything steps, or it would be eaten and have no mark to check.
    // At level 4 a level-3 fish is food, so its mark goes out, while the level-10 one keeps its
    // own.
    smaller->GetNode()->SetAnchoredPosition({300, -200});
    lock->RefreshTips();
    EXPECT_FLOAT_EQ(smaller->m_TipsImage->Alpha(), 0);
    EXPECT_FLOAT_EQ(BigFish()->m_TipsImage->Alpha(), 1);

    Meet(4);
    game.Wait(0.2s);
    EXPECT_TRUE(player->m_IsDie) << "a fish of its own level";
    game.Wait(3s);
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    EXPECT_TRUE(lock->IsGameOver());
    EXPECT_FALSE(game.IsShown("Lock/Bubbles"));
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(FishTank, TwoBitesWhileTheBarMovesGrowItOneLevelOnly) {
    // Both fish touch the player at the same time, with one already counted. The count of 0 at the
    // end shows that no bite is carried over into level 2.
    player->m_EatCount = 1;
    Meet(0);
    Meet(0);
    Bite();
    EXPECT_EQ(player->m_Level, 2);
    EXPECT_EQ(LevelText(), "lv2");
    EXPECT_EQ(player->m_EatCount, 0);

    // At the top level the bar no longer moves.
    player->BigFish();
    // At level 11 even the largest template is food, and eating it must neither raise the level
    // nor widen the bar.
    Meet(9);
    Bite();
    EXPECT_EQ(player->m_Level, 11);
    EXPECT_FLOAT_EQ(BarWidth(), 0);
}

TEST_F(FishTank, EachFourFishBringAnEdibleOneNeverThreeInARowAndTheDelayFollowsTheLevel) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        player->m_Level = level;
        std::vector<int> levels;
        // Draws levels without putting fish in the tank, so a long run can be checked against the
        // rules at once.
        for (int i = 0; i < 400; ++i) levels.push_back(lock->NextFishLevel());
        for (const int drawn : levels) {
            // A draw lies within one level of the player's, capped at the top: level 1 gives 0 to
            // 2, level 4 gives 3 to 5, and level 10 gives only 9 or 10.
            EXPECT_GE(drawn, std::min(level - 1, 9));
            EXPECT_LE(drawn, std::min(level + 1, 10));
        }
        for (std::size_t i = 0; i + 4 <= levels.size(); ++i) {
            // Slides a window of four over all draws, 397 windows for 400 draws, so the rule holds
            // across any four neighbours and not just for separate groups of four. Only level - 1
            // counts as edible.
            EXPECT_TRUE(std::count(levels.begin() + i, levels.begin() + i + 4, level - 1) > 0) << i;
        }
        for (std::size_t i = 0; i + 3 <= levels.size(); ++i) {
            // A window of three may hold at most two edible draws, so a bigger one comes at least
            // every third time.
            EXPECT_LT(std::count(levels.begin() + i, levels.begin() + i + 3, level - 1), 3) << i;
        }
        if (level == 10) {
            // There is no template 10, so a drawn 10 is capped to 9 and is edible after all. The
            // window checks above look at the uncapped draws and still hold.
            EXPECT_TRUE(std::ranges::all_of(levels, [](int drawn) { return std::min(drawn, 9) == 9; }))
                << "its fish are all copies of the level-9 one";
        }
    }
    player->m_Level = 4;
    // An expired timer makes the next step bring in one fish and draw a new delay from the entry
    // for the player's level.
    lock->spawnTimer = 0;
    game.Step();
    const auto [least, most] = Ch7Layouts::kFishSpawnDelays[4];
    // The lower bound leaves room for a frame's time already taken off the fresh delay.
    EXPECT_GE(lock->spawnTimer, least - 0.05f);
    EXPECT_LE(lock->spawnTimer, most);
    const Node* fish = lock->FishList().back()->GetNode();
    // Fish come in at x = 800 on either side, beyond the tank's half width of 568, so they are not
    // seen to appear. One on the right must head left, which is -1.
    EXPECT_FLOAT_EQ(std::abs(fish->AnchoredPosition().x), 800);
    EXPECT_EQ(lock->FishList().back()->Heading(), fish->AnchoredPosition().x > 0 ? -1 : 1) << "it swims inward";
}

TEST_F(FishTank, TheBigFishTurnsAtTheEdgeOnlyWhileHeadingOut) {
    struct Case {
        float x;
        bool isHeadingRight, turns;
    };
    Fish* big = BigFish();
    big->moveSpeed = 1;
    // The two cases at each side differ only in heading, so position alone cannot be what turns
    // the fish: one already coming back from 900 must not be turned out again. The case at 800
    // shows that the turning point lies further out.
    for (const Case c : {Case{900, true, true}, Case{900, false, false}, Case{-900, false, true},
                         Case{-900, true, false}, Case{800, true, false}}) {
        SCOPED_TRACE(c.x);
        // A tilt of 0 faces right and 180 faces left.
        big->GetNode()->SetTilt({0, c.isHeadingRight ? 0.f : 180.f});
        big->GetNode()->SetAnchoredPosition({c.x, 150});
        game.Step();
        // The inequality works as an exclusive or. Heading right and turning gives true != true,
        // so it must now head left; heading right without turning gives true, so it still heads
        // right.
        EXPECT_EQ(big->Heading() > 0, c.isHeadingRight != c.turns);
    }
    // A fish that is not the big one leaves the tank there.
    Fish* other = Meet(5);
    // 851 is past the 800 at which fish come in, so a newcomer is not taken away at once.
    other->GetNode()->SetAnchoredPosition({851, 0});
    game.Step();
    EXPECT_TRUE(other->GetNode()->IsDestroyed());
}

TEST_F(FishTank, EatenAtLevelElevenTheBigFishLeavesAKeyThatOpensItTwoSecondsLaterEvenWhenClosed) {
    // Raises the player to 11, the one level above the big fish's 10 and so the level at which it
    // can be eaten.
    player->BigFish();
    Fish* big = BigFish();
    big->GetNode()->SetAnchoredPosition(player->GetNode()->AnchoredPosition());
    Bite();
    EXPECT_TRUE(game.IsShown("Lock/Tank/Key"));
    lock->Btn_Close();
    // About 1.2 s have passed since the bite, short of the key's two seconds. The next wait brings
    // it to 2.7 s, so the opening must fall between the two checks.
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone(kSolvedKey));
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone(kSolvedKey)) << "the key's delay goes on while only the close-up is closed";
    EXPECT_EQ(openings, 1);

    // Reopened in the same visit, the eaten big fish is left alone.
    game.TapWhenReady("Opener");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("Lock"));
    // The visit's solved state must survive the reopening: the big fish stays off although the
    // same scene is shown again.
    EXPECT_FALSE(big->GetNode()->IsActiveInTree());
    EXPECT_TRUE(lock->FishList().empty()) << "a solved tank lets no more fish in";
}

TEST_F(FishTank, TheKeysDelayEndsWithTheChapter) {
    player->BigFish();
    BigFish()->GetNode()->SetAnchoredPosition(player->GetNode()->AnchoredPosition());
    Bite();
    MissionManager::Instance().CloseMissionNow();
    // Longer than the key's two seconds, so a delay that outlived the chapter would have solved
    // the lock by now.
    game.Wait(3s);
    EXPECT_FALSE(game.IsDone(kSolvedKey));
}

TEST_F(FishTank, FiftyFishInOneRunSaveTheMarkAContinueKeepsTheCountAndARestartClearsIt) {
    // At the top level the player eats all 49 without growing, so the count of the run is the only
    // thing that moves.
    player->BigFish();
    for (int fish = 0; fish < 49; ++fish) {
        Meet(9);
        game.Step(2);
    }
    EXPECT_FALSE(game.IsDone(Lock::kFishAimKey));
    // Brought down from 11 because Die copies a fish of the player's level and the templates end
    // at 9.
    player->m_Level = 1;
    Die();
    // Exactly the price of one continue, so the gold must be 0 afterwards.
    GameDataManager::SetGold(1);
    game.TapWhenReady("Lock/GameOver/Continue");
    game.Wait(2.5s);
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_EQ(lock->EatenInRun(), 49);
    EXPECT_EQ(player->m_Level, 1);
    EXPECT_TRUE(player->m_IsResurgence);
    // Level 5 against level 1 would be deadly if the player were not still blinking after the
    // continue.
    Fish* passed = Meet(5);
    game.Wait(0.2s);
    EXPECT_FALSE(player->m_IsDie) << "blinking, it passes through";
    game.Wait(1.5s);
    EXPECT_FALSE(player->m_IsResurgence) << "the blink has ended";
    // Taken away before the level is raised: at level 10 it would be food and could be counted as
    // the fiftieth fish in place of the one below.
    Destroy(passed->GetNode());

    player->m_Level = 10;
    Meet(9);
    Bite();
    EXPECT_TRUE(game.IsDone(Lock::kFishAimKey));

    // Restarted facing right, it is small again and still faces right.
    player->m_Move = {1, 0};
    game.Step();
    player->m_Move = {0, 0};
    ASSERT_TRUE(player->IsRight());
    player->m_Level = 3;
    Die();
    game.TapWhenReady("Lock/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_EQ(lock->EatenInRun(), 0);
    EXPECT_EQ(player->m_Level, 1);
    EXPECT_EQ(LevelText(), "lv1");
    EXPECT_TRUE(player->IsRight());
    // The sign of the x scale holds the facing, negative for right, and its size holds the growth.
    // A restart must bring the size back to 0.1 without losing the sign.
    EXPECT_EQ(player->GetNode()->Scale(), Vec2(-0.1f, 0.1f));
    EXPECT_TRUE(lock->FishList().empty());
    EXPECT_EQ(GameDataManager::Gold(), 0) << "a restart is free";
}

TEST_F(FishTank, TheContinueAndTheSkipNeedTheirGoldAndTheSkipLeavesTheBigFishInPlace) {
    Die();
    GameDataManager::SetGold(0);
    game.TapWhenReady("Lock/GameOver/Continue");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "no continue with no gold";
    // The refusal is closed first, so that the next tap reaches the game-over panel.
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    // One short of the four that the skip costs.
    GameDataManager::SetGold(3);
    game.TapWhenReady("Lock/GameOver/Skip");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Window_CW")) << "no skip with three gold";
    game.Tap("Window_CW/Ok");
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    EXPECT_FALSE(game.IsDone(kSolvedKey));

    // Exactly the price, so the check for 0 below shows that it is taken once and in full.
    GameDataManager::SetGold(4);
    game.TapWhenReady("Lock/GameOver/Skip");
    game.Wait(2.5s);
    EXPECT_TRUE(game.IsDone(kSolvedKey));
    EXPECT_FALSE(game.IsDone(std::string(kSolvedKey) + "UseSkip")) << "this skip leaves no mark";
    EXPECT_EQ(GameDataManager::Gold(), 0);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(game.IsShown("Lock/GameOver"));
    EXPECT_FALSE(lock->IsGameOver());
    EXPECT_EQ(player->m_Level, 11);
    EXPECT_FALSE(player->m_IsDie);
    EXPECT_EQ(LevelText(), "lv11");
    // The skip hides the big fish and lifts the player to 11, the same state that a solved tank
    // shows at the next visit.
    EXPECT_FALSE(game.IsShown("Lock/Tank/BigFish"));

    // The panel's buttons do nothing more.
    lock->ReseatGame();
    // The panel is hidden, so its handlers are called directly. A restart that still worked would
    // drop the level to 1, and a second skip would raise the count of openings.
    lock->SkipGame();
    game.Wait(2.5s);
    EXPECT_EQ(player->m_Level, 11);
    EXPECT_EQ(openings, 1);
}

TEST_F(FishTank, RubbishStunsTheFishForAMomentAndThenAnotherPieceFalls) {
    lock->SpawnRubbish();
    RubbishMove* junk = lock->RubbishList().back();
    // Stopped, so that it stays on the player until the collision is seen instead of falling past.
    junk->moveSpeed = 0;
    junk->GetNode()->SetAnchoredPosition(player->GetNode()->AnchoredPosition());
    game.Wait(0.1s);
    EXPECT_TRUE(player->IsDizzy());
    EXPECT_TRUE(game.IsShown("Lock/Tank/Player/Faint"));
    // The stick is pressed during the stun and held past its end. The fish must stay at 0 while
    // dizzy and then swim off without a new press.
    game.Press("Lock/Pad");
    game.MoveBy({200, 0}, 2);
    game.Wait(0.2s);
    EXPECT_FLOAT_EQ(player->GetNode()->AnchoredPosition().x, 0) << "stunned, it does not swim";
    game.Wait(1.5s);
    EXPECT_FALSE(player->IsDizzy());
    EXPECT_FALSE(game.IsShown("Lock/Tank/Player/Faint"));
    EXPECT_TRUE(junk->GetNode()->IsDestroyed());
    EXPECT_NE(lock->RubbishList().back().Get(), junk) << "another piece falls";
    EXPECT_GT(player->GetNode()->AnchoredPosition().x, 0);
    game.Release();
}

// Held on, the stick brings the goldfish to its level's speed, which grows a little with each level and stays within
// a player's hand at the top, where the push alone would drive it at 8 world units a second.
TEST_F(FishTank, WithTheStickHeldItSwimsAtItsLevelsSpeedWhichStaysWithinAHand) {
    struct Case {
        int level;
        float speed;  // world units a second
    };
    game.Press("Lock/Pad");
    game.MoveBy({200, 0}, 4);
    // The levels must rise from case to case, as the loop below can only upgrade the fish.
    for (const Case c : {Case{1, 2.f}, Case{5, 3.f}, Case{11, 12.f / 3.5f}}) {
        SCOPED_TRACE(c.level);
        while (player->m_Level < c.level) player->FishUpgrade();
        EXPECT_NEAR(player->TopSpeed(), c.speed, 0.01f);
        player->InitPoint();
        // Starts near the left edge to leave room for the run: at the top speed of about 343
        // pixels a second, two seconds take it from -540 to 146 at most, well short of the right
        // edge where it would be stopped.
        player->GetNode()->SetAnchoredPosition({-540, 0});
        game.Wait(1.5s);  // a little over four times the drag's time, to come up to speed
        const float from = player->GetNode()->AnchoredPosition().x;
        game.Wait(0.5s);
        // Pixels over half a second, with 100 pixels to a world unit: 100 pixels in that time are
        // 2 units a second.
        const float speed = (player->GetNode()->AnchoredPosition().x - from) / 0.5f / 100;
        EXPECT_NEAR(speed, c.speed, 0.05f * c.speed);
    }
    game.Release();
}

TEST_F(FishTank, TheJoystickSteersTheFishWhichStaysOnTheScreen) {
    game.Press("Lock/Pad");
    EXPECT_TRUE(game.IsShown("Lock/Pad/Base"));
    game.MoveBy({200, 0}, 4);
    // The drag of 200 comes out as a direction of length 1, so pulling further does not push the
    // fish harder.
    EXPECT_EQ(game.Get<BarGroundMove>("Lock/Pad")->Direction(), Vec2(1, 0));
    // The knob stops at 50, half the base's size of 100, though the finger is 200 away.
    EXPECT_FLOAT_EQ(game.Find("Lock/Pad/Base/Stick")->LocalPosition().x, 50) << "the knob stays within its radius";
    game.Wait(1s);
    const float x = player->GetNode()->AnchoredPosition().x;
    EXPECT_GT(x, 30);
    EXPECT_TRUE(player->IsRight());
    game.Wait(10s);
    // 568 is half the tank's width of 1136, and the fish is held 25 short of it however long the
    // stick is pushed.
    EXPECT_FLOAT_EQ(player->GetNode()->AnchoredPosition().x, 568 - 25);
    game.Release();
    EXPECT_FALSE(game.IsShown("Lock/Pad/Base"));
    EXPECT_EQ(player->m_Move, Vec2(0));
}

// The other fish and the rubbish, left to themselves, need a picture only in every other frame; while the player
// steers, everything the goldfish may meet is drawn in every frame.
TEST_F(FishTank, LeftAloneTheTankIsDrawnAtHalfTheRateAndWhileSteeredInEveryFrame) {
    lock->SpawnNewFish();
    ASSERT_FALSE(lock->FishList().empty());
    Fish* fish = lock->FishList().back();
    // The templates have a speed range of 0, so without this nothing would move and no frames
    // would need drawing.
    fish->moveSpeed = 1;
    fish->GetNode()->SetAnchoredPosition({-300, 150});
    game.Step();
    // Half the rate gives about 30 of 60 frames. The count proves that the swimming is drawn at
    // all, and the gap of at least 2 that no two neighbouring frames are.
    const std::vector<int> alone = game.FramesDrawn(60);
    ASSERT_GE(alone.size(), 25U) << "the fish swims";
    EXPECT_GE(game.FewestFramesBetween(alone), 2);

    game.Press("Lock/Pad");
    game.MoveBy({0, 200}, 4);
    EXPECT_EQ(game.FramesDrawn(30).size(), 30U);
    game.Release();
}

TEST_F(FishTank, ClosedTheTankIsEmptiedAndReopenedItStartsAfreshButWithTheFishLevel) {
    // Level and position are both changed from their start values, so the test can tell what
    // closing resets, the position, from what it keeps, the level.
    player->m_Level = 5;
    game.Find("Lock/Tank/Player")->SetAnchoredPosition({200, 100});
    lock->Btn_Close();
    game.Wait(1.5s);
    EXPECT_TRUE(lock->FishList().empty());
    EXPECT_TRUE(lock->RubbishList().empty());
    EXPECT_EQ(player->GetNode()->LocalPosition(), Vec2(0));
    game.TapWhenReady("Opener");
    game.Wait(1.5s);
    // The opening itself lets in one fish and one piece of rubbish, the ones that ClearTank
    // removes for the other tests.
    EXPECT_EQ(Count(lock->FishList()), 1);
    EXPECT_EQ(Count(lock->RubbishList()), 1);
    EXPECT_EQ(player->m_Level, 5);
}

TEST_F(FishTank, ClosedAsItsFishDiesThePanelWaitsForTheNextOpeningAndTheRoomKeepsItsBag) {
    // Die is not used here because it waits for the panel; the tank has to be closed between the
    // death and the panel's coming.
    Meet(1);
    game.Wait(0.2s);
    ASSERT_TRUE(player->m_IsDie);
    lock->Btn_Close();
    game.Wait(3s);
    // A death must not leave input blocked in the room when its panel could not be shown.
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_TRUE(lock->IsGameOver());
    game.TapWhenReady("Opener");
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsShown("Lock/GameOver"));
    game.TapWhenReady("Lock/GameOver/Restart");
    game.Wait(2.5s);
    EXPECT_FALSE(player->m_IsDie);
    EXPECT_FALSE(lock->IsGameOver());
}

class WaitingFishTank : public FishTank {
protected:
    void SetUp() override { Open(false); }
};

TEST_F(WaitingFishTank, UntilTheFishIsInNothingComesAndTheFishDoesNotMove) {
    EXPECT_TRUE(lock->FishList().empty());
    EXPECT_TRUE(lock->RubbishList().empty());
    // Opening put the timer at 1000, which would keep the tank empty by itself. At 0 a fish would
    // come in at the next step, so the empty list below shows that the tank is really waiting.
    lock->spawnTimer = 0;
    player->m_Move = {1, 0};
    game.Wait(1s);
    EXPECT_TRUE(lock->FishList().empty());
    EXPECT_EQ(player->GetNode()->AnchoredPosition(), Vec2(0));
}

// Built on the bench and not on FishTank, whose SetUp would open an unsolved tank before the
// solved save could be prepared.
class SolvedFishTank : public Testing::Chapter7Bench {};

TEST_F(SolvedFishTank, AtTheNextVisitTheFishIsBigAndTheBigFishGone) {
    game.PrepareSave("Hollowmere_Mission7", {{kFishInKey, "1"}, {kSolvedKey, "1"}});
    // A solved look on the tank is not a lock's to show: a won tank is only the big goldfish and no pike.
    std::string tank = Tank();
    // Has to match the text in Tank() letter for letter: if it is not found, replace gets npos as
    // its position and throws.
    const std::string lookAt = R"("m_RubbishImage": "Sink/Junk*")";
    tank.replace(tank.find(lookAt), lookAt.size(), lookAt + R"(, "m_ObjActiveFalse": "Bubbles")");
    OpenLock(tank);
    EXPECT_TRUE(game.IsShown("Lock/Bubbles"));
    EXPECT_EQ(game.Get<PlayerController>("Lock/Tank/Player")->m_Level, 11);
    EXPECT_EQ(game.TextOf("Lock/Level"), "lv11");
    EXPECT_FALSE(game.IsShown("Lock/Tank/BigFish"));
    EXPECT_TRUE(game.Get<Lock>("Lock")->FishList().empty());
    EXPECT_TRUE(game.IsShown("Window_Common")) << "nothing is played, so the HUD stays";
    // The stick is no longer there to take: the big fish neither turns nor swims for it.
    const Vec2 scale = game.Find("Lock/Tank/Player")->Scale();
    game.Press("Lock/Pad");
    game.MoveBy({60, 0}, 10);
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("Lock/Pad/Base"));
    // Turning would flip the sign of the x scale, so an equal scale shows that the stick did not
    // reach the fish.
    EXPECT_EQ(game.Find("Lock/Tank/Player")->Scale(), scale);
    game.Release();
    EXPECT_TRUE(game.Get<Lock>("Lock")->FishList().empty());
    EXPECT_TRUE(game.IsShown("Window_Common"));
}

/// The tank as it ships, opened with the goldfish in, its chance drawn from the seed that the test is given.
class ShippedFishTank : public Testing::Chapter7Bench, public testing::WithParamInterface<int> {
protected:
    // The seed goes through the constructor because the bench's game is set up before SetUp runs.
    ShippedFishTank() : Chapter7Bench({.seed = static_cast<std::uint64_t>(GetParam())}) {}
    void SetUp() override {
        game.PrepareSave("Hollowmere_Mission7", {{kFishInKey, "1"}});
        OpenRoom(R"("MPanelBase": {})",
                 R"({"name": "Opener", "size": 50, "pos": [0, 100], "Button": {"onClick": "C7FishTank.Btn_Open"}},
                    {"use": "chapters/ch7/part1/fish_tank"})");
        game.TapWhenReady("Opener");
        game.Wait(1.5s);
        lock = game.Get<Lock>("C7FishTank");
    }
    Lock* lock = nullptr;
};

// Steered as a player steers, from what the tank shows, the goldfish grows to the top and eats the pike within a few
// runs, each begun again for nothing.
TEST_P(ShippedFishTank, IsWonByPlayingWithinAFewFreeRuns) {
    constexpr int kRuns = 4;
    // Kept for comparison at the end, so that a win bought with a continue or a skip does not
    // pass.
    const int gold = GameDataManager::Gold();
    const Playthrough::FishTankPlay play = Playthrough::PlayFishTank(game, *lock, "C7FishTank", kRuns);
    EXPECT_TRUE(play.isWon) << "runs " << play.runs << ", died at levels "
                            << fmt::format("{}", fmt::join(play.diedAt, " ")) << ", highest " << play.highestLevel;
    EXPECT_TRUE(game.IsDone(kSolvedKey));
    EXPECT_TRUE(game.HasItem("QNW_7KT_CellarKey"));
    EXPECT_EQ(GameDataManager::Gold(), gold) << "nothing was paid";
    EXPECT_LT(play.lastRunSeconds, 8 * 60) << "the winning run takes a few minutes";
}

// Left where it starts, with no hand on the stick, a goldfish of the upper levels is soon eaten: the tank can be lost.
TEST_P(ShippedFishTank, AGoldfishLeftUnsteeredIsSoonEaten) {
    ASSERT_FALSE(lock->m_Fish->m_IsDie);
    while (lock->m_Fish->m_Level < 8) lock->m_Fish->FishUpgrade();
    // The levels were raised outside of play, so the danger marks are brought up to date by hand.
    lock->RefreshTips();
    game.WaitUntil([this] { return game.IsShown("C7FishTank/C7FishGameOver"); }, 90s, "the goldfish to be eaten");
    EXPECT_TRUE(lock->IsGameOver());
}

// The small goldfish, a few pixels long, wears a ring of one size that shows where it is; grown past level 3, or eaten,
// it goes without.
TEST_P(ShippedFishTank, TheSmallGoldfishIsRingedAtOneSizeUntilItHasGrown) {
    auto* player = game.Get<PlayerController>("C7FishTank/Play/Tank/Goldfish");
    const Node* halo = game.Find("C7FishTank/Play/Tank/Goldfish/Halo");
    ASSERT_TRUE(game.IsShown("C7FishTank/Play/Tank/Goldfish/Halo"));
    // Taken in world scale and from y, since the ring hangs under a fish that grows with its level
    // and whose x scale changes sign when it turns.
    const float size = std::abs(halo->WorldScale().y);
    for (int level = 2; level <= 4; ++level) {
        player->FishUpgrade();
        EXPECT_EQ(halo->IsActive(), level <= 3) << "level " << level;
        // Checked at level 4 too, where the ring is hidden, so its size must keep being corrected
        // even while it cannot be seen.
        EXPECT_NEAR(std::abs(halo->WorldScale().y), size, size * 1e-3f) << "level " << level;
    }
    // Back at the first level the ring must return, which also gives ShowBone below a visible ring
    // to take away.
    player->RestGame();
    EXPECT_TRUE(halo->IsActive());
    player->ShowBone();
    EXPECT_FALSE(halo->IsActive()) << "no ring round the bones";
}

// Range leaves out its end, so the seeds are 1, 2 and 3 and each test of the shipped tank runs
// three times.
INSTANTIATE_TEST_SUITE_P(Seeds, ShippedFishTank, testing::Range(1, 4));

}  // namespace
}  // namespace Hollowmere
