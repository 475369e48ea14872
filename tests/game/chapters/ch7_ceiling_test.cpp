// The pavilion's ceiling: five switches to be set as the shades painted over them.

#include <set>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/ceiling.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch7Layouts;

// Tests a lock of switches with three states each, to be set as the painted shades show. The lock
// holds the present states in m_MyKey and the wanted ones in m_Key; RandomKey draws new wanted
// states and redraws the shades to match. One test repeats that draw to learn which states each
// switch can be asked for, the other taps out the solution found by the board search. This is the
// height the scene gives the shades, kept apart from the 10 and -10 the lock moves them to, so
// that the three can be told apart.
constexpr float kShadeY = 3;

// The blanks are filled in order: the starting states, the number of switches, the shades' height,
// then the number of shades and of copies under Main. Literal braces are doubled for fmt.
std::string CeilingScene() {
    return fmt::format(R"({{"name": "Lock", "size": [600, 300], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M7PCeilingSwitchLock": {{"m_OpreationName": "C7CeilingLock", "m_Triggers": "Switch*",
            "m_SpriteImage": "Switch*", "m_MainSpriteImage": "Main/Switch*",
            "m_Sprites": ["marks/a", "marks/b", "marks/c"], "m_MyKey": [{}], "m_Key": [1, 1, 1, 1, 1],
            "m_TipsImage": "Shade*", "m_TipsSprite": ["marks/d", "marks/e", "marks/f"]}},
        "children": [
          {{"name": "Switch", "size": 60, "pos": [-200, -60], "Image": {{}}, "Button": {{}},
            "grid": {{"count": {}, "step": [100, 0]}}}},
          {{"name": "Shade", "size": 40, "pos": [-200, {}], "Image": {{"touch": false}},
            "grid": {{"count": {}, "step": [100, 0]}}}},
          {{"name": "Main", "pos": [0, -200], "children": [{{"name": "Switch", "size": 20, "pos": [-100, 0],
            "Image": {{}}, "grid": {{"count": {}, "step": [50, 0]}}}}]}}]}})",
                       fmt::join(kCeilingStart, ", "), kCeilingSwitches, kShadeY, kCeilingSwitches, kCeilingSwitches);
}

class Ceiling : public Testing::Chapter7Bench {
protected:
    void SetUp() override {
        OpenLock(CeilingScene());
        lock = game.Get<M7PCeilingSwitchLock>("Lock");
    }
    const SpriteRef& Sprite(const std::string& path) const { return game.Get<Image>("Lock/" + path)->GetSprite(); }
    /// Every switch, and its copy in the room, shows the picture of its state.
    void ExpectSwitchesAsTheirStates() const {
        for (int at = 0; at < kCeilingSwitches; ++at) {
            // The close-up and the room each have their own row of images, and a tap has to update
            // both.
            for (const std::string copy : {"Switch", "Main/Switch"})
                EXPECT_EQ(Sprite(fmt::format("{}{}", copy, at)), lock->m_Sprites[lock->m_MyKey[at]]) << copy << at;
        }
    }

    M7PCeilingSwitchLock* lock = nullptr;
};

TEST_F(Ceiling, TheMiddleSwitchesAreNeverWantedOffTheEndsMayBeAndEachShadeShowsItsState) {
    std::vector<std::set<int>> drawn(kCeilingSwitches);
    for (int draw = 0; draw < 200; ++draw) {
        // The first round looks at the key as the opening left it, so the shades are checked
        // before any redraw too.
        if (draw > 0) lock->RandomKey();
        for (int at = 0; at < kCeilingSwitches; ++at) {
            const int state = lock->m_Key[at];
            drawn[at].insert(state);
            EXPECT_EQ(Sprite(fmt::format("Shade{}", at)), lock->m_TipsSprite[state]) << at;
            const float y = game.Find(fmt::format("Lock/Shade{}", at))->AnchoredPosition().y;
            // State 0 raises the shade to 10, state 2 lowers it to -10 and state 1 leaves it at 3.
            // A shade moved by one draw must therefore come back when a later one asks for state
            // 1.
            EXPECT_FLOAT_EQ(y, state == 0 ? 10 : state == 2 ? -10 : kShadeY) << at << " wants " << state;
        }
    }
    for (int at = 0; at < kCeilingSwitches; ++at) {
        const bool isEnd = at == 0 || at == kCeilingSwitches - 1;
        // Comparing whole sets checks both sides: no barred state was ever drawn, and every
        // allowed one came up at least once in the 200 draws.
        EXPECT_EQ(drawn[at], (isEnd ? std::set<int>{0, 1, 2} : std::set<int>{1, 2})) << at;
    }
}

TEST_F(Ceiling, SwitchesSetAsTheShadesOpenItOnceAndAResetBeforeThatPutsThemAllOff) {
    ExpectSwitchesAsTheirStates();
    // Two taps take the switch through two changes of state, so the reset below has something to
    // undo.
    game.Tap("Lock/Switch2");
    game.Tap("Lock/Switch2");
    ExpectSwitchesAsTheirStates();
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, std::vector<int>(kCeilingStart.begin(), kCeilingStart.end()));
    ExpectSwitchesAsTheirStates();

    // The search starts from the switches as the reset left them, and its answer lists the
    // switches to tap in order.
    const auto taps = Rules::Solve(lock->Board());
    ASSERT_TRUE(taps);
    for (const int at : *taps) {
        // Checked before each tap, so the lock may open only on the last one.
        EXPECT_EQ(openings, 0);
        game.Tap(fmt::format("Lock/Switch{}", at));
    }
    game.Wait(1.5s);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C7CeilingLock"));
    // Copied before the second reset, which must leave the solved states alone.
    const std::vector<int> solved = lock->m_MyKey;
    EXPECT_EQ(solved, lock->m_Key);
    EXPECT_FALSE(game.Get<Image>("Lock/Switch1")->TakesTouches()) << "solved, it takes no tap";
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, solved) << "nor a reset";
    ExpectSwitchesAsTheirStates();
}

}  // namespace
}  // namespace Hollowmere
