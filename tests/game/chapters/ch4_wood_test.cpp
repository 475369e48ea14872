// The wood's phone with its three pages, and its switch strips.

#include <fmt/ranges.h>

#include "engine/assets/sprite.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/wood_phone.h"
#include "game/chapters/ch4/wood_switch.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;

// Tests the wood's phone and its switch strips on small layouts built in code. The phone tests
// call its page methods directly and watch the music, the saved comment key and the input block,
// with waits that let a page finish its slide. The strip tests build a lock whose key is counted
// from kWoodStrips after the slides in kWoodStripSlides, so those slides are a known answer. They
// tap one button per slide and read back the pictures by position and the lights by sprite.
class WoodPhone : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        std::string pages;
        for (const char* page : {"Chat", "Video", "Comments"}) {
            // Pages start hidden, transparent and one page height down, at y -477, so opening one
            // has to bring it up to 0. Each begins with a comma because it follows the badge in
            // the list of children.
            pages += fmt::format(R"(, {{ "name": "{}", "size": [300, 477], "pos": [0, -477], "active": false,
                "CanvasGroup": {{ "alpha": 0 }}, "Image": {{}} }})",
                                 page);
        }
        OpenRoom(R"("MPanelBase": {})", R"({ "name": "Phone", "size": [400, 600], "C4WoodFonix": {
            "m_Chatter": "Phone/Chat", "m_Video": "Phone/Video", "m_VideoComment": "Phone/Comments",
            "m_music": "Phone/Badge" }, "children": [ { "name": "Badge", "size": 20, "Image": {} } )" +
                                            pages + "] }");
        phone = game.Get<C4WoodFonix>("Phone");
    }
    void Open() {
        phone->Btn_Open();
        game.Wait(1.2s);
    }

    C4WoodFonix* phone = nullptr;
};

TEST_F(WoodPhone, TheVideoPlaysItsTuneAndTheCommentsAreSavedOnTheirFirstOpening) {
    Open();
    phone->ShowVideo();
    // Checked with no wait after the call, as the block lasts only while the page slides and is
    // gone 0.4 s later.
    EXPECT_TRUE(game.IsInputBlocked()) << "while the page moves";
    game.Wait(0.4s);
    EXPECT_FALSE(game.IsInputBlocked());
    EXPECT_TRUE(game.IsShown("Phone/Video"));
    EXPECT_EQ(game.Find("Phone/Video")->LocalPosition().y, 0);
    EXPECT_EQ(Testing::GameHarness::Music(), "Painofgod");
    phone->HideVideo();
    game.Wait(0.4s);
    EXPECT_FALSE(game.IsShown("Phone/Video"));
    EXPECT_EQ(Testing::GameHarness::Music(), "P4_2");

    phone->ShowVideoComment();
    EXPECT_FALSE(game.IsShown("Phone/Badge"));
    // Called with no wait after opening, so the page never finishes its slide; the key must be
    // saved all the same.
    phone->HideVideoComment();
    game.Wait(0.4s);
    EXPECT_TRUE(game.IsDone(C4WoodFonix::kCommentKey)) << "closed at once, it was still opened";
    EXPECT_TRUE(game.IsShown("Phone/Badge"));

    phone->ShowVideo();
    game.Wait(0.4s);
    // The video page is still up here, so it is the phone's own closing, without HideVideo, that
    // has to bring the tune back.
    phone->Btn_Close();
    game.Wait(1s);
    EXPECT_EQ(Testing::GameHarness::Music(), "P4_2") << "closing the phone gives the music back";
}

TEST_F(WoodPhone, OnlyAnOpenPhoneGivesTheMusicBackWhenItIsHidden) {
    // A tune other than P4_2, so that a phone which wrongly gave the music back would be heard
    // doing it.
    SoundManager::Instance().PlayBGM("P4_1");
    // Shown and hidden as a node only; Btn_Open was not called, so the phone does not count as
    // open.
    game.Find("Phone")->SetActive(true);
    game.Find("Phone")->SetActive(false);
    game.Wait(0.1s);
    EXPECT_EQ(Testing::GameHarness::Music(), "P4_1")
        << "a phone hidden while closed, as at set-up, leaves the tune alone";
    Open();
    phone->ShowVideo();
    game.Wait(0.4s);
    game.Find("Phone")->SetActive(false);
    game.Wait(0.1s);
    // The tune after the phone is P4_2 and not the P4_1 that played before it: a fixed tune is
    // asked for, not the earlier one.
    EXPECT_EQ(Testing::GameHarness::Music(), "P4_2");

    // Open as its chapter goes, it asks for no tune, whose archive may already be gone.
    game.Find("Phone")->SetActive(true);
    Open();
    phone->ShowVideo();
    game.Wait(0.4s);
    // Destroyed while open and on its video page, the case in which hiding it would ask for P4_2.
    // The video's tune still playing shows that nothing was asked for.
    Engine::DestroyNow(game.Find("Phone"));
    game.Wait(0.1s);
    EXPECT_EQ(Testing::GameHarness::Music(), "Painofgod");
}

// The strips, each slot 66 apart from x -198.4, a button to slide each, and a light by each of five positions.
std::string Strips(const std::vector<std::string>& key) {
    std::string strips, names;
    for (int strip = 0; strip < Count(kWoodStrips); ++strip) {
        std::string slots, images;
        for (int slot = 0; slot < 6; ++slot) {
            // Slot 0 lies at -198.4, slot 1 at -132.4 and slot 5 at 131.6.
            slots += fmt::format(
                R"({}{{ "name": "Slot{}", "size": 60, "pos": [{}, 0], "Image": {{}}, "C4WoodSwitchItem": {{}} }})",
                slot ? ", " : "", slot, slot * 66 - 198.4);
            images += fmt::format(R"({}"Lock/Strip{}/Slot{}")", slot ? ", " : "", strip, slot);
        }
        // The raw string has the delimiter j because the onClick text contains a bracket followed
        // by a quote, which would end a plain one.
        strips += fmt::format(R"j({{ "name": "Strip{}", "size": [400, 60], "pos": [0, {}],
            "C4WoodSwitchCol": {{ "m_Images": [{}], "m_initKey": [{}] }}, "children": [{}] }},
            {{ "name": "Move{}", "size": 40, "pos": [260, {}], "Image": {{}}, "Button": {{ "onClick": "Lock.Btn_Move({})" }} }}, )j",
                              strip, 120 - 90 * strip, images, fmt::join(kWoodStrips[strip], ", "), slots, strip,
                              120 - 90 * strip, strip);
        names += fmt::format(R"({}"Lock/Strip{}")", strip ? ", " : "", strip);
    }
    std::string keys;
    for (const std::string& wanted : key) keys += fmt::format(R"({}"{}")", keys.empty() ? "" : ", ", wanted);
    return fmt::format(R"({{"name": "Lock", "size": [700, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C4WoodSwitchLock": {{ "m_OpreationName": "WoodStrips", "m_GameCol": [{}], "m_Key": [{}], "m_Lights": "Light*",
            "m_LightSprite": ["marks/a", "marks/b"] }},
        "children": [ {}
          {{ "name": "Light", "size": 20, "pos": [-198.4, 200], "Image": {{}}, "grid": {{ "count": 5, "step": [66, 0] }} }} ] }})",
                       names, keys, strips);
}

class WoodSwitch : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        // Starts with no shifts and a goal of zeros. Only the strips and shifts matter here, since
        // the goal is what Counts is about to supply.
        WoodStrips slid{kWoodStrips, std::vector<int>(kWoodStrips.size(), 0), {0, 0, 0, 0, 0}};
        // The first number of each strip is left out of the count, though Strips still writes all
        // of them into m_initKey.
        for (std::vector<int>& strip : slid.strips) strip.erase(strip.begin());
        slid.shifts = kWoodStripSlides;
        // The lock's key is written as a row of ones for each position, so a count of 3 becomes
        // 111.
        for (const int count : slid.Counts()) key.push_back(std::string(count, '1'));
        OpenLock(Strips(key));
        lock = game.Get<C4WoodSwitchLock>("Lock");
    }

    void Slide(int strip, Testing::Seconds settle = 0.4s) {
        game.Tap(fmt::format("Lock/Move{}", strip));
        game.Wait(settle);
    }
    // Lists what shows at positions 1 to 5 of each strip, in that order. A slide changes which
    // picture stands where, so each position is matched against item->index and not against the
    // node's name. Position 0 is left out.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int strip = 0; strip < Count(kWoodStrips); ++strip) {
            for (int slot = 1; slot < 6; ++slot) {
                for (int picture = 0; picture < 6; ++picture) {
                    const auto* item = game.Get<C4WoodSwitchItem>(fmt::format("Lock/Strip{}/Slot{}", strip, picture));
                    if (item->index == slot) shown.push_back(item->IsShow);
                }
            }
        }
        return shown;
    }
    bool IsLit(int light) const {
        // Lit means the first of the two sprites in m_LightSprite.
        return game.Get<Image>(fmt::format("Lock/Light{}", light))->GetSprite()->name == "marks/a";
    }

    std::vector<std::string> key;
    C4WoodSwitchLock* lock = nullptr;
};

TEST_F(WoodSwitch, SlidTheWaysTheCountsWereMadeFromItOpensOnceWithEveryLightRight) {
    Testing::ExpectProved(lock->Puzzle(), "the strips as laid out");
    for (int strip = 0; strip < Count(kWoodStripSlides); ++strip) {
        for (int slide = 0; slide < kWoodStripSlides[strip]; ++slide) Slide(strip);
    }
    EXPECT_TRUE(game.IsDone("WoodStrips"));
    EXPECT_EQ(openings, 1);
    for (int light = 0; light < 5; ++light) EXPECT_TRUE(IsLit(light)) << light;
    // Once solved the strips no longer slide, so five more slides cannot open it again.
    const std::vector<bool> solved = Shown();
    // Called on the lock itself and not through the buttons, so it is the lock that has to refuse.
    for (int slide = 0; slide < 5; ++slide) lock->Btn_Move(0);
    game.Wait(0.4s);
    EXPECT_EQ(Shown(), solved);
    EXPECT_EQ(openings, 1);

    // Set up solved from the save, the strips were never given their lock, and their buttons do nothing.
    game.Reload();
    game.TapWhenReady("Opener");
    game.Wait(1.2s);
    // The reload replaced the scene, so the lock from SetUp is no longer the one on screen.
    lock = game.Get<C4WoodSwitchLock>("Lock");
    const std::vector<bool> reloaded = Shown();
    for (int slide = 0; slide < 5; ++slide) Slide(0);
    EXPECT_EQ(Shown(), reloaded);
}

TEST_F(WoodSwitch, FiveSlidesBringAStripBackAndATapDuringASlideIsIgnored) {
    const std::vector<bool> start = Shown();
    Slide(1, 0.1s);
    // Comes 0.1 s into the first slide and is dropped. With the three after it that makes four
    // slides, and the next is the fifth, which completes the round.
    Slide(1, 0.4s);
    Slide(1);
    Slide(1);
    Slide(1);
    EXPECT_NE(Shown(), start) << "four slides, the one mid-slide not counted";
    Slide(1);
    EXPECT_EQ(Shown(), start);
}

TEST_F(WoodSwitch, AResetPutsOutEveryLightNotOnlyOnePerStrip) {
    Slide(1);
    ASSERT_TRUE(IsLit(4)) << "position 5 asks for one and has one";
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.2s);
    for (int light = 0; light < 5; ++light) EXPECT_FALSE(IsLit(light)) << light;
    // The strip goes back as well as the lights: slot 1 is at -132.4 again, its place before the
    // slide.
    EXPECT_EQ(game.Find("Lock/Strip1/Slot1")->AnchoredPosition(), Vec2(66 - 198.4f, 0));
}

}  // namespace
}  // namespace Hollowmere
