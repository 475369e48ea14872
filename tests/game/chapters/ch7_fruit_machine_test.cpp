// The pub's fruit machine: five pushes of the joystick, shown by the arrows on its glass.

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "game/chapters/ch7/fruit_machine.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/ch7_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;

// Plays the fruit machine's joystick lock by calling Move with a direction: 0 up, 1 down, 2 left,
// 3 right. Push waits for one move to finish, Enter strings pushes together, and the tests read
// the result from Entered, the lamps' colours and the count of openings. The code is taken from
// m_Key at run time, so no test depends on a particular sequence.
constexpr char kMachine[] = R"({"name": "Lock", "size": [600, 400], "ComponentSkip": {}, "ComponentReset": {},
    "M7KTPasswordLock": {"m_OpreationName": "C7FruitMachineLock", "m_ArrowImage": "Arrow*", "m_TextImage": "Lamp*",
                         "m_RockerImage": "Stick*"},
    "children": [
      {"name": "Arrow", "size": 20, "Image": {}, "grid": {"count": 20, "columns": 4, "step": [25, 25]}},
      {"name": "Lamp", "size": 20, "pos": [0, 150], "Image": {}, "grid": {"count": 5, "step": [30, 0]}},
      {"name": "Stick", "size": 60, "pos": [200, 0], "Image": {}, "grid": {"count": 5, "step": [0, 0]}},
      {"name": "Handle", "size": 80, "pos": [200, 0], "Image": {}, "M7KTRockerItem": {"m_M7KTPasswordLock": "Lock"}}]})";

class FruitMachine : public Testing::Chapter7Bench {
protected:
    void SetUp() override {
        OpenLock(kMachine);
        machine = game.Get<M7KTPasswordLock>("Lock");
    }
    void Push(int way) {
        // A push takes time: 0.1 s after Move it is still under way, as the skip test relies on,
        // so 0.4 s is allowed before the next.
        machine->Move(way);
        game.Wait(0.4s);
    }
    void Enter(const std::vector<int>& ways) {
        for (const int way : ways) Push(way);
    }
    bool IsLit(int lamp) const { return game.Get<Image>(fmt::format("Lock/Lamp{}", lamp))->GetColor() == kWhite; }

    M7KTPasswordLock* machine = nullptr;
};

TEST(FruitMachineStick, ADragPushesUpOrDownBeforeLeftOrRightAndNotUnderFiveUnits) {
    struct Case {
        Vec2 delta;
        std::optional<int> way;
    };
    // Five units exactly is enough, and the vertical is tried first: (6, 7) goes up though 6 would
    // do for right, while (5, -4) goes right because 4 is too short for down.
    for (const auto& [delta, way] : std::vector<Case>{
             {{6, 7}, 0}, {{0, -5}, 1}, {{-5, 1}, 2}, {{5, -4}, 3}, {{4, 4}, std::nullopt}, {{-4, -4}, std::nullopt}}) {
        EXPECT_EQ(M7KTPasswordLock::WayOf(delta), way) << delta.x << ", " << delta.y;
    }
}

TEST_F(FruitMachine, ItsCodeIsShownOnTheGlassAndItsLastThreePushesAreSideways) {
    const std::vector<int> key = machine->m_Key;
    ASSERT_EQ(key.size(), 5u);
    for (int position = 0; position < 5; ++position) {
        EXPECT_TRUE(position < 2 || key[position] == 2 || key[position] == 3) << position;
        for (int way = 0; way < 4; ++way) {
            // The arrows form one row of four per position, so way 2 at position 3 is Arrow14.
            // Only the arrow of the right way may be active in each row.
            EXPECT_EQ(game.Find(fmt::format("Lock/Arrow{}", 4 * position + way))->IsActive(), way == key[position])
                << position << " " << way;
        }
    }
}

TEST_F(FruitMachine, AWrongFifthPushBlinksAndClearsAllFiveAndTheRightFiveOpenItOnce) {
    std::vector<int> wrong = machine->m_Key;
    // Swapping 2 and 3 keeps the last push sideways but wrong, so the first four still match the
    // key.
    wrong.back() = wrong.back() == 2 ? 3 : 2;
    Enter({wrong.begin(), wrong.end() - 1});
    EXPECT_TRUE(IsLit(3));
    Push(wrong.back());
    EXPECT_TRUE(machine->IsMoving()) << "no push counts while the lamps blink";
    game.Wait(1.2s);
    // An entry of -1 means that no push is held at that position.
    EXPECT_EQ(machine->Entered(), std::vector<int>(5, -1));
    for (int lamp = 0; lamp < 5; ++lamp) EXPECT_FALSE(IsLit(lamp)) << lamp;
    EXPECT_FALSE(game.IsDone("C7FruitMachineLock"));

    Enter(machine->m_Key);
    EXPECT_TRUE(game.IsDone("C7FruitMachineLock"));
    EXPECT_EQ(openings, 1);
    // Copied before FlickerActionOver clears the entries. The second Enter must then leave all
    // five at -1, while the copy still equals the key.
    const std::vector<int> entered = machine->Entered();
    machine->FlickerActionOver();
    Enter(machine->m_Key);
    EXPECT_EQ(openings, 1) << "the solved machine takes no more pushes";
    EXPECT_EQ(machine->Entered(), std::vector<int>(5, -1));
    EXPECT_EQ(entered, machine->m_Key);
}

TEST_F(FruitMachine, ASkipDuringTheLastPushOpensItOnceAndBlinksNothing) {
    Enter({machine->m_Key.begin(), machine->m_Key.end() - 1});
    // Uses Move rather than Push, so that the skip comes 0.1 s into the fifth push, before it is
    // entered.
    machine->Move(machine->m_Key.back());
    game.Wait(0.1s);
    UIRoot::Instance().Btn_Skip();
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C7FruitMachineLock"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Count(machine->Entered()), 5);
    EXPECT_EQ(machine->Entered()[4], -1) << "the push under way when the lock was skipped counts for nothing";
}

}  // namespace
}  // namespace Hollowmere
