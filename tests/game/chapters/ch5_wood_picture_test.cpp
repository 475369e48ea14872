// Room 9's wood picture: four strips of six tiles slid to the right until the class photograph is whole.

#include <cmath>

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/wood_switch.h"
#include "game/chapters/ch5/layouts.h"
#include "game/chapters/ch5/wood_picture.h"
#include "game/flow/ui_root.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch5_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using Engine::Count;
namespace Layouts = Ch5Layouts;

// Builds the lock from generated JSON, slides its strips by tapping their buttons, and compares
// the board's offsets with the images on screen. A strip has six tiles but seven images, the extra
// one waiting in slot 0 to come in from the left. An offset counts the slides a strip still needs,
// and each slide lowers it by one, wrapping from 0 to 5. The picture check needs strips at rest,
// so tests wait for a slide to arrive before using it, and use a shorter wait when they want to
// act in the middle of one.
constexpr int kTiles = Layouts::kWoodPictureTiles;
// Both an image's width and the distance between slots; it has to match the 59 in the layout's
// image size.
constexpr float kWidth = 59;

std::string Picture() {
    std::string strips, names;
    for (int strip = 0; strip < 4; ++strip) {
        std::string images;
        // Inclusive, for the seventh, waiting image.
        for (int image = 0; image <= kTiles; ++image) {
            images +=
                fmt::format(R"({}{{ "name": "Image{}", "size": [59, 80], "Image": {{}}, "C4WoodSwitchItem": {{}} }})",
                            image ? ", " : "", image);
        }
        // The rows stand at heights 150, 60, -30 and -120, each with its button at the same
        // height. `images` goes in as an argument, so its braces are not read as format fields.
        strips += fmt::format(R"({{ "name": "Strip{}", "size": [420, 80], "pos": [0, {}],
            "C5CRWoodSwitchCol": {{ "m_sprite": ["marks/a", "marks/b", "marks/c", "marks/d", "marks/e", "marks/f"],
                "m_Images": "Lock/Strip{}/Image*", "m_PX": {} }}, "children": [{}] }},
            {{ "name": "Slide{}", "size": 40, "pos": [260, {}], "Image": {{}}, "Button": {{}} }}, )",
                              strip, 150 - 90 * strip, strip, Layouts::kWoodPictureX, images, strip, 150 - 90 * strip);
        names += fmt::format(R"({}"Lock/Strip{}")", strip ? ", " : "", strip);
    }
    // Cuts the comma and space after the last strip, which JSON would not accept.
    strips.resize(strips.size() - 2);
    return fmt::format(R"({{"name": "Lock", "size": [640, 480], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "C5CRWoodSwitchLock": {{ "m_OpreationName": "C5WoodPictureLock", "m_GameCol": [{}], "m_Triggers": "Slide*" }},
        "children": [ {} ] }})",
                       names, strips);
}

class WoodPicture : public Testing::Chapter5Bench {
protected:
    void SetUp() override {
        OpenLock(Picture());
        lock = game.Get<C5CRWoodSwitchLock>("Lock");
    }
    // The default wait lets the slide arrive; 0.1 s leaves the strip moving.
    void Slide(int strip, Testing::Seconds settle = 0.4s) {
        game.Tap(fmt::format("Lock/Slide{}", strip));
        game.Wait(settle);
    }
    C5CRWoodSwitchCol* Strip(int strip) const {
        return game.Get<C5CRWoodSwitchCol>(fmt::format("Lock/Strip{}", strip));
    }
    /// Each image stands on a slot, knows that slot, and shows the tile that the strip holds there.
    void ExpectPicturesAgree(int strip) const {
        const std::vector<int>& tiles = Strip(strip)->Pictures();
        std::vector<int> slotsSeen;
        for (int image = 0; image <= kTiles; ++image) {
            const auto* picture = game.Get<Image>(fmt::format("Lock/Strip{}/Image{}", strip, image));
            const float x = picture->GetNode()->AnchoredPosition().x;
            // Rounds to the nearest slot, and the next line refuses an image more than half a unit
            // off it. An image 118.2 from the first slot gives 2.003, so slot 2, and is 0.2 away.
            // One caught in mid-slide fails and ends the check.
            const int slot = static_cast<int>(std::lround((x - Layouts::kWoodPictureX) / kWidth));
            ASSERT_LT(std::abs(x - Layouts::kWoodPictureX - slot * kWidth), 0.5f) << "image " << image;
            slotsSeen.push_back(slot);
            EXPECT_EQ(picture->Get<C4WoodSwitchItem>()->index, slot) << "strip " << strip << ", image " << image;
            // Tile 0 is marks/a, so a slot holding tile 2 must show marks/c.
            EXPECT_EQ(picture->GetSprite()->name, fmt::format("marks/{}", static_cast<char>('a' + tiles[slot])))
                << "strip " << strip << ", slot " << slot;
        }
        std::ranges::sort(slotsSeen);
        // Seven images on seven different slots: none doubled and none left empty.
        EXPECT_EQ(slotsSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(tiles[0], tiles[kTiles]) << "the waiting image repeats the last slot's tile";
    }

    C5CRWoodSwitchLock* lock = nullptr;
};

TEST_F(WoodPicture, TheStoredOffsetsAreDealtAndSlidHomeTheLastArrivalOpensItOnce) {
    // A copy, so the loop bounds below stay as dealt while the lock's own offsets fall.
    PictureStrips start = lock->Board();
    std::vector<int> dealt = start.offsets;
    // Sorted because only the set of offsets is checked, not which strip has which.
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3, 5}));
    Testing::ExpectProved(start, "the wood picture");
    for (int strip = 0; strip < 4; ++strip) ExpectPicturesAgree(strip);

    int last = 0;
    for (int strip = 0; strip < 4; ++strip) {
        for (int slide = 0; slide < start.offsets[strip]; ++slide) {
            Slide(strip, 0.1s);
            // Holds during the last of the 11 slides too: the lock opens when the strip arrives,
            // not when it is tapped.
            EXPECT_EQ(openings, 0);
            game.Wait(0.3s);
            last = strip;
        }
    }
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(game.IsDone("C5WoodPictureLock"));
    EXPECT_TRUE(Strip(last)->IsComplete());
    for (int strip = 0; strip < 4; ++strip) ExpectPicturesAgree(strip);
    // Solved, it slides no more.
    lock->Btn_TriggerClick(0);
    game.Wait(0.4s);
    // Had the click moved strip 0, its offset would have gone from 0 to 5 and the board would no
    // longer be solved.
    EXPECT_TRUE(lock->Board().IsSolved());
    EXPECT_EQ(openings, 1);
}

TEST_F(WoodPicture, ATapOrAResetDuringASlideIsIgnoredAndAResetGivesEveryImageItsSlotBack) {
    const std::vector<int> start = lock->Board().offsets;
    Slide(2, 0.1s);
    Slide(2, 0.1s);
    UIRoot::Instance().Btn_Reset();
    game.Wait(0.4s);
    // Adding `kTiles` before taking one away keeps the result in range: 3 becomes 2, and 0 would
    // become 5. A second slide would have taken off two, and a reset would have left the starting
    // offset.
    EXPECT_EQ(lock->Board().offsets[2], (start[2] + kTiles - 1) % kTiles) << "one slide, and no reset";
    ExpectPicturesAgree(2);

    UIRoot::Instance().Btn_Reset();
    game.Wait(0.1s);
    EXPECT_EQ(lock->Board().offsets, start);
    ExpectPicturesAgree(2);
    // The slide after a reset must bring round the image in the last slot, not the one that came round before.
    Slide(2);
    Slide(2);
    ExpectPicturesAgree(2);
}

TEST_F(WoodPicture, ASkipDuringASlideLetsItArriveWithPicturesAndStripAgreeing) {
    Slide(0, 0.1s);
    lock->SetIsSkip(true);
    // Called with the strip still moving, so the opening and the arrival overlap. The wait after
    // it lets the slide end before the images are compared.
    lock->LockOpen();
    game.Wait(0.4s);
    EXPECT_EQ(openings, 1);
    ExpectPicturesAgree(0);
    EXPECT_TRUE(lock->IsMoveOk());
}

}  // namespace
}  // namespace Hollowmere
