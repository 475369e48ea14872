// The fanlight over the door: a disc turned by dragging until each lamp in turn is let go on its hidden angle.

#include "engine/assets/sprite.h"
#include "game/chapters/ch6/fanlight.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Plays the disc lock in a small scene with three lamps, a second row of three under Room, and a
// tolerance of 12 degrees. The hidden angles are read from the lock at run time, so the tests work
// from whatever Targets returns. LetGoAt makes one whole drag through the lock's own handlers, and
// Lit reads the result from the lamps' sprites. One test goes through the pointer instead, to show
// that a real drag reaches the lock.
class FanlightBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        OpenLock(R"({"name": "Lock", "size": [600, 500], "ComponentSkip": {}, "ComponentReset": {},
            "M6DFDoorHeadLock": { "m_OpreationName": "C6FanlightLock", "m_moveTrans": "Disc", "m_LightImages": "Lamp*",
                "m_MainLightImages": "Room/Lamp*", "m_LightSprite": ["marks/a", "marks/b"], "m_Excursion": 12 },
            "children": [
              { "name": "Disc", "size": 300, "Image": {}, "children": [
                { "name": "Area", "size": 300, "Image": {}, "M6DFDoorHeadCircleItem": { "m_Lock": "Lock" } } ] },
              { "name": "Lamp", "size": 30, "pos": [-100, 200], "Image": {}, "grid": { "count": 3, "step": [100, 0] } },
              { "name": "Room", "size": 10, "children": [ { "name": "Lamp", "size": 5, "Image": {}, "grid": { "count": 3 } } ] } ] })");
        lock = game.Get<M6DFDoorHeadLock>("Lock");
    }
    /// Turns the disc to `angle` within one drag, and lets go.
    void LetGoAt(float angle) {
        // CircleRotate takes a change of angle, so the present rotation is subtracted: from 61 to
        // 170 it is given 109. The wait comes before OnEndDrag so that the lock has frames in
        // which to notice the new angle before the release.
        lock->OnBeginDrag();
        lock->CircleRotate(angle - game.Find("Lock/Disc")->Rotation());
        game.Wait(0.2s);
        lock->OnEndDrag();
    }
    // Gives 1 for a lamp showing marks/a, the first of the two m_LightSprite entries, and 0
    // otherwise. The argument is a path prefix, so the same check reads the Room lamps.
    std::vector<int> Lit(const char* lamps = "Lock/Lamp") const {
        std::vector<int> lit;
        for (int lamp = 0; lamp < 3; ++lamp)
            lit.push_back(game.Get<Image>(fmt::format("{}{}", lamps, lamp))->GetSprite()->name == "marks/a");
        return lit;
    }

    M6DFDoorHeadLock* lock = nullptr;
};

TEST_F(FanlightBench, EachLampLetGoOnItsAngleStaysLitAndTheThirdOpensIt) {
    const std::vector<int> targets = lock->Targets();
    for (int lamp = 0; lamp < 3; ++lamp) {
        // Each target lies in its own third of the circle: 0 to 119, 120 to 239, 240 to 359.
        EXPECT_GE(targets[lamp], 120 * lamp);
        EXPECT_LT(targets[lamp], 120 * lamp + 120);
    }
    EXPECT_EQ(Lit(), (std::vector<int>{0, 0, 0}));
    // Eleven degrees past the target is still within the 12 allowed; the second lamp is tried
    // eleven short, so both sides of the range are covered.
    LetGoAt(static_cast<float>(targets[0]) + 11);
    EXPECT_EQ(lock->LightsFixed(), 1);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 0, 0}));
    LetGoAt(static_cast<float>(targets[1]) - 11);
    LetGoAt(static_cast<float>(targets[2]));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Lit("Lock/Room/Lamp"), (std::vector<int>{1, 1, 1}));
    // Solved, a drag turns the disc but changes no lamp, and opens nothing again.
    LetGoAt(0);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 1, 1}));
}

TEST_F(FanlightBench, LettingGoOffTheAngleDarkensOnlyTheLampInTurnAndAResetKeepsTheAngles) {
    const std::vector<int> targets = lock->Targets();
    LetGoAt(static_cast<float>(targets[0]));
    lock->OnBeginDrag();
    lock->CircleRotate(static_cast<float>(targets[1]) - game.Find("Lock/Disc")->Rotation());
    game.Wait(0.2s);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 1, 0})) << "the lamp lights while the disc is on its angle";
    // One degree beyond the tolerance, in the same drag: lamp 1 goes dark again and the release
    // fixes nothing.
    lock->CircleRotate(13);
    game.Wait(0.2s);
    lock->OnEndDrag();
    EXPECT_EQ(Lit(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(lock->LightsFixed(), 1);

    // The reset turns the disc back to 0 but draws no new angles, and the lamp already fixed stays
    // lit.
    lock->LockReset();
    EXPECT_EQ(game.Find("Lock/Disc")->Rotation(), 0.f);
    EXPECT_EQ(lock->Targets(), targets);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 0, 0}));
}

TEST_F(FanlightBench, ADragOnTheDiscTurnsIt) {
    // Grabs the disc 100 from its centre and pulls 60 sideways, a sweep of about 31 degrees that
    // stays inside the 150 radius.
    game.DragBy(game.Find("Lock/Disc/Area")->CanvasPosition() + Engine::Vec2(0, 100), {60, 0});
    game.Wait(0.3s);
    EXPECT_NE(game.Find("Lock/Disc")->Rotation(), 0.f);
    // The drag may happen to end on the first lamp's angle, so the expected count follows
    // IsLightRight.
    EXPECT_EQ(lock->LightsFixed(), lock->IsLightRight() ? 1 : 0);
}

}  // namespace
}  // namespace Hollowmere
