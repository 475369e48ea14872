// The church's west door: four dials turned as the heads over the door are turned.

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/door_dials.h"
#include "game/chapters/ch7/layouts.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;

// The raw string goes through fmt::format, so each literal brace of the scene is doubled and the
// single `{}` are filled in argument order: key size, obey flag, start positions, then the dial
// count once for each of the three grids.
std::string ChurchDoorScene(bool obey) {
    return fmt::format(R"({{"name": "Lock", "size": [600, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C7CDoorRotateLock": {{"m_OpreationName": "C7ChurchDoorLock", "m_Triggers": "Dial*", "m_moveTrans": "Dial*",
            "m_MainMoveTrans": "Main/Dial*", "m_ShowTipTans": "Head*", "m_MaxKey": {}, "m_IsObey": {},
            "m_Key": [0, 0, 0, 1], "m_initKey": [{}]}},
        "children": [
          {{"name": "Dial", "size": 60, "pos": [-150, 0], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "columns": 4, "step": [100, 0]}}}},
          {{"name": "Head", "size": 40, "pos": [-150, 120], "rot": 10, "Image": {{"touch": false}},
            "grid": {{"count": {}, "columns": 4, "step": [100, 0]}}}},
          {{"name": "Main", "pos": [0, -150], "children": [{{"name": "Dial", "size": 30, "pos": [-150, 0],
            "Image": {{}}, "grid": {{"count": {}, "columns": 4, "step": [100, 0]}}}}]}}]}})",
                       kChurchDoorPositions, obey, fmt::join(kChurchDoorStart, ", "), kChurchDoorDials,
                       kChurchDoorDials, kChurchDoorDials);
}

class ChurchDoor : public Testing::Chapter7Talk {
protected:
    void Open(bool obey) {
        OpenLock(ChurchDoorScene(obey));
        lock = game.Get<C7CDoorRotateLock>("Lock");
    }
    // The wait outlasts one turn, so a following tap or angle check meets a dial at rest.
    void Turn(int dial) {
        game.Tap(fmt::format("Lock/Dial{}", dial));
        game.Wait(0.2s);
    }
    float Angle(const std::string& path) const { return game.Find("Lock/" + path)->Rotation(); }

    C7CDoorRotateLock* lock = nullptr;
};

TEST_F(ChurchDoor, TheHeadsShowADrawnOrderAndTurningEachDialToItsHeadOpensItOnce) {
    Open(true);
    // Sorted as a copy, so the lock's own key keeps its order. The scene's key of 0, 0, 0, 1 is no
    // permutation, so passing here means that the lock drew its own.
    std::vector<int> order = lock->m_Key;
    std::ranges::sort(order);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    for (int dial = 0; dial < kChurchDoorDials; ++dial)
        EXPECT_NEAR(Angle(fmt::format("Head{}", dial)), 10 - 45 * lock->m_Key[dial], 0.01f) << dial;

    // A dial starts upright and needs as many taps as its key says, so a dial with key 0 gets
    // none. Any drawn order takes 0 + 1 + 2 + 3 = 6 taps, and the check before each tap proves
    // that none but the last opens the door.
    const std::vector<int> key = lock->m_Key;
    for (int dial = 0; dial < kChurchDoorDials; ++dial) {
        for (int step = 0; step < key[dial]; ++step) {
            EXPECT_FALSE(game.IsDone("C7ChurchDoorLock"));
            Turn(dial);
        }
        // The large dial and its small copy under Main must agree: a key of 3 leaves both at -135
        // degrees.
        for (const std::string copy : {"Dial", "Main/Dial"})
            EXPECT_NEAR(Angle(fmt::format("{}{}", copy, dial)), -45 * key[dial], 0.01f) << copy << dial;
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7ChurchDoorLock"));
    EXPECT_EQ(openings, 1);
    // Calls the handler directly, so it is the lock itself that must refuse the turn.
    lock->Btn_TriggerClick(0);
    game.Wait(0.2s);
    EXPECT_EQ(lock->m_MyKey, key) << "solved, it takes no turn";
}

TEST_F(ChurchDoor, ADialTurnsTheHeadsWayWhicheverWayTheSceneSaysAndAResetMidTurnSetsItBack) {
    Open(false);
    for (int dial = 0; dial < kChurchDoorDials; ++dial)
        EXPECT_NEAR(Angle(fmt::format("Head{}", dial)), 10 - 45 * lock->m_Key[dial], 0.01f) << dial;
    game.Tap("Lock/Dial0");
    game.Wait(0.2s);
    EXPECT_NEAR(Angle("Dial0"), -45, 0.01f);
    // The second turn is cut off after 0.03 s by the reset. The wait after it is long enough for a
    // whole turn, so a tween left running would show up in the angles below.
    game.Tap("Lock/Dial0");
    game.Wait(0.03s);
    lock->LockReset();
    game.Wait(0.2s);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>(kChurchDoorStart.begin(), kChurchDoorStart.end())));
    EXPECT_NEAR(Angle("Dial0"), 0, 0.01f);
    EXPECT_NEAR(Angle("Main/Dial0"), 0, 0.01f);
}

}  // namespace
}  // namespace Hollowmere
