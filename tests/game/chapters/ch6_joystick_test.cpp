// The telescope's joystick: flicks of the knob, entered as digits, until they contain the route's code.

#include <fmt/core.h>

#include "game/chapters/ch6/joystick.h"
#include "game/chapters/ch6/layouts.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;
using Handler = C6PRockerHandler;

// Checks the flick rule by itself, then the whole lock by dragging its knob. The bench builds lock
// and knob from JSON with the layout's code as the key, and its flick helper turns a digit into a
// drag and waits, so the tests can be written in digits. Each bench test opens the lock first,
// because that sets the pointer the checks read through. The knob's place against this rest
// position shows whether a flick was taken or a swing is over.
constexpr Vec2 kRest{0, -50};

class TelescopeBench : public Testing::Chapter6Bench {
protected:
    // The doubled braces are literal ones escaped for fmt::format. The four single pairs take, in
    // order, the operation the lock waits for, its code and the knob's x and y.
    void Open(std::string_view waitsFor = "") {
        OpenLock(fmt::format(R"({{"name": "Lock", "size": [700, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
            "C6PRockerLock": {{ "m_OpreationName": "Telescope", "m_completeLastOpreationNameComplete": "{}",
                "m_RockerImage": "Knob", "m_Key": "{}" }},
            "children": [ {{ "name": "Knob", "size": 80, "pos": [{}, {}], "Image": {{}},
                            "C6PRockerHandler": {{ "m_rocker": "Lock" }} }} ] }})",
                             waitsFor, Layouts::kTelescopeCode, kRest.x, kRest.y));
        lock = game.Get<C6PRockerLock>("Lock");
    }
    /// One flick as a finger makes it, and the swing played out.
    void Flick(int digit, Testing::Seconds wait = 0.7s) {
        // Digits 1 to 4 are up, down, left and right, so digit 3 reads entry 2 and drags by (-40,
        // 0). Another digit would index outside the array.
        constexpr Vec2 kWays[] = {{0, 40}, {0, -40}, {-40, 0}, {40, 0}};
        game.DragBy("Lock/Knob", kWays[digit - 1], 4);
        game.Wait(wait);
    }
    void Flicks(std::string_view digits) {
        for (const char digit : digits) Flick(digit - '0');
    }
    Vec2 Knob() const { return game.Find("Lock/Knob")->AnchoredPosition(); }

    C6PRockerLock* lock = nullptr;
};

// Fractions are cut off before the axes are compared: (-25.9, 25.2) counts as 25 against 25, a
// tie, and goes up because y is positive. In the same way 20.9 counts as 20 and gives -1.
TEST(TelescopeFlick, TheLongerWholeAxisWinsEqualOnesAreVerticalAndTwentyIsNotEnough) {
    const struct {
        Vec2 moved;
        int flick;
    } cases[] = {
        {{21, 0}, Handler::kRight},
        {{-21, 3}, Handler::kLeft},
        {{0, 21}, Handler::kUp},
        {{5, -21}, Handler::kDown},
        {{30, 30}, Handler::kUp},
        {{-25.9f, 25.2f}, Handler::kUp},
        {{20.9f, 3}, -1},
        {{20, 20}, -1},
        {{-20, -1}, -1},
        {{25.5f, 25.9f}, Handler::kUp},
    };
    for (const auto& c : cases) EXPECT_EQ(Handler::FlickOf(c.moved), c.flick) << c.moved.x << ", " << c.moved.y;
}

TEST_F(TelescopeBench, TheRouteFlickedAfterOtherFlicksOpensOnItsLastFlickAndThenTheKnobIsStill) {
    Open();
    Flick(4);
    // The entry is now a stray 4 and three of the code's four digits, so the lock must still be
    // shut.
    Flicks(Layouts::kTelescopeCode.substr(0, 3));
    EXPECT_FALSE(game.IsDone("Telescope"));
    EXPECT_EQ(Knob(), kRest);
    Flick(Layouts::kTelescopeCode.back() - '0');
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("Telescope"));
    EXPECT_EQ(lock->Entered(), "4" + std::string(Layouts::kTelescopeCode));
    EXPECT_EQ(openings, 1);

    // The entry still holds the code: a solved joystick takes no flick, so it cannot open twice.
    game.DragBy("Lock/Knob", {0, 40}, 4);
    // Kept short because a flick that was taken would still be swinging after 0.1s; a knob at rest
    // here shows that it was refused.
    game.Wait(0.1s);
    EXPECT_EQ(Knob(), kRest);
    EXPECT_EQ(lock->Entered().size(), 5u);
    game.Wait(1s);
    EXPECT_EQ(openings, 1);
}

TEST_F(TelescopeBench, AFlickDuringTheSwingIsIgnoredAndAResetMidSwingPutsTheKnobAtRestWithAnEmptyEntry) {
    Open();
    Flick(1, 0.1s);
    EXPECT_TRUE(lock->IsSwinging());
    Flick(2, 0.1s);
    EXPECT_EQ(lock->Entered(), "1");
    UIRoot::Instance().Btn_Reset();
    EXPECT_EQ(Knob(), kRest);
    EXPECT_EQ(lock->Entered(), "");
    // Outlasts the interrupted swing, so anything left of it that still moved the knob would show
    // in the next check.
    game.Wait(1s);
    EXPECT_EQ(Knob(), kRest);
    Flick(3);
    EXPECT_EQ(lock->Entered(), "3") << "the next flick is taken";
    EXPECT_EQ(Knob(), kRest);

    // A drag of 20 or less enters nothing; one finger dragging on flicks again once the knob is back.
    game.DragBy("Lock/Knob", {15, 15}, 4);
    game.Wait(0.7s);
    EXPECT_EQ(lock->Entered(), "3");
    game.Press("Lock/Knob");
    game.MoveBy({0, 40}, 4);
    game.Wait(0.7s);
    game.MoveBy({0, 40}, 4);
    game.Release();
    game.Wait(0.7s);
    EXPECT_EQ(lock->Entered(), "311");
}

TEST_F(TelescopeBench, TheCodeRefusedBeforeItsKeyOpensOnTheNextFlickOnceTheKeyIsDone) {
    Open("Glass");
    Flicks(Layouts::kTelescopeCode);
    game.Wait(1s);
    EXPECT_FALSE(game.IsDone("Telescope"));
    lock->SaveDo("Glass");
    // The entry becomes the code followed by a 2, and still opens the lock: the code may stand
    // anywhere in it, not just at the end.
    Flick(2);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("Telescope"));
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
