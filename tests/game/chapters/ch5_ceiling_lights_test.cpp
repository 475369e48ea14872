// The form room's ceiling lamps: each tap on the newest lamp lights one more, and a wrong tap starts a new order.

#include <fmt/core.h>

#include "game/chapters/ch5/ceiling_lights.h"
#include "game/data/data_mgr.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch5_bench.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::GameHarness;
using Testing::Seconds;

// Five lamps stand 120 apart, from -240 to 240, each with two light pictures as children. "Wired"
// is the key that must be saved before the lock may complete.
constexpr char kCeiling[] = R"({"name": "Lock", "size": [700, 400], "ComponentSkip": {},
    "M5CLightLock": { "m_OpreationName": "Lamps", "m_Triggers": "Lamp*", "m_completeLastOpreationNameComplete": "Wired" },
    "children": [
      { "name": "Lamp", "size": 60, "pos": [-240, 0], "Image": {}, "Button": {}, "grid": { "count": 5, "step": [120, 0] },
        "children": [ { "name": "downLight", "size": 40, "Image": {} }, { "name": "upLight", "size": 50, "Image": {} } ] } ] })";

class CeilingLamps : public Testing::Chapter5Bench {
protected:
    // The keys go into the save before the close-up opens, because the lock deals its first lamp
    // on opening only if the bulbs are in. "Wired" is there for each test, and a test that needs
    // it missing deletes it later.
    void Open(bool withBulbs) {
        GameHarness::Values keys{{"Wired", "1"}};
        if (withBulbs) keys.emplace_back(M5CLightLock::kBulbsKey, "1");
        game.PrepareSave("Hollowmere_Mission5", keys);
        OpenLock(kCeiling);
        lock = game.Get<M5CLightLock>("Lock");
    }
    // A right tap darkens the lamps and then brings them back. The default wait outlasts that,
    // while shorter ones stop inside it.
    void Tap(int lamp, Seconds wait = 1.6s) {
        game.Tap(fmt::format("Lock/Lamp{}", lamp));
        game.Wait(wait);
    }
    float Alpha(int lamp, const char* image) const {
        return game.Get<Image>(fmt::format("Lock/Lamp{}/{}", lamp, image))->GetColor().a;
    }
    /// Lamps showing their light, as a set of numbers.
    std::vector<int> Shown(const char* image = "downLight") const {
        std::vector<int> shown;
        for (int lamp = 0; lamp < 5; ++lamp) {
            // A lamp still fading in or out does not count as shown.
            if (Alpha(lamp, image) > 0.99f) shown.push_back(lamp);
        }
        return shown;
    }
    // `Lit` is in the order of lighting and `Shown` in the order of the lamps, so they can be
    // compared only once sorted: 3, 0, 4 becomes 0, 3, 4. The list is taken by value, which leaves
    // the lock's order alone.
    static std::vector<int> Sorted(std::vector<int> lamps) {
        std::ranges::sort(lamps);
        return lamps;
    }

    M5CLightLock* lock = nullptr;
};

TEST_F(CeilingLamps, EachTapOnTheNewestLampLightsOneMoreAndTheFifthOpensItOnceForGood) {
    Open(true);
    ASSERT_EQ(lock->Lit().size(), 1u);
    EXPECT_EQ(Shown(), lock->Lit());
    for (int taps = 1; taps <= 4; ++taps) {
        // The newest lamp is the last in the list. One lamp is lit from the start, so after `taps`
        // right taps there are `taps` + 1: the fourth tap fills the ceiling and the fifth
        // completes it.
        Tap(lock->Lit().back());
        ASSERT_EQ(lock->Lit().size(), static_cast<size_t>(taps + 1));
        EXPECT_EQ(Shown(), Sorted(lock->Lit())) << "every lamp lit so far shows again, and no other";
        EXPECT_FALSE(game.IsInputBlocked());
        EXPECT_FALSE(game.IsDone("Lamps"));
    }
    Tap(lock->Lit().back());
    EXPECT_TRUE(game.IsDone("Lamps"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Shown("upLight").size(), 5u);

    // Solved, the lamps take no more taps, right or wrong.
    for (int lamp = 0; lamp < 5; ++lamp) lock->Btn_TouchTriggerClick(lamp);
    // Longer than the flicker and new order that a wrong tap brings on, so a restart would have
    // shown by now.
    game.Wait(3s);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(CeilingLamps, TheLastTapRefusedForAMissingKeyLeavesTheFullCeilingToBeTappedAgain) {
    Open(true);
    // Deleted after the close-up has opened: the key is looked for again when the last tap tries
    // to complete the lock.
    DataMgr::DeleteData("Wired");
    for (int taps = 1; taps <= 5; ++taps) Tap(lock->Lit().back());
    EXPECT_FALSE(game.IsDone("Lamps"));
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_EQ(lock->Lit().size(), 5u);
    DataMgr::SaveDo("Wired");
    // The refused tap kept all five lamps and their order, so the same lamp is still the one
    // wanted.
    Tap(lock->Lit().back());
    EXPECT_TRUE(game.IsDone("Lamps"));
    EXPECT_EQ(openings, 1);
}

TEST_F(CeilingLamps, AWrongTapFlickersTheRightLampAndStartsANewOrderFromOneLamp) {
    Open(true);
    Tap(lock->Lit().back());
    // Two taps make three lit lamps. With a single one the front of the list would also be its
    // back, and no wrong tap could be made from it.
    Tap(lock->Lit().back());
    ASSERT_EQ(lock->Lit().size(), 3u);
    // Kept now, because the wrong tap replaces the list with a new order.
    const int newest = lock->Lit().back();
    Tap(lock->Lit().front(), 0.1s);
    EXPECT_TRUE(game.IsInputBlocked());
    EXPECT_GT(Alpha(newest, "downLight"), 0.99f) << "the lamp that was wanted shows";
    lock->Btn_TouchTriggerClick(newest);  // ignored while it flickers
    game.Wait(2.5s);
    EXPECT_EQ(lock->Lit().size(), 1u);
    EXPECT_EQ(Shown(), lock->Lit());
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_FALSE(game.IsDone("Lamps"));
}

TEST_F(CeilingLamps, BulbsPutInAfterTheSetUpStartTheGameWhenTheCloseUpOpensNextOrWhenTheHotspotSaysSo) {
    Open(false);
    EXPECT_TRUE(lock->Lit().empty());
    Tap(2);
    EXPECT_TRUE(Shown().empty()) << "without bulbs a tap does nothing";

    // Saved with the close-up already open and no lamp dealt. Closing it and coming back through
    // its opener must be enough to start the game.
    DataMgr::SaveDo(M5CLightLock::kBulbsKey);
    lock->Btn_Close();
    game.Wait(1s);
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    ASSERT_EQ(lock->Lit().size(), 1u) << "the game was soft-locked until the chapter was entered again";
    EXPECT_EQ(Shown(), lock->Lit());
    // `BeginLight` is the other way to start, so it has to leave an order that is already dealt as
    // it stands.
    lock->BeginLight();
    EXPECT_EQ(lock->Lit().size(), 1u) << "a game under way is not dealt again";
    Tap(lock->Lit().back());
    EXPECT_EQ(lock->Lit().size(), 2u);
}

TEST_F(CeilingLamps, ASkipWhileTheLampsComeBackOnLeavesThemAllLitAndGlowing) {
    Open(true);
    Tap(lock->Lit().back(), 0.7s);  // they are dark between the taps
    UIRoot::Instance().Btn_Skip();
    // Long enough for any step left over from the interrupted tap to run, so a late one that
    // darkened a lamp would be seen.
    game.Wait(3s);
    EXPECT_TRUE(game.IsDone("Lamps"));
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Shown("upLight").size(), 5u);
    EXPECT_FALSE(game.IsInputBlocked());
}

}  // namespace
}  // namespace Hollowmere
