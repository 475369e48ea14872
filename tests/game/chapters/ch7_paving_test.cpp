// The square's paving tiles, swapped two at a time into the order of the notebook's rubbing.

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/layouts.h"
#include "game/chapters/ch7/paving.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kLetters = "abcd";

/// A close-up of `key.size()` tiles with a copy of each on the square; `start` is the scene's own start, used when
/// it is given.
std::string PavingScene(const std::vector<int>& key, const std::vector<int>& start = {}) {
    const int tiles = Count(key);
    const std::string own =
        start.empty() ? std::string() : fmt::format(R"(, "isRandom": false, "m_MyKey": [{}])", fmt::join(start, ", "));
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7SConcealedLock": {{"m_OpreationName": "C7PavingLock", "m_Triggers": "Tile*", "m_chooseImage": "Tile*",
            "m_MainChooseImage": "Main/Tile*", "m_Key": [{}],
            "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d"]{}}},
        "children": [
          {{"name": "Tile", "size": 60, "pos": [-100, 100], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "columns": 3, "step": [80, -80]}}}},
          {{"name": "Main", "pos": [250, 0], "children": [{{"name": "Tile", "size": 20, "Image": {{}},
            "grid": {{"count": {}, "columns": 3, "step": [25, -25]}}}}]}}]}})",
                       fmt::join(key, ", "), own, tiles, tiles);
}

class Paving : public Testing::Chapter7Talk {
protected:
    void Open(const std::vector<int>& key, const std::vector<int>& start = {}) {
        OpenLock(PavingScene(key, start));
        lock = game.Get<M7SConcealedLock>("Lock");
    }
    void Tap(int tile) {
        game.Tap(fmt::format("Lock/Tile{}", tile));
        game.Wait(0.05s);
    }
    std::string Shown(const std::string& path) const { return game.Get<Image>("Lock/" + path)->GetSprite()->name; }
    float Tint(int tile) const { return game.Get<Image>(fmt::format("Lock/Tile{}", tile))->GetColor().r; }
    /// Both copies of every tile show the picture of its value.
    void ExpectTilesShow(const std::vector<int>& values) const {
        for (int tile = 0; tile < Count(values); ++tile) {
            const std::string picture = fmt::format("marks/{}", kLetters[values[tile]]);
            EXPECT_EQ(Shown(fmt::format("Tile{}", tile)), picture) << tile;
            EXPECT_EQ(Shown(fmt::format("Main/Tile{}", tile)), picture) << tile;
        }
    }

    M7SConcealedLock* lock = nullptr;
};

const std::vector<int> kKey(Ch7Layouts::kPavingKey.begin(), Ch7Layouts::kPavingKey.end());

TEST_F(Paving, TheStartIsTheAnswersPicturesInAnotherOrder) {
    // With two tiles the one other order is the only start; had the draw not been repeated it would be the answer
    // every other time.
    Open({1, 0});
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{0, 1}));
    ExpectTilesShow({0, 1});
    game.Restart();
    SetUp();

    Open(kKey);
    EXPECT_NE(lock->m_MyKey, kKey);
    EXPECT_TRUE(std::ranges::is_permutation(lock->m_MyKey, kKey));
    ExpectTilesShow(lock->m_MyKey);
}

TEST_F(Paving, AnAnswerOfOnePictureIsRefusedRatherThanDrawnForEver) {
    // Every order of it would be the answer, so no start could be drawn.
    Open({2, 2, 2});
    EXPECT_TRUE(game.HasLogged("two different values"));
    EXPECT_TRUE(lock->HasBadData());
    Tap(0);
    Tap(1);
    EXPECT_FALSE(game.IsDone("C7PavingLock"));
    game.ClearLog();
}

TEST_F(Paving, TapsChooseUnchooseAndSwapAndTheLastSwapOpensItOnce) {
    Open(kKey, {1, 0, 2, 1, 3, 1, 2, 0, 1});
    const std::vector<int> start = lock->m_MyKey;

    // The tile tapped again is only ungreyed.
    Tap(4);
    EXPECT_EQ(Tint(4), 0.5f);
    EXPECT_EQ(lock->ChooseIndex(), 4);
    Tap(4);
    EXPECT_EQ(Tint(4), 1.f);
    EXPECT_EQ(lock->ChooseIndex(), -1);
    EXPECT_EQ(lock->m_MyKey, start);

    Tap(0);
    Tap(1);
    EXPECT_EQ(Tint(0), 1.f);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{0, 1, 2, 1, 3, 1, 2, 0, 1}));
    ExpectTilesShow(lock->m_MyKey);
    EXPECT_FALSE(game.IsDone("C7PavingLock"));

    Tap(8);
    Tap(7);
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7PavingLock"));
    ExpectTilesShow(kKey);
    EXPECT_EQ(openings, 1);

    // Solved, its tiles take no more taps, even from the scene.
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(4);
    EXPECT_EQ(lock->m_MyKey, kKey);
    EXPECT_EQ(Tint(0), 1.f);
    EXPECT_EQ(openings, 1);
}

TEST_F(Paving, AResetPutsTheStartBackAndUngreysTheChosenTile) {
    const std::vector<int> start{1, 0, 2, 1, 3, 1, 2, 0, 1};
    Open(kKey, start);
    Tap(0);
    Tap(2);
    Tap(5);
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, start);
    EXPECT_EQ(lock->ChooseIndex(), -1);
    EXPECT_EQ(Tint(5), 1.f);
    ExpectTilesShow(start);
    Tap(3);
    EXPECT_EQ(lock->ChooseIndex(), 3) << "the first tap after it chooses again";
}

TEST_F(Paving, ASkipLaysTheAnswer) {
    Open(kKey);
    Tap(5);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->m_MyKey, kKey);
    EXPECT_EQ(Tint(5), 1.f);
    ExpectTilesShow(kKey);
}

}  // namespace
}  // namespace Hollowmere
