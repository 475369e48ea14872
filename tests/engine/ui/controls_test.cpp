/*
 * Drives buttons, input fields, dropdowns and immediate controls as a player would, with taps,
 * keys and the wheel, and reads back what they show and report. Scenes come from JSON, and nodes
 * are then found by name. The harness also plays the host, so the tests can see its clipboard and
 * whether text entry is on.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "tests/support/harness.h"

namespace Engine {
namespace {

struct Controls : testing::Test {
    // The given fields are pasted into the InputField object, so they must be valid JSON members
    // without a trailing comma. The tap gives the field the keyboard, so typing can follow at
    // once.
    InputField* LoadField(std::string_view fields) {
        game.LoadJson(fmt::format(R"({{"name": "Field", "size": [120, 40], "InputField": {{"placeholder": "Hint", {}}},
            "children": [{{"name": "Hint", "Text": {{}}}}, {{"name": "Typed", "stretch": true, "Text": {{}}}}]}})",
                                  fields));
        game.Tap("Field");
        return game.Get<InputField>("Field");
    }

    Testing::Harness game;
};

TEST_F(Controls, AButtonDarkensWhileHeldAndClicksOnlyWhenInUse) {
    Node* node = game.LoadJson(R"({"size": 100, "Image": {}, "Button": {}, "CanvasGroup": {}})");
    int clicks = 0;
    node->Get<Button>()->onClick.Add([&] { ++clicks; });
    game.Press(node);
    EXPECT_NE(node->Get<Graphic>()->Tint(), kWhite);
    // This leaves the button, which is 100 wide, with the pointer still down. A release out here
    // must not count as a click.
    game.MoveBy({200, 0});
    EXPECT_EQ(node->Get<Graphic>()->Tint(), kWhite);
    game.Release();
    EXPECT_EQ(clicks, 0);
    game.Tap(node);
    EXPECT_EQ(clicks, 1);
    node->Get<CanvasGroup>()->SetInteractable(false);
    game.Tap(node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AFieldEditsByCharactersAndShowsWhatIsBeingComposed) {
    const InputField* field = LoadField(R"("limit": 4)");
    EXPECT_TRUE(game.host.isTextEntryOn);
    RawInput::Compose("ni");
    // While text is being composed, this key belongs to the composition: the field neither deletes
    // nor stores anything yet.
    game.PressKey(Key::Backspace);
    EXPECT_EQ(game.TextOf("Typed"), "ni");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(game.Get<Text>("Hint")->IsEnabled());
    game.Type("你好a");
    game.PressKey(Key::Left);
    game.PressKey(Key::Backspace);
    game.host.clipboard = "1\n234";
    // After the edits the field holds two characters with the caret between them. The line break
    // is dropped from the paste and the limit of 4 leaves room for two more, so only "12" goes in.
    // The limit counts characters, as the first one alone takes three bytes.
    game.PressKey(Key::Paste);
    EXPECT_EQ(field->GetText(), "你12a");
}

TEST_F(Controls, AFieldScrollsToItsCaretAndKeepsAPasswordToItself) {
    LoadField(R"("content": "Digits")");
    // The letter in the middle is refused, which shows below where 6 follows 5 directly.
    game.Type("12345x678901234567890");
    EXPECT_TRUE(game.TextOf("Typed").ends_with("890"));
    EXPECT_LE(game.Get<Text>("Typed")->PreferredWidth(), 120);
    game.PressKey(Key::Home);
    EXPECT_TRUE(game.TextOf("Typed").starts_with("123456"));

    game.Restart();
    LoadField(R"("password": true, "text": "abc")");
    game.PressKey(Key::SelectAll);
    game.PressKey(Key::Copy);
    EXPECT_EQ(game.TextOf("Typed"), "•••");
    EXPECT_EQ(game.host.clipboard, "");
}

TEST_F(Controls, EveryWayOutOfAFieldPutsTheKeyboardAway) {
    // The node is looked up when an action runs, since each round below loads a new scene.
    const Action ways[] = {[&] { game.Back(); }, [&] { game.PressKey(Key::Enter); }, [&] { game.Tap(Vec2(300, 0)); },
                           [&] { game.Find("Field")->SetActive(false); }, [&] { DestroyNow(game.Find("Field")); }};
    for (const Action& leave : ways) {
        game.Restart();
        LoadField(R"("text": "a")");
        leave();
        // Where Back was the way out, the field has used it up and the game must not see it too.
        EXPECT_FALSE(Input::WasBackPressed());
        game.Step();
        EXPECT_FALSE(game.host.isTextEntryOn) << &leave - ways;
    }
    // No field is left to take the key now, so it reaches the game.
    game.Back();
    EXPECT_TRUE(Input::WasBackPressed());
}

TEST_F(Controls, ADropdownsListOpensOverLaterNodesAndScrolls) {
    game.LoadJson(R"({"children": [
        {"name": "Day", "pos": [0, 200], "size": [200, 44], "children": [{"Text": {}}],
         "Dropdown": {"options": ["a", "b", "c", "d", "e", "f", "g", "h"]}},
        {"name": "Below", "size": 300, "Button": {}}]})");
    game.Tap("Day");
    EXPECT_FALSE(game.CanTap("Below"));
    EXPECT_FALSE(game.CanTap("Option7"));
    // The list shows only some of its options at a time, so the last one has to be scrolled into
    // view before it can be tapped.
    game.Wheel("List", -5);
    game.Tap("Option7");
    EXPECT_EQ(game.TextOf("Day"), "h");
    game.Tap("Day");
    // A tap outside closes the list and keeps the earlier choice.
    game.Tap(Vec2(500, -300));
    EXPECT_EQ(game.Get<Dropdown>("Day")->Value(), 7);
    EXPECT_TRUE(game.CanTap("Below"));
}

TEST_F(Controls, ImmediateControlsReportOnceAndVanishWhenNoLongerDeclared) {
    int clicks = 0;
    std::string text = "a";
    Vec2 scroll(0);
    Gui::Show(Node::Create("Panel"), [&] {
        // The caller owns the state: the current text and scroll go in, and what comes back is
        // kept for the next call.
        text = Gui::TextField({0, 0, 200, 50}, text);
        scroll = Gui::BeginScrollView({0, 100, 200, 100}, scroll, {0, 0, 200, 160});
        // Once clicked, the button is no longer declared, because the first condition stops the
        // call.
        if (clicks == 0 && Gui::Button({0, 110, 200, 50}, "Go")) ++clicks;
        Gui::EndScrollView();
    });
    game.Step();
    game.Tap("TextField");
    game.Type("b");
    EXPECT_EQ(text, "ab");
    EXPECT_FALSE(game.CanTap("Go"));
    game.Wheel(Vec2(-500, 170), -9);
    // Content of 160 in a view of 100 can move by 60 at most. The button starts at 110, out of
    // sight, and moves up to 50.
    EXPECT_NEAR(scroll.y, 60, .01f);
    game.Tap("Go");
    game.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(game.TryFind("Go"));
}

}  // namespace
}  // namespace Engine
