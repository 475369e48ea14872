// The office's seal: four rings of gem settings that share settings, turned until every gem stands on its colour.

#include <cmath>
#include <numbers>
#include <random>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/figure_rotation.h"
#include "game/chapters/ch7/layouts.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;
using Lock = M7FigureRotateLock;

constexpr std::string_view kPictures = "abcde";

/// Where entry `entry` of ring `ring` stands, clockwise from the ring's top.
Vec2 Setting(int ring, int entry) {
    const float turn = static_cast<float>(entry) * 45 * std::numbers::pi_v<float> / 180;
    return {kSealCentres[ring][0] + kSealRadius * std::sin(turn), kSealCentres[ring][1] + kSealRadius * std::cos(turn)};
}

/// Each setting where the first ring that lists it puts it.
std::vector<Vec2> Settings() {
    std::vector<Vec2> at(kSealSettings, Vec2{1e6f});
    for (int ring = kSealRings - 1; ring >= 0; --ring) {
        for (int entry = 0; entry < kSealRingSettings; ++entry) at[kSealRing[ring][entry]] = Setting(ring, entry);
    }
    return at;
}

/// A seal of the plan's rings, or of its first ring alone with `key` as its target.
std::string SealScene(int rings, const std::vector<int>& key) {
    const std::vector<Vec2> at = Settings();
    std::vector<std::string> gems, circles, lists;
    for (int gem = 0; gem < Count(key); ++gem) {
        gems.push_back(fmt::format(R"({{"name": "Gem{}", "size": 30, "pos": [{}, {}], "Image": {{"touch": false}}}})",
                                   gem, at[gem].x, at[gem].y));
    }
    for (int ring = 0; ring < rings; ++ring) {
        circles.push_back(fmt::format(R"({{"name": "Ring{}", "size": 10, "pos": [{}, {}]}})", ring,
                                      kSealCentres[ring][0], kSealCentres[ring][1]));
        lists.push_back(fmt::format("[{}]", fmt::join(kSealRing[ring], ", ")));
    }
    return fmt::format(R"({{"name": "Lock", "size": [900, 700], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7FigureRotateLock": {{"m_OpreationName": "C7SealLock", "m_Triggers": "Turn*", "m_Circle": "Ring*",
            "m_RotateDot": [{}], "m_Gem": "Gems/Gem*", "m_gemObject": "Gems", "m_Key": [{}],
            "m_Sprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e"], "m_ChangeImage": "Card"}},
        "children": [{}, {{"name": "Gems", "children": [{}]}},
          {{"name": "Turn", "size": 30, "pos": [400, 210], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 8, "columns": 1, "step": [0, -60]}}}},
          {{"name": "Card", "size": 30, "pos": [-400, 0], "sprite": "marks/a", "Image": {{}}}}]}})",
                       fmt::join(lists, ", "), fmt::join(key, ", "), fmt::join(circles, ", "), fmt::join(gems, ", "));
}

TEST(SealLayout, EveryRingPutsEachSharedSettingInTheSamePlaceAndTheTargetIsNoOneColour) {
    const std::vector<Vec2> at = Settings();
    std::vector<int> rings(kSealSettings);
    for (int ring = 0; ring < kSealRings; ++ring) {
        for (int entry = 0; entry < kSealRingSettings; ++entry) {
            const int setting = kSealRing[ring][entry];
            ++rings[setting];
            EXPECT_LT(Length(Setting(ring, entry) - at[setting]), 1) << "ring " << ring << ", entry " << entry;
        }
    }
    EXPECT_EQ(std::ranges::count(rings, 0), 0);
    EXPECT_EQ(rings[3], 4) << "the middle";
    for (const int shared : {1, 5, 11, 16}) EXPECT_EQ(rings[shared], 2) << shared;
    for (int setting = 0; setting < kSealSettings; ++setting) {
        EXPECT_EQ(kSealKey[setting] == 0, rings[setting] > 1) << "yellow on the shared settings alone: " << setting;
        for (int other = 0; other < kSealSettings; ++other) {
            if (other == setting) continue;
            EXPECT_GT(Length(at[other] - at[setting]), 30) << setting << " and " << other;
        }
    }
}

// The seal's board, scrambled as the lock scrambles it, is solved by its own way each time; the bot and the office's
// tests play it so. The way ends at the turn that solves it: the seal opens there and takes no turn after.
TEST(SealBoard, EveryScrambleOfThePlansSealIsSolvedByItsOwnWayWhichEndsWhereItIsSolved) {
    GemRings goal{{}, {kSealKey.begin(), kSealKey.end()}, {kSealKey.begin(), kSealKey.end()}};
    for (const auto& ring : kSealRing) goal.rings.emplace_back(ring.begin(), ring.end());
    std::mt19937 chance(7);
    for (int deal = 0; deal < 100; ++deal) {
        GemRings board = goal;
        while (board.IsSolved()) {
            for (int turn = 0; turn < Lock::kScrambleTurns; ++turn) board.Play(static_cast<int>(chance() % 8));
        }
        const auto moves = board.Solve();
        ASSERT_TRUE(moves) << "deal " << deal << ": " << fmt::format("{}", board.pictures);
        for (int at = 0; at < Count(*moves); ++at) {
            ASSERT_FALSE(board.IsSolved())
                << "deal " << deal << ": solved before move " << at << " of " << moves->size();
            board.Play((*moves)[at]);
        }
        EXPECT_TRUE(board.IsSolved()) << "deal " << deal;
    }
}

class Seal : public Testing::Chapter7Talk {
protected:
    void Open(int rings, const std::vector<int>& key) {
        OpenLock(SealScene(rings, key));
        lock = game.Get<Lock>("Lock");
        origin = game.Find("Lock")->CanvasPosition();
    }
    void Turn(int trigger) {
        game.Tap(fmt::format("Lock/Turn{}", trigger));
        game.Wait(0.3s);
    }
    /// Each setting's gem stands there and shows its picture.
    void ExpectGemsAgree() const {
        const std::vector<Vec2> at = Settings();
        for (int setting = 0; setting < Count(lock->m_MyKey); ++setting) {
            const Image* gem = lock->m_Gem[setting];
            EXPECT_LT(Length(gem->GetNode()->CanvasPosition() - origin - at[setting]), 1) << "setting " << setting;
            EXPECT_EQ(gem->GetSprite()->name, fmt::format("marks/{}", kPictures[lock->m_MyKey[setting]])) << setting;
        }
    }

    Lock* lock = nullptr;
    Vec2 origin{0};
};

TEST_F(Seal, ATurnCarriesTheRingsGemsOneSettingOnAndASharedGemFollowsWhicheverRingTurns) {
    Open(kSealRings, {kSealKey.begin(), kSealKey.end()});
    EXPECT_NE(lock->m_MyKey, std::vector<int>(kSealKey.begin(), kSealKey.end())) << "never scrambled to solved";
    ExpectGemsAgree();
    const std::vector<int> start = lock->m_MyKey;
    const Image* middle = lock->m_Gem[3];

    Turn(0);  // ring 0 clockwise: its middle gem goes on to setting 4
    EXPECT_EQ(lock->m_Gem[4], middle);
    EXPECT_EQ(lock->m_MyKey[4], start[3]);
    EXPECT_EQ(lock->m_MyKey[0], start[7]) << "the last setting's picture to the first";
    ExpectGemsAgree();
    Turn(1);  // ring 1 clockwise: the gem that came onto the middle from setting 2 goes on to setting 13
    EXPECT_EQ(lock->m_MyKey[13], start[2]);
    ExpectGemsAgree();
    Turn(5);
    Turn(4);
    EXPECT_EQ(lock->m_MyKey, start) << "each turned back";
    EXPECT_EQ(lock->m_Gem[3], middle);
    ExpectGemsAgree();

    // A tap during a turn is not taken; a reset during one stops it and puts every gem back.
    game.Tap("Lock/Turn3");
    game.Wait(0.05s);
    game.Tap("Lock/Turn2");
    game.Wait(0.05s);
    EXPECT_TRUE(lock->IsMove());
    EXPECT_EQ(lock->m_MyKey[20], start[3]) << "ring 3 turned";
    EXPECT_EQ(lock->m_MyKey[14], start[14]) << "ring 2 did not";
    lock->LockReset();
    EXPECT_FALSE(lock->IsMove());
    game.Wait(0.3s);
    EXPECT_EQ(lock->m_MyKey, start);
    for (int ring = 0; ring < kSealRings; ++ring) EXPECT_EQ(game.Find(fmt::format("Lock/Ring{}", ring))->Rotation(), 0);
    ExpectGemsAgree();
    Turn(2);
    EXPECT_EQ(lock->m_MyKey[3], start[14]) << "the next turn is taken";
    ExpectGemsAgree();

    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kSealKey.begin(), kSealKey.end()));
    ExpectGemsAgree();
}

TEST_F(Seal, TheTurnThatBringsEveryGemHomeOpensItOnceAndThenTheRingsStay) {
    const std::vector<int> key{0, 1, 0, 0, 0, 2, 0, 0};
    Open(1, key);
    int turns = 0;
    while (lock->m_MyKey != key && turns < 8) {
        EXPECT_FALSE(game.IsDone("C7SealLock"));
        lock->Btn_TriggerClick(0);
        game.Wait(0.3s);
        ++turns;
    }
    ASSERT_LT(turns, 8);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7SealLock"));
    EXPECT_EQ(openings, 1);
    ExpectGemsAgree();
    lock->Btn_TriggerClick(0);
    game.Wait(0.3s);
    EXPECT_EQ(lock->m_MyKey, key) << "solved, it takes no turn";

    lock->TouchChange();
    EXPECT_EQ(game.Get<Image>("Lock/Card")->GetSprite()->name, "marks/b");
}

}  // namespace
}  // namespace Hollowmere
