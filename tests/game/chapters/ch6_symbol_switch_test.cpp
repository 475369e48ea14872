// The glass door's switches: each steps round the sampler's four symbols.

#include <fmt/ranges.h>

#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/symbol_switch.h"
#include "tests/game/chapters/ch6_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using namespace Ch6Layouts;

// Builds a lock of four switches whose symbols appear on the switch, beside it and under Main,
// then steps them by taps. Key and start come from the layout's constants, and the fixture reads
// the result back as states, sprite names and text alpha. One test takes a switch all the way
// round and resets it; the other taps each switch to its key and checks that the solved lock
// ignores clicks and resets.
std::string GlassDoorScene() {
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C6SFSwitchLock": {{"m_OpreationName": "C6GlassDoorLock", "m_Triggers": "Switch*", "m_spriteTrigger": "Symbol*",
            "m_mainTrigger": "Main/Symbol*", "m_Sprites": ["marks/a", "marks/b", "marks/c", "marks/d"],
            "m_Key": [{}], "m_MyKey": [{}]}},
        "children": [
          {{"name": "Switch", "size": 50, "pos": [-90, -100], "Image": {{}}, "Button": {{}},
            "grid": {{"count": 4, "columns": 4, "step": [60, 0]}}}},
          {{"name": "Symbol", "size": 50, "pos": [-90, 0], "sprite": "marks/a", "Image": {{"touch": false}},
            "grid": {{"count": 4, "columns": 4, "step": [60, 0]}},
            "children": [{{"name": "Text", "size": 20, "Text": {{"text": "x", "color": "#ffffff00"}}}}]}},
          {{"name": "Main", "pos": [0, 150], "children": [{{"name": "Symbol", "size": 50, "pos": [-90, 0],
            "sprite": "marks/a", "Image": {{}}, "grid": {{"count": 4, "columns": 4, "step": [60, 0]}}}}]}}]}})",
                       fmt::join(kGlassDoorKey, ", "), fmt::join(kGlassDoorStart, ", "));
}

class GlassDoor : public Testing::Chapter6Talk {
protected:
    void SetUp() override {
        Chapter6Talk::SetUp();
        OpenLock(GlassDoorScene());
        lock = game.Get<C6SFSwitchLock>("Lock");
    }

    void Tap(int index) {
        game.Tap(fmt::format("Lock/Switch{}", index));
        game.Wait(0.05s);
    }
    std::string SpriteOf(const std::string& path) const {
        // Only the last part of the name is kept, so "marks/b" gives "b".
        return Engine::Split(game.Get<Image>("Lock/" + path)->GetSprite()->name, '/').back();
    }
    float TextAlpha(int index) const { return game.Get<Text>(fmt::format("Lock/Symbol{}/Text", index))->Alpha(); }

    C6SFSwitchLock* lock = nullptr;
};

TEST_F(GlassDoor, ASwitchStepsRoundItsSymbolsOnEveryCopyWithItsTextSeenOnlyPastTheFirst) {
    // Switch 2 starts on the teacup, 0.
    const char* shown[] = {"b", "c", "d", "a", "b"};
    // The text is hidden in state 0 alone: the fourth tap wraps from 3 to 0 and hides it, and the
    // fifth shows it again.
    const bool text[] = {true, true, true, false, true};
    for (int step = 0; step < 5; ++step) {
        Tap(2);
        game.Wait(1.1s);
        EXPECT_EQ(lock->m_MyKey[2], (step + 1) % 4);
        for (const char* copy : {"Switch2", "Symbol2", "Main/Symbol2"}) EXPECT_EQ(SpriteOf(copy), shown[step]) << copy;
        EXPECT_EQ(TextAlpha(2), text[step] ? 1 : 0) << "step " << step;
    }
    lock->LockReset();
    game.Wait(1.1s);
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>(kGlassDoorStart.begin(), kGlassDoorStart.end())));
    EXPECT_EQ(SpriteOf("Symbol2"), "a");
    // Switch 0 goes back to "c", the third symbol, while switch 2 goes back to "a", so the reset
    // restores each switch's own start and not the first symbol for all.
    EXPECT_EQ(SpriteOf("Symbol0"), "c");
    EXPECT_EQ(TextAlpha(2), 0);
    EXPECT_EQ(lock->m_TouchNumber.m_TouchCount, 5) << "the reset leaves the count";
}

TEST_F(GlassDoor, TheSamplersOrderOpensItOnceThenTheSwitchesHoldTheirSymbols) {
    for (int index = 0; index < 4; ++index) {
        // Counts taps round the ring of four: from state 2 to a key of 1 it would pass 3 and 0,
        // making three taps. A switch that starts on its key gets none.
        for (int state = kGlassDoorStart[index]; state != kGlassDoorKey[index]; state = (state + 1) % 4) {
            EXPECT_FALSE(game.IsDone("C6GlassDoorLock"));
            Tap(index);
        }
    }
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6GlassDoorLock"));
    EXPECT_EQ(openings, 1);
    // Both calls come after the solve, so the states must still equal the key, neither stepped on
    // nor put back to the start.
    lock->Btn_TriggerClick(0);
    lock->LockReset();
    EXPECT_EQ(lock->m_MyKey, (std::vector<int>(kGlassDoorKey.begin(), kGlassDoorKey.end())));
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(SpriteOf(fmt::format("Main/Symbol{}", index)), std::string(1, "abcd"[index]));
    EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace Hollowmere
