// The wall safe's dial turns at a steady speed, so that a player who counts the marks in can let go on the right one.

#include "game/chapters/ch6/wall_safe.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

class SafeDialSpeedBench : public Testing::Chapter6Bench {
protected:
    void Open() {
        OpenLock(R"({"name": "Lock", "size": [500, 400],
            "C6MBSafeBoxLock": { "m_OpreationName": "C6WallSafeLock", "m_PointerTrans": "Dial", "m_Key": [6, 3, 1],
                "m_ContraryKey": [0, 1, 0] },
            "children": [ { "name": "Dial", "size": 120, "Image": {} } ] })");
        lock = game.Get<C6MBSafeBoxLock>("Lock");
    }

    C6MBSafeBoxLock* lock = nullptr;
};

TEST_F(SafeDialSpeedBench, EachEighthOfTheTurnTakesTheSameTime) {
    Open();
    // A whole turn takes two seconds, so that at every quarter second the pointer stands square on the next mark,
    // anticlockwise with the left button and clockwise with the right.
    for (const int button : {0, 1}) {
        lock->OnClickDown(button);
        for (int eighth = 1; eighth <= 7; ++eighth) {
            game.Wait(0.25s);
            const int mark = button == 0 ? C6MBSafeBoxLock::kMarks - eighth : eighth;
            EXPECT_EQ(lock->Position(), mark) << "button " << button << ", eighth " << eighth;
        }
        lock->OnClickUp(button);
        game.WaitUntil([this] { return !lock->IsTurning(); }, 3s, "the dial to come back");
    }
}

}  // namespace
}  // namespace Hollowmere
