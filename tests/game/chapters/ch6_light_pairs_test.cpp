// The generator room's lamp panel: a top lamp and its bottom partner lit one after the other stay lit.

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/light_pairs.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Taps lamps on a panel built from the layout's partner table and checks which stay lit, which
// flags are set and how often the lock opens. Lamps 0 to 3 are the top row and 4 to 7 the bottom
// one, so this count is also the offset from one row to the other. The lock holds one flag per
// pair and the index of a lamp still waiting for its partner, -1 when there is none.
constexpr int kPairs = 4;

std::string Panel() {
    // The partner table goes into m_Key as a joined list. Each lamp has a child image that starts
    // fully transparent, and its alpha is what the tests read as lit or dark.
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C6GRngineLightLock": {{"m_OpreationName": "C6LampPanelLock", "m_Triggers": "Lamp*", "m_Key": [{}],
            "m_MyKey": [0, 0, 0, 0]}},
        "children": [{{"name": "Lamp", "size": 50, "pos": [-120, 60], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 8, "columns": 4, "step": [80, -120]}},
            "children": [{{"name": "light", "size": 50, "Image": {{"color": "#ffffff00", "touch": false}}}}]}}]}})",
                       fmt::join(kLampPartners, ", "));
}

class LampPanel : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(Panel());
        lock = game.Get<C6GRngineLightLock>("Lock");
        // Drops what the setup recorded. Reading the record also empties it, which the check of a
        // single tap's calls further down relies on.
        stage->Asked();
    }
    void Tap(int lamp) {
        game.Tap(fmt::format("Lock/Lamp{}", lamp));
        game.Wait(0.6s);
    }
    // With a partner entry of 2, for example, the lamp is 4 + 2 = 6.
    int Bottom(int top) const { return kPairs + kLampPartners[top]; }
    // The tests compare this exactly with 0 or 1, so read it only once the lamp has finished
    // changing.
    float Lit(int lamp) const { return game.Get<Image>(fmt::format("Lock/Lamp{}/light", lamp))->Alpha(); }

    C6GRngineLightLock* lock = nullptr;
};

TEST_F(LampPanel, PairsLitInEitherOrderStayLitAndAWrongPartnerPutsEveryLampOut) {
    Tap(0);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_FALSE(game.CanTap("Lock/Lamp0"));
    Tap(Bottom(0));
    // Bottom first, then its top partner.
    Tap(Bottom(1));
    // A bottom lamp alone sets no flag. The flag comes with the top lamp, as lamp 0 showed by
    // setting its own before its partner was lit.
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 0, 0, 0}));
    Tap(1);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(lock->ChooseIndex(), -1);
    for (const int lamp : {0, 1, Bottom(0), Bottom(1)}) EXPECT_EQ(Lit(lamp), 1) << "lamp " << lamp;

    // The reset button only clears the count: the pairs stay.
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 1, 0, 0}));

    // Two of one row count as a wrong pair.
    Tap(2);
    stage->Asked();
    Tap(3);
    game.Wait(1.5s);
    EXPECT_EQ(stage->Asked(), (std::vector<std::string>{"sound TouchButton", "touch off", "touch off", "sound Error",
                                                        "touch on", "touch on"}))
        << "touch held off while the lamp lights and it flickers";
    // The two finished pairs are lost as well, not just the lamps of the wrong pair.
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(lock->ChooseIndex(), -1);
    for (int lamp = 0; lamp < 2 * kPairs; ++lamp) {
        EXPECT_EQ(Lit(lamp), 0) << "lamp " << lamp;
        EXPECT_TRUE(game.CanTap(fmt::format("Lock/Lamp{}", lamp))) << "lamp " << lamp;
    }
}

TEST_F(LampPanel, TheLastPairOpensItOnceWhateverTheOrderBefore) {
    for (const int top : {3, 1, 0}) {
        Tap(Bottom(top));
        Tap(top);
    }
    Tap(2);
    // Lamp 2 has set the last flag, yet the lock must wait until its partner is lit too.
    EXPECT_FALSE(game.IsDone("C6LampPanelLock"));
    Tap(Bottom(2));
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6LampPanelLock"));
    EXPECT_EQ(openings, 1);
    // Calls the click handler directly, because a lit lamp cannot be tapped.
    lock->Btn_TriggerClick(0);
    lock->Btn_TriggerClick(Bottom(1));
    game.Wait(1.5s);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(openings, 1);
}

TEST_F(LampPanel, ASkipWhileALampLightsLeavesEveryLampLit) {
    Tap(0);
    // Taps without the helper, whose 0.6s wait would let the lamp finish lighting before the skip.
    game.Tap("Lock/Lamp5");
    game.Wait(0.1s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    game.Wait(2s);
    EXPECT_EQ(openings, 1);
    for (int lamp = 0; lamp < 2 * kPairs; ++lamp) EXPECT_EQ(Lit(lamp), 1) << "lamp " << lamp;
}

}  // namespace
}  // namespace Hollowmere
