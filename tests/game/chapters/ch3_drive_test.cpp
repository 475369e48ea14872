// The drive in the police car: one route across the town, its landmarks, a wrong turn, and the way on to the shore.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/chapters/ch3/drive.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/framework/game_base.h"
#include "game/windows/bag/window_bag.h"
#include "tests/game/chapters/ch3_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;

// From the top row's cell 12, by the top, a zigzag down to the bottom row, and back up to cell 43.
const std::vector<int> kRoute = {12, 11, 10, 9,  8,  22, 36, 35, 34, 33, 47, 61, 75, 76, 77, 78,
                                 79, 80, 94, 93, 92, 91, 90, 89, 88, 87, 86, 72, 58, 44, 43};
// In the order in which the route meets them: 10 is reached on step 2, 36 on step 6, 33 on step 9,
// and 43 is both the last landmark and the end of the route.
const std::vector<int> kLandmarks = {10, 36, 33, 75, 80, 94, 89, 58, 43};

// Builds the town as 7 rows of 14 cells, so one step up or down changes a cell's number by 14 and
// one step sideways by 1. The bare shore room follows as a second panel for the drive to leave to.
std::string Drive() {
    std::vector<std::string> cells, names;
    for (int cell = 0; cell < 98; ++cell) {
        // Cells stand 40 apart, numbered from the top left. Cell 43 is row 3, column 1, so it lies
        // at x -260 + 40 = -220 and y 120 - 120 = 0.
        cells.push_back(fmt::format(
            R"({{"name": "Cell{}", "size": 36, "pos": [{}, {}], "Image": {{}}, "children": [{{"name": "shadow", "size": 10, "Image": {{}}}}]}})",
            cell, -260 + 40 * (cell % 14), 120 - 40 * (cell / 14)));
        names.push_back(fmt::format(R"("Cell{}")", cell));
    }
    // The raw string needs its own delimiter j, because the onClick calls contain a bracket
    // followed by a quote, which would end a plain one. Braces are doubled for fmt, and single
    // pairs take the joined lists.
    return fmt::format(
        R"j({{"name": "Drive", "stretch": true,
        "QNWC3Car": {{ "m_OperationName": "C3Drive", "m_DirectionImage": "Arrows", "m_TouchDirections": ["Up", "Down", "Left", "Right"],
            "m_PoliceCarImage": "Car", "m_CarSprite": ["marks/a", "marks/b"], "m_GridImage": [{}],
            "m_MoveKey": [{}], "m_BuildKey": [{}], "m_BuildImage": "Build*", "m_NumberObject": "Number*" }},
        "children": [{},
          {{ "name": "Build", "size": 20, "pos": [-300, -250], "Image": {{}}, "grid": {{ "count": 9, "step": [40, 0] }} }},
          {{ "name": "Number", "size": 20, "pos": [-300, -200], "Image": {{}}, "grid": {{ "count": 9, "step": [40, 0] }} }},
          {{ "name": "Car", "size": 30, "Image": {{}} }},
          {{ "name": "Arrows", "size": 10, "Image": {{}}, "children": [
            {{ "name": "Up", "size": 16, "pos": [0, 24], "Image": {{}}, "Button": {{ "onClick": "Drive.OnClickDirections(0)" }} }},
            {{ "name": "Down", "size": 16, "pos": [0, -24], "Image": {{}}, "Button": {{ "onClick": "Drive.OnClickDirections(1)" }} }},
            {{ "name": "Left", "size": 16, "pos": [-24, 0], "Image": {{}}, "Button": {{ "onClick": "Drive.OnClickDirections(2)" }} }},
            {{ "name": "Right", "size": 16, "pos": [24, 0], "Image": {{}}, "Button": {{ "onClick": "Drive.OnClickDirections(3)" }} }} ] }} ] }},
        {{ "name": "C3_海岸", "stretch": true, "MPanelBase": {{ "m_OperationName": "C3Shore" }} }})j",
        fmt::join(names, ", "), fmt::join(kRoute, ", "), fmt::join(kLandmarks, ", "), fmt::join(cells, ", "));
}

class DriveBench : public Chapter3Bench {
protected:
    void SetUp() override {
        OpenRooms(Drive());
        car = game.Get<QNWC3Car>("Drive");
        // The key is put in the bag so that the tests can see whether the drive empties it.
        GameBase::Bag()->GetItemId("Shed_Key", false);
    }
    // Takes two neighbouring cells. Whatever is not above, below or to the left counts as right,
    // so a pair that is not adjacent would still give an arrow.
    static const char* Arrow(int from, int to) {
        if (to == from - 14) return "Arrows/Up";
        if (to == from + 14) return "Arrows/Down";
        return to == from - 1 ? "Arrows/Left" : "Arrows/Right";
    }
    // The arrow is worked out from the cell where the car is now, before the tap moves it. The
    // wait lets the move finish before the next step reads the cell again.
    void Step(int to, Seconds wait = 0.6s) {
        game.Tap(Arrow(car->Cell(), to));
        game.Wait(wait);
    }
    /// Drives the route from its start up to, not including, step `end`.
    void DriveTo(std::size_t end) {
        // Starts at 1 because the car already stands on the route's first cell. DriveTo(8)
        // therefore makes seven moves and stops on kRoute[7], cell 35, with landmarks 10 and 36
        // behind it.
        for (std::size_t step = 1; step < end; ++step) Step(kRoute[step]);
    }
    bool HasKey() const { return GameDataManager::HaveBagItem("Shed_Key"); }
    // There may be no current panel, so the pointer is tested before its name is read.
    bool IsAtShore() const {
        const PanelBase* panel = PanelMgr::Instance().GetCurrentPanel();
        return panel && panel->GetNode()->Name() == QNWC3Car::kShore;
    }

    // Belongs to the room opened in SetUp. A test that reloads must fetch it again before using
    // it.
    QNWC3Car* car = nullptr;
};

TEST_F(DriveBench, TheRouteDrivenEndsPartOneEmptiesTheBagAndLeavesForTheShore) {
    EXPECT_FALSE(game.IsShown("Arrows/Up")) << "no street above the top row";
    EXPECT_TRUE(game.IsShown("Arrows/Left"));
    DriveTo(kRoute.size());
    EXPECT_EQ(car->Cell(), 43);
    EXPECT_EQ(car->Landmarks(), 9);
    // The part is marked as over by the end of the last step, while the bag and the panel are
    // looked at after a further wait.
    EXPECT_TRUE(game.IsDone("M3P1Over"));
    game.Wait(1.2s);
    EXPECT_FALSE(HasKey());
    EXPECT_TRUE(IsAtShore());
}

TEST_F(DriveBench, AWrongTurnDrivesThereThenStartsTheWholeRouteAgain) {
    DriveTo(8);
    EXPECT_EQ(car->Landmarks(), 2);
    // From cell 35 this heads down to 49, while the route goes on to 34.
    Step(kRoute[7] + 14, 0.6s);
    EXPECT_EQ(car->Cell(), kRoute[7]) << "not moved on by a wrong turn";
    ASSERT_TRUE(IsTalking(game));
    // The restart comes after the words have been read. Until then the car still counts as being
    // on cell 35.
    ReadOn(game);
    game.Wait(0.2s);
    EXPECT_EQ(car->Cell(), 12);
    EXPECT_EQ(car->Landmarks(), 0);
    // The saved index holds the cell's number, not the step along the route, so the start is saved
    // as 12 and not as 0.
    EXPECT_EQ(DataMgr::GetInt("C3Drivem_ChooseIndex"), 12);
    // Build1 belonged to the second landmark, one of the two found before the wrong turn, so its
    // picture has to go out again.
    EXPECT_EQ(game.Find("Build1")->Get<Image>()->Alpha(), 0);
}

TEST_F(DriveBench, AReloadResumesTheDriveWithItsTrailAndLandmarks) {
    DriveTo(8);
    game.Reload();
    car = game.Get<QNWC3Car>("Drive");
    EXPECT_EQ(car->Cell(), kRoute[7]);
    EXPECT_EQ(car->Landmarks(), 2);
    // Cell 22 was passed on step 5 and keeps its mark on the trail, while cell 35, where the car
    // stands, is not marked yet.
    EXPECT_EQ(game.Find("Cell22/shadow")->Get<Image>()->Alpha(), 1);
    EXPECT_EQ(game.Find("Cell35/shadow")->Get<Image>()->Alpha(), 0);
    // The numbers count from 0 here, so with two landmarks found Number2 marks the third, the next
    // one to reach.
    EXPECT_TRUE(game.IsShown("Number2"));
    EXPECT_FALSE(game.IsShown("Number3"));
}

TEST_F(DriveBench, ASkipPaidDuringAWrongTurnFinishesTheDriveAndAFinishedDriveKeepsTheNextBag) {
    Step(kRoute[1]);
    // Down from cell 11 leads to 25, off the route, which goes on to 10. The 0.2 s after it is
    // shorter than a step, so the skip arrives while the car is still moving.
    game.Tap("Arrows/Down");
    game.Wait(0.2s);
    game.Tap("Window_Common/Skip");
    game.Wait(1.5s);
    EXPECT_FALSE(IsTalking(game)) << "the wrong turn under way spoke after the skip";
    // The skip must save the same end state as a full drive: the last cell and all nine landmarks.
    EXPECT_EQ(DataMgr::GetInt("C3Drivem_ChooseIndex"), 43);
    EXPECT_EQ(DataMgr::GetInt("C3Drivem_BuildIndex"), 9);
    EXPECT_TRUE(game.IsDone("C3DriveUseSkip"));
    EXPECT_TRUE(IsAtShore());

    // Part 2 fills the bag; the dossier's part 1 resumes here, on a finished drive with every landmark found.
    GameBase::Bag()->GetItemId("Shed_Key", false);
    game.Reload();
    // Opening the drive directly puts the player on a finished drive, which has to pass on to the
    // shore without running its ending again.
    PanelMgr::Instance().OpenPanelByName("Drive");
    game.Wait(2s);
    EXPECT_TRUE(IsAtShore());
    EXPECT_TRUE(HasKey()) << "a finished drive emptied the bag again";
}

// The drive as it ships, along the route that the beat book draws; the shore is a bare room.
class ShippedDrive : public Chapter3Bench {};

TEST_F(ShippedDrive, TheRouteBringsUpEveryPlaceInItsTurnAndEndsPartOne) {
    OpenRooms(
        R"({"use": "chapters/ch3/part1/drive"}, {"name": "C3_海岸", "MPanelBase": {}}, {"name": "C3Street", "MPanelBase": {}})");
    game.Wait(1.5s);
    // Gives the bag something to lose, so that the empty bag at the end proves that it was
    // emptied.
    GameBase::Bag()->GetItemId("QNW_3CS_BeatBook", false);
    const QNWC3Car* car = game.Get<QNWC3Car>("C3Drive");
    // The steps come from the car itself, so this test follows the route in the shipped data and
    // not the one written out above.
    const std::vector<int> route = car->Route();
    // The shipped places are numbered from 1, unlike the grid of the small town above, which
    // starts at 0.
    EXPECT_TRUE(game.IsShown("C3Drive/Town/Number1")) << "the first place is marked from the start";
    EXPECT_FALSE(game.IsShown("C3Drive/Town/Number2"));
    for (std::size_t step = 1; step < route.size(); ++step) {
        const int from = route[step - 1], to = route[step];
        // The same steps of 14 and 1 as in the small town, with paths that begin at the shipped
        // panel's name.
        game.Tap(to == from - 14   ? "C3Drive/Arrows/Up"
                 : to == from + 14 ? "C3Drive/Arrows/Down"
                 : to == from - 1  ? "C3Drive/Arrows/Left"
                                   : "C3Drive/Arrows/Right");
        game.Wait(0.6s);
    }
    EXPECT_EQ(car->Cell(), 43);
    EXPECT_EQ(car->Landmarks(), 9);
    for (int place = 1; place <= 9; ++place)
        EXPECT_EQ(game.Find(fmt::format("C3Drive/Town/Landmark{}", place))->Get<Image>()->Alpha(), 1) << place;
    EXPECT_TRUE(game.IsDone("M3P1Over"));
    game.Wait(1.2s);
    EXPECT_EQ(game.BagItems(), std::vector<std::string>{});
    EXPECT_EQ(game.CurrentPanel(), QNWC3Car::kShore);
}

}  // namespace
}  // namespace Hollowmere
