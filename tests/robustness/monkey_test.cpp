// Whatever the player touches, and whatever the saves say, the game goes on and takes input.

#include <random>

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "game/data/game_data_manager.h"
#include "tests/robustness/soak.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

const GameHarness::Values kTutorialsDone = {
    {"CGBeginAnim", "1"}, {"NoviceGuide", "1"}, {"NoviceGuide2", "1"}, {"QNW_Negotiate0", "1"}};

/// Taps and drags anywhere, and fails when input stays blocked for longer than any cut scene.
void Monkey(GameHarness& game, int moves, unsigned seed) {
    constexpr double kLongestCutScene = 90;
    std::mt19937 chance(seed);
    const auto anywhere = [&] { return Vec2(chance() % 1136, chance() % 640) - kStageSize * .5f; };
    double lastFree = Time::Now(Clock::Real);
    for (int move = 0; move < moves; ++move) {
        game.Press(anywhere());
        if (chance() % 4 == 0) game.MoveTo(anywhere(), 1 + chance() % 4);
        game.Release();
        game.Step(chance() % 6);
        game.ClearLog();
        // A hotspot keeps the scene blocked while its dialogue waits for the player, which is no fault.
        if (!game.IsInputBlocked() || (IsTalking(game) && !game.IsShown("UIBlocker")))
            lastFree = Time::Now(Clock::Real);
        ASSERT_LT(Time::Now(Clock::Real) - lastFree, kLongestCutScene)
            << "seed " << seed << ", move " << move << ", in " << game.CurrentPanel();
    }
}

enum class Start { NewGame, Clinic, Chapter0, Chapter1 };

class RandomPlay : public testing::TestWithParam<Start> {};

TEST_P(RandomPlay, NeverCrashesOrStaysBlocked) {
    // A million moves in all, in a soak.
    for (int seed = 0; seed < SizeOf(1, 50) && !HasFailure(); ++seed) {
        GameHarness game({.seed = static_cast<std::uint64_t>(seed), .withFixtures = false});
        if (GetParam() != Start::NewGame) {
            game.PrepareSave(GameDataManager::m_GameName, kTutorialsDone);
            // With gold, the skip buttons carry the play deep into a chapter.
            game.PrepareSave(GameDataManager::m_SettingName,
                             {{"Gold", "500"}, {"CurrentDay", "1"}, {"LastMission", "1"}, {"LastMaxMission", "1"}});
        }
        game.Boot();
        if (GetParam() >= Start::Chapter0) game.OpenChapter(GetParam() == Start::Chapter1);
        Monkey(game, SizeOf(400, 5000), seed);
    }
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values(Start::NewGame, Start::Clinic, Start::Chapter0, Start::Chapter1));

TEST(NonsenseSaves, StillLeadToAScreenThatCanBeUsed) {
    const GameHarness::Values kSettings[] = {
        {{"LastMission", "99"}, {"LastMaxMission", "99"}, {"NowChapter", "99"}, {"CurrentDay", "999"}},
        {{"LastMission", "-7"}, {"LastMaxMission", "-7"}, {"CurrentDay", "-1"}, {"Language", "42"}, {"Gold", "-5"}},
        {{"LastMission", "1"},
         {"LastMaxMission", "0"},
         {"CurrentDay", "x"},
         {"Memory", "2147483647"},
         {"LuckyCount", "-3"}}};
    for (const GameHarness::Values& settings : kSettings) {
        SCOPED_TRACE(settings.front().second);
        GameHarness game({.withFixtures = false});
        game.PrepareSave(GameDataManager::m_SettingName, settings);
        game.PrepareSave(GameDataManager::m_GameName, kTutorialsDone);
        game.PrepareSave(GameDataManager::MissionFileName(1),
                         {{"ExitPanelName1", "Atlantis"}, {"CompassDirection", "77"}, {"NegotiateScore1", "-9999"}});
        game.WriteSave(GameDataManager::BagFileName(1), R"({"data": ["Unicorn", ""]})");
        game.Boot();
        game.TapWhenReady("TouchContinue", 20s);
        game.WaitUntil([&] { return game.CanTap("DossierButton"); }, 20s, "the clinic");
        Monkey(game, 100, 1);

        game.Restart();
        game.OpenChapter(1);
        EXPECT_NE(game.CurrentPanel(), "");
    }
}

}  // namespace
}  // namespace Hollowmere
