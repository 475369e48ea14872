// The bedroom's wall safe: a dial turned by holding one of two buttons and read when it is let go.

#include <fmt/ranges.h>

#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/wall_safe.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

class WallSafeBench : public Testing::Chapter6Bench {
protected:
    void SetUp() override {
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [500, 400], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6MBSafeBoxLock": {{ "m_OpreationName": "C6WallSafeLock", "m_PointerTrans": "Dial",
                "m_Key": [{}], "m_ContraryKey": [{}] }},
            "children": [ {{ "name": "Dial", "size": 120, "Image": {{}} }} ] }})",
                             fmt::join(Layouts::kWallSafeMarks, ", "), fmt::join(Layouts::kWallSafeButtons, ", ")));
        lock = game.Get<C6MBSafeBoxLock>("Lock");
    }
    /// Holds the button until the dial has gone `eighths` of a turn, lets go and waits for the dial to rest.
    void Enter(int button, int mark) {
        const int eighths = button == 0 ? (C6MBSafeBoxLock::kMarks - mark) % C6MBSafeBoxLock::kMarks : mark;
        lock->OnClickDown(button);
        game.WaitUntil([&] { return lock->Position() == mark; }, 3s, "the dial to reach the mark");
        if (eighths > 0) game.Wait(0.05s);  // well inside the mark, not on its edge
        lock->OnClickUp(1 - button);
        game.WaitUntil([this] { return !lock->IsTurning(); }, 3s, "the dial to come back");
    }

    C6MBSafeBoxLock* lock = nullptr;
};

TEST_F(WallSafeBench, TheCodeOpensItOnceTheDialIsBackAtRest) {
    Enter(0, 6);
    Enter(1, 3);
    EXPECT_EQ(lock->StepsEntered(), 2);
    lock->OnClickDown(0);
    game.WaitUntil([&] { return lock->Position() == 1; }, 3s, "the dial to reach the mark");
    game.Wait(0.05s);
    lock->OnClickUp(0);
    game.Wait(0.2s);
    EXPECT_EQ(openings, 0) << "not before the dial rests";
    game.WaitUntil([this] { return !lock->IsTurning(); }, 3s, "the dial to come back");
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lock->Position(), 0);
    // Solved, its buttons turn nothing.
    lock->OnClickDown(1);
    game.Wait(0.5s);
    EXPECT_FALSE(lock->IsTurning());
    EXPECT_EQ(game.Find("Lock/Dial")->Rotation(), 0.f);
    EXPECT_EQ(openings, 1);
}

TEST_F(WallSafeBench, AWrongStepStartsTheCodeAgainAndAnAtOnceReleaseReadsTheRest) {
    Enter(0, 6);
    Enter(0, 3);  // the wrong button's turn, on the right mark
    EXPECT_EQ(lock->StepsEntered(), 0);
    Enter(0, 6);
    lock->OnClickDown(1);
    lock->OnClickUp(1);
    game.WaitUntil([this] { return !lock->IsTurning(); }, 3s, "the dial to come back");
    EXPECT_EQ(lock->StepsEntered(), 0) << "mark 0 is not step two's 3";
    // Held for the whole turn, the dial reads its rest and spins the turn back.
    lock->OnClickDown(0);
    game.Wait(2.2s);
    EXPECT_EQ(lock->Position(), 0);
    lock->OnClickUp(0);
    game.Wait(1s);
    EXPECT_TRUE(lock->IsTurning());
    game.WaitUntil([this] { return !lock->IsTurning(); }, 3s, "the dial to come back");
    EXPECT_NEAR(game.Find("Lock/Dial")->Rotation(), 0.f, 0.01f);
}

TEST_F(WallSafeBench, ASkipWhileAButtonIsHeldLetsTheDialComeBack) {
    lock->OnClickDown(1);
    game.Wait(0.5s);
    lock->SetIsSkip(true);
    lock->LockOpen();
    lock->OnClickUp(1);
    game.WaitUntil([this] { return !lock->IsTurning(); }, 3s, "the dial to come back");
    EXPECT_NEAR(game.Find("Lock/Dial")->Rotation(), 0.f, 0.01f);
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
