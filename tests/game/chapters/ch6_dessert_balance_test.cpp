// The tea trolley's scales: twelve desserts swapped about until all three scales are level.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch6/dessert_balance.h"
#include "game/chapters/ch6/layouts.h"
#include "game/data/data_mgr.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

TEST(DessertScalesRules, EachScaleWeighsItsOwnPansAndAnUnlevelStartOfThePlannedWeightsCanBeLevelled) {
    struct Case {
        std::vector<int> weights;
        std::array<int, 3> states;
    };
    // A single two among ones tips just the scale that holds its place: on place 0, scale 0 reads
    // 0; on place 5, scale 1 reads 1. Scales with equal pans read 2, as all three do with twos on
    // places 6 and 11.
    for (const Case& c :
         {Case{{2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 2, 2}}, Case{{1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1}, {2, 1, 2}},
          Case{{1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2}, {2, 2, 2}},
          Case{{1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1}, {2, 2, 0}}}) {
        const DessertScales scales{c.weights};
        for (int scale = 0; scale < 3; ++scale)
            EXPECT_EQ(scales.State(scale), c.states[scale]) << fmt::format("{} scale {}", c.weights, scale);
        // A number past the last scale reads as level and is not an error.
        EXPECT_EQ(scales.State(3), DessertScales::kLevel);
    }
    // The plan's order with no scale level, which set-up's shuffle must be able to reach, and its way to level.
    const DessertScales start{{1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2}};
    EXPECT_FALSE(start.IsAnyLevel());
    // Play only swaps desserts, so a start that can come up must hold the planned weights, here
    // eight ones and four twos, in some order.
    EXPECT_TRUE(std::ranges::is_permutation(start.weights, kDessertWeights));
    Testing::ExpectProved(start, "the plan's unlevel order");
}

std::string Trolley() {
    // Twelve places 45 apart run from x -250 to 245. A row of three is a row of lamps: those get a
    // colour with no alpha, so they start dark, and take no touch.
    const auto row = [](const char* name, int count, int y, const char* extra) {
        return fmt::format(R"({{"name": "{}", "size": 40, "pos": [-250, {}], "Image": {{{}}}, {}
            "grid": {{"count": {}, "columns": 12, "step": [45, 0]}}}})",
                           name, y, count == 3 ? R"("color": "#ffffff00", "touch": false)" : "", extra, count);
    };
    // Five marks serve twelve desserts, so a picture does not tell which dessert lies there; the
    // tests go by m_MyKey. The places under Main bear the same names as those beside it, so the
    // path has to tell them apart.
    return fmt::format(R"({{"name": "Lock", "size": [700, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M6LRDessertLock": {{"m_OpreationName": "C6DessertTrolleyLock", "m_Triggers": "Place*",
            "m_DessertImage": "Place*", "m_MainDessertImage": "Main/Place*",
            "m_DessertSprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/a", "marks/b",
                "marks/c", "marks/d", "marks/e", "marks/a", "marks/b"],
            "m_WeightKey": [{}], "m_LightImage": "Level*", "m_LeftLight": "Left*", "m_RightLight": "Right*"}},
        "children": [{}, {}, {}, {}, {{"name": "Main", "pos": [0, -200], "children": [{}]}}]}})",
                       fmt::join(kDessertWeights, ", "), row("Place", 12, 0, R"("Button": {},)"),
                       row("Level", 3, 100, ""), row("Left", 3, 150, ""), row("Right", 3, 200, ""),
                       row("Place", 12, 0, ""));
}

class DessertTrolley : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(Trolley());
        lock = game.Get<M6LRDessertLock>("Lock");
        // Set-up shuffles the desserts, so the order of this run is kept for the tests to compare
        // with.
        start = lock->Board();
        order = lock->m_MyKey;
    }
    void Swap(int a, int b) {
        // The handler is called directly, so a place whose picture is inactive can be chosen as
        // well. The wait lets the swap play out before anything is read or the next pair is
        // chosen.
        lock->Btn_TouchTriggerClick(a);
        lock->Btn_TouchTriggerClick(b);
        game.Wait(1.1s);
    }
    float Lamp(const char* kind, int scale) const {
        return game.Get<Image>(fmt::format("Lock/{}{}", kind, scale))->Alpha();
    }
    /// Each scale shows the one lamp of its state.
    void ExpectLampsAgree() const {
        for (int scale = 0; scale < 3; ++scale) {
            // The alphas are compared exactly, so a lamp still fading fails: call this once the
            // change has played out.
            const int state = lock->IsComplete(scale);
            EXPECT_EQ(Lamp("Left", scale), state == DessertScales::kLeftHeavier ? 1 : 0) << "scale " << scale;
            EXPECT_EQ(Lamp("Right", scale), state == DessertScales::kRightHeavier ? 1 : 0) << "scale " << scale;
            EXPECT_EQ(Lamp("Level", scale), state == DessertScales::kLevel ? 1 : 0) << "scale " << scale;
        }
    }
    int PlaceOf(int dessert) const {
        // m_MyKey holds the dessert at each place, so the index found is the place. A dessert that
        // isn't there gives the size of the list, which is no place.
        return static_cast<int>(std::ranges::find(lock->m_MyKey, dessert) - lock->m_MyKey.begin());
    }

    M6LRDessertLock* lock = nullptr;
    DessertScales start;
    std::vector<int> order;
};

TEST_F(DessertTrolley, ItStartsWithNoScaleLevelAndTheMissingDessertWeighsBeforeItIsSeen) {
    EXPECT_FALSE(start.IsAnyLevel());
    EXPECT_TRUE(std::ranges::is_permutation(start.weights, kDessertWeights));
    for (int scale = 0; scale < 3; ++scale) EXPECT_EQ(Lamp("Level", scale), 0) << "no lamp before the switch";

    // Dessert 2 is the one still missing: its picture is off while its neighbour's is on. The
    // modulo below makes place 0 the neighbour of place 11.
    const int missing = PlaceOf(2);
    EXPECT_FALSE(game.Find(fmt::format("Lock/Place{}", missing))->IsActive());
    EXPECT_TRUE(game.Find(fmt::format("Lock/Place{}", (missing + 1) % 12))->IsActive());
    // Its place takes a swap all the same, and the lamps answer it before the light switch was used.
    const int other = missing == 0 ? 1 : 0;
    lock->Btn_TouchTriggerClick(missing);
    EXPECT_EQ(lock->ChooseIndex(), missing);
    lock->Btn_TouchTriggerClick(other);
    game.Wait(1.1s);
    // The dessert and its weight must move together, as m_MyKey and the board are two separate
    // records of one order.
    EXPECT_EQ(lock->m_MyKey[other], 2);
    EXPECT_EQ(lock->Board().weights[other], start.weights[missing]);
    ExpectLampsAgree();
    EXPECT_FALSE(game.Find(fmt::format("Lock/Place{}", other))->IsActive());

    DataMgr::SaveDo("UseQNW_6CF_Dessert");
    lock->UseDessert();
    EXPECT_TRUE(game.Find(fmt::format("Lock/Place{}", other))->IsActive());
    EXPECT_TRUE(game.Find(fmt::format("Lock/Main/Place{}", other))->IsActive());
}

TEST_F(DessertTrolley, TheSwapThatLevelsTheLastScaleOpensItOnceAndAResetKeepsEachDessertsWeight) {
    Swap(3, 3);
    EXPECT_EQ(lock->Board(), start) << "a place swapped with itself";
    Swap(0, 7);
    ExpectLampsAgree();
    lock->LockReset();
    game.Wait(1.1s);
    // The board compares weights and m_MyKey compares desserts. Both are needed, as two desserts
    // of equal weight could trade places and leave the board the same.
    EXPECT_EQ(lock->Board(), start);
    EXPECT_EQ(lock->m_MyKey, order);
    ExpectLampsAgree();

    const auto swaps = Rules::Search(lock->Board());
    ASSERT_TRUE(swaps);
    for (const auto& [a, b] : *swaps) {
        // Checked before each swap, so the lock must stay shut until the last swap of the way
        // found.
        EXPECT_FALSE(game.IsDone("C6DessertTrolleyLock"));
        Swap(a, b);
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6DessertTrolleyLock"));
    EXPECT_EQ(openings, 1);
    ExpectLampsAgree();
    const DessertScales solved = lock->Board();
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(1);
    EXPECT_EQ(lock->Board(), solved) << "solved, it takes no more swaps";
}

TEST_F(DessertTrolley, ASkipLightsEveryLevelLamp) {
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    // No swap was made and the start has no level scale, so these lamps are lit by the skip and
    // not by the weights.
    for (int scale = 0; scale < 3; ++scale) EXPECT_EQ(Lamp("Level", scale), 1);
}

}  // namespace
}  // namespace Hollowmere
