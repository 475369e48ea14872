// The secret house's door: inlays that fly into slots and flip tiles, every deal proved solvable, and a reset while an
// inlay flies.

#include <fmt/format.h>

#include "game/chapters/ch4/lock_layouts.h"
#include "game/chapters/ch4/secret_house.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Testing::Chapter4Bench;
using Testing::ExpectProved;

std::string Door() {
    std::string flips;
    // The separator is left out while the string is still empty, so the lists join into valid JSON
    // without a leading comma.
    for (const std::vector<int>& slot : Ch4Layouts::kSecretDoorFlips)
        flips += fmt::format("{}[{}]", flips.empty() ? "" : ", ", fmt::join(slot, ", "));
    // Its braces are single because it goes in as an argument, not as part of the format string.
    // Slots and inlays both take it twice, after their gear.
    constexpr char kLight[] = R"({ "name": "light", "size": 50, "Image": {}, "active": false,
        "FadeAuto": { "m_times": 0.5, "m_PlayOnEnable": false } })";
    // The key is nine zeros, one per tile, so the door opens when all of them are dark. There are
    // fifteen slots for six inlays, so some slots are empty however the tray is used.
    return fmt::format(
        R"({{"name": "Lock", "size": [900, 600], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4SHSecretDoorLock": {{ "m_OpreationName": "DoorLit", "m_Triggers": "Slot*", "m_InlayImage": "Inlay*",
            "m_ChunkImage": "Tile*", "m_meterBoxInfo": [{}], "m_Key": [0, 0, 0, 0, 0, 0, 0, 0, 0],
            "m_InlayParent": "Air" }},
        "children": [
          {{ "name": "Slot", "size": 40, "pos": [-300, 200], "Image": {{}}, "Button": {{}},
             "grid": {{ "count": 15, "step": [42, 0] }}, "children": [
            {{ "name": "gear", "size": 36, "Image": {{}}, "active": false }}, {} ] }},
          {{ "name": "Tile", "size": 60, "pos": [-70, 70], "Image": {{}}, "grid": {{ "count": 9, "step": [70, 0] }},
             "children": [ {{ "name": "bg", "size": 60, "Image": {{}} }} ] }},
          {{ "name": "Inlay", "size": 40, "pos": [-200, -220], "Image": {{}}, "grid": {{ "count": 6, "step": [80, 0] }},
             "children": [ {{ "name": "gear", "size": 36, "Image": {{}} }}, {} ] }},
          {{ "name": "Air", "size": [900, 600] }} ] }})",
        flips, kLight, kLight);
}

class SecretDoor : public Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(Door());
        lock = game.Get<C4SHSecretDoorLock>("Lock");
    }
    // The slot must be empty and no inlay chosen beforehand: choosing the same inlay twice puts it
    // back, and tapping a filled slot takes its inlay out. The wait lets the flight land before
    // anything is read.
    void PutIn(int inlay, int slot) {
        lock->OnClickInlay(inlay);
        game.Tap(fmt::format("Lock/Slot{}", slot));
        game.Wait(1.2s);
    }
    // Reads what is on the screen, so comparing it with Tiles() checks that the picture follows
    // the state.
    bool IsLit(int tile) const { return game.IsShown(fmt::format("Lock/Tile{}/bg", tile)); }

    C4SHSecretDoorLock* lock = nullptr;
};

TEST_F(SecretDoor, EveryStartTheDealCanDrawIsProvedSolvableWithTheTraysInlays) {
    const auto deals = lock->Deals();
    // Without the count, an empty list of deals would pass the loop below with nothing proved.
    ASSERT_EQ(deals.size(), 1000u);
    for (const auto& [name, board] : deals) ExpectProved(board, name);
}

TEST_F(SecretDoor, AnInlayInAndOutFlipsItsTilesTwiceAndTheRightSlotsDarkenEveryTile) {
    // The start is read from the lock, since it is drawn from many deals; what follows is measured
    // against it.
    const std::vector<int> start = lock->Tiles();
    for (int tile = 0; tile < 9; ++tile) EXPECT_EQ(IsLit(tile), start[tile] == 1) << tile;

    lock->OnClickInlay(2);
    lock->OnClickInlay(2);
    EXPECT_EQ(lock->Chosen(), -1) << "chosen again, it goes back";
    game.Tap("Lock/Slot0");
    game.Wait(1.2s);
    EXPECT_EQ(lock->InlayIn(0), -1) << "an empty slot with nothing chosen";

    PutIn(2, 0);
    EXPECT_EQ(lock->InlayIn(0), 2);
    EXPECT_FALSE(game.IsShown("Lock/Inlay2/gear"));
    std::vector<int> flipped = start;
    // The exclusive or with 1 turns a lit tile dark and a dark one lit, for the tiles listed under
    // slot 0 alone.
    for (int tile : Ch4Layouts::kSecretDoorFlips[0]) flipped[tile] ^= 1;
    EXPECT_EQ(lock->Tiles(), flipped);
    // With nothing chosen, a tap on a filled slot sends the inlay back and flips the same tiles
    // again: 1 goes to 0 and back to 1.
    game.Tap("Lock/Slot0");
    game.Wait(1.2s);
    EXPECT_EQ(lock->InlayIn(0), -1);
    EXPECT_TRUE(game.IsShown("Lock/Inlay2/gear"));
    EXPECT_EQ(lock->Tiles(), start);
    EXPECT_FALSE(game.IsInputBlocked());

    // The slots were emptied above, so the solution starts from the dealt tiles. Flips cancel in
    // pairs and may come in any order, so it is enough to fill the slots one by one, with the
    // inlays taken in turn.
    const auto slots = lock->Board().Solve();
    ASSERT_TRUE(slots);
    int inlay = 0;
    for (int slot : *slots) PutIn(inlay++, slot);
    game.Wait(1s);
    EXPECT_TRUE(game.IsDone("DoorLit"));
    EXPECT_EQ(openings, 1);
    for (int tile = 0; tile < 9; ++tile) EXPECT_FALSE(IsLit(tile)) << tile;
    // Solved, the slots take no more inlays.
    int other = 0;
    while (lock->InlayIn(other) >= 0) ++other;
    lock->OnClickInlay(inlay);
    // Calls the click handler directly, so that it is the lock itself that has to refuse, whether
    // or not the button could still be tapped.
    lock->Btn_TouchTriggerClick(other);
    game.Wait(1.2s);
    EXPECT_EQ(lock->InlayIn(other), -1);
    EXPECT_EQ(lock->Tiles(), std::vector<int>(9, 0));
}

TEST_F(SecretDoor, AResetWhileAnInlayFliesLeavesEverySlotEmptyAndTheStartShown) {
    const std::vector<int> start = lock->Tiles();
    lock->OnClickInlay(1);
    game.Tap("Lock/Slot5");
    // Short enough to catch the inlay in the air; PutIn allows 1.2 seconds for the whole flight.
    game.Wait(0.2s);
    UIRoot::Instance().Btn_Reset();
    // Longer than a flight, so a landing that survived the reset would have happened before the
    // checks.
    game.Wait(2s);
    EXPECT_EQ(lock->InlayIn(5), -1) << "the flight that was under way landed over the reset";
    EXPECT_EQ(lock->Tiles(), start);
    for (int tile = 0; tile < 9; ++tile) EXPECT_EQ(IsLit(tile), start[tile] == 1) << tile;
    EXPECT_TRUE(game.IsShown("Lock/Inlay1/gear"));
    // Air is the parent given for flying inlays, so a child left here would be a flight that was
    // never cleared away.
    EXPECT_EQ(game.Find("Lock/Air")->Children().size(), 0u);
    EXPECT_FALSE(game.IsInputBlocked());
    PutIn(1, 5);
    EXPECT_EQ(lock->InlayIn(5), 1) << "play goes on after it";
}

}  // namespace
}  // namespace Hollowmere
