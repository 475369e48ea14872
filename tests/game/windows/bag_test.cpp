/*
 * Plays the item bag through its window: items are put in, tapped, joined, split and opened, and
 * the tests check the list, the selection and the messages that result. The fixture's Open builds
 * a room with a key to pick up and then fills the bag, and Choose taps a slot and lets the window
 * settle. Everything runs on simulated time, so the waits decide whether a check falls during an
 * animation or after it.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/data/language_manager.h"
#include "game/windows/bag/window_bag.h"
#include "tests/support/game_harness.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using testing::ElementsAre;

class Bag : public testing::Test {
protected:
    // The close-up's template has to be registered before an item can open it, and the bag is
    // fetched only once the fixture stands. Repeated names are kept, each in its own slot, so six
    // of one item fill six slots.
    void Open(std::initializer_list<const char*> items) {
        game.SetTemplate("Shed_Tin",
                         R"({"name": "Shed_Tin", "size": 300, "BagPopBase": {"m_Operations": "Oil"}, "children": [
            {"use": "common/pickup", "name": "Oil", "size": 80, "with": {"item": "Shed_Oil"}}]})");
        game.OpenFixture(R"({"MissionBase": {}, "children": [{"name": "Shed", "MPanelBase": {}, "children": [
            {"use": "common/pickup", "name": "Key", "size": 80, "with": {"item": "Shed_Key"}}]}]})");
        bag = Window_Bag::GetWindow();
        for (const char* item : items) bag->GetItemId(item, false);
        game.Wait(0.5s);
    }
    // The item must be in the bag, as the result of the lookup is used unchecked.
    void Choose(const char* item) {
        game.Tap(bag->GetItemByName(item)->m_Trigger);
        game.Wait(0.8s);
    }

    GameHarness game;
    Window_Bag* bag = nullptr;
};

TEST_F(Bag, ASeventhItemFliesInAndScrollsIntoViewAndLeavesNoGhost) {
    Open({"Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil"});
    game.Tap("Key");
    game.Wait(0.2s);
    const BagItem* slot = bag->GetItemByName("Shed_Key");
    // The slot exists as soon as the item is taken, but its icon stays off while the item is in
    // flight.
    EXPECT_FALSE(slot->m_Icon->IsEnabled());
    game.Wait(0.5s);
    Choose("Shed_Key");
    EXPECT_TRUE(slot->m_Icon->IsEnabled() && bag->IsSelect("Shed_Key"));
    // A second tap on the selected item lets go of it.
    Choose("Shed_Key");
    EXPECT_FALSE(bag->IsSelectItem());

    // The item is deleted 0.2 s into its flight, and the wait outlasts the landing, which must not
    // switch the icon back on. The slot is read after its deletion, so the test relies on slots
    // being hidden rather than destroyed.
    slot = bag->GetItem("Shed_Spade");
    game.Wait(0.2s);
    bag->DeleteItem("Shed_Spade");
    game.Wait(0.5s);
    EXPECT_FALSE(slot->m_Icon->IsEnabled() || slot->GetNode()->IsActive());
}

TEST_F(Bag, TheMarksOfAListLongerThanTheBagScrollItWhenTapped) {
    // Fourteen slots: two taps take the list from its top to its bottom, and two back.
    Open({"Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil",
          "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil", "Shed_Oil"});
    ScrollView* list = game.Find("Window_Bag/List")->Get<ScrollView>();
    // Position 1 is the top of the list, which is why the last check expects 1 again.
    list->SetVerticalPosition(1);
    game.Wait(0.2s);
    ASSERT_TRUE(game.IsShown("MoreBelow"));
    EXPECT_FALSE(game.IsShown("MoreAbove"));
    game.Tap("MoreBelow");
    game.Wait(0.2s);
    EXPECT_TRUE(game.IsShown("MoreAbove"));
    game.Tap("MoreBelow");
    game.Wait(0.2s);
    EXPECT_FALSE(game.IsShown("MoreBelow"));
    game.Tap("MoreAbove");
    game.Tap("MoreAbove");
    game.Wait(0.2s);
    EXPECT_FALSE(game.IsShown("MoreAbove"));
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 0.01);
}

TEST_F(Bag, TheCompoundPanelJoinsOnlyTheRightParts) {
    Open({"Shed_Blade", "Shed_Oil", "Shed_Shaft"});
    const auto expectMessage = [&](const char* id) {
        EXPECT_EQ(game.TextOf("MessageText"), LanguageManager::GetText(id));
    };
    Choose("Shed_Blade");
    game.Tap("Combine");
    expectMessage("585");
    Choose("Shed_Oil");
    game.Tap("Combine");
    expectMessage("586");
    // Both places are already filled, so a third part is turned down with a message of its own.
    Choose("Shed_Shaft");
    expectMessage("584");

    // The oil sits in the upper place and the blade stays in the other, so only the shaft has to
    // be added.
    game.Tap("UpperPart/deleteButton");
    Choose("Shed_Shaft");
    game.Tap("Combine");
    game.TapWhenReady("ResultClose");
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Oil", "Shed_Spade"));
    EXPECT_TRUE(game.IsDone("Combine_Shed_Spade") && game.CanTap("Key"));
}

TEST_F(Bag, ACompoundWithAnUnknownResultCostsNothing) {
    Open({"Shed_Dud", "Shed_Shaft"});
    Choose("Shed_Dud");
    Choose("Shed_Shaft");
    game.Tap("Combine");
    game.Wait(2s);
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Dud", "Shed_Shaft"));
    // The missing result is logged once, and neither part is spent.
    EXPECT_EQ(game.Errors().size(), 1u);
    EXPECT_FALSE(game.IsInputBlocked());
}

TEST_F(Bag, ARecipeTakesAnItemApart) {
    Open({"Shed_Key", "Shed_Bundle"});
    bag->m_SplitInfos.push_back({.m_Part1Name = "Shed_Bundle", .m_CombiName = {"Shed_Oil", "Shed_Shaft"}});
    Choose("Shed_Key");
    Choose("Shed_Bundle");
    game.Tap("BigIcon");
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Key", "Shed_Oil", "Shed_Shaft"));
    EXPECT_TRUE(bag->IsSelect("Shed_Oil"));
}

TEST_F(Bag, AnItemsCloseUpUsesItUpOnceEmptied) {
    Open({"Shed_Tin"});
    Choose("Shed_Tin");
    // Closed with the oil still inside, the tin stays in the bag and is only deselected; the next
    // Choose depends on that.
    game.Tap("PopClose");
    game.Wait(1s);
    EXPECT_FALSE(bag->IsSelectItem());

    Choose("Shed_Tin");
    game.Tap("Oil");
    game.TapWhenReady("PopClose");
    EXPECT_THAT(game.BagItems(), ElementsAre("Shed_Oil"));
}

}  // namespace
}  // namespace Hollowmere
