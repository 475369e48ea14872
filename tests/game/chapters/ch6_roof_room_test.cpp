// The penthouse's roof and cake stand as they ship, opened from a stand-in penthouse: the stars stand where the
// chapter's layout puts them and are joined in one stroke into a teapot, whose hatch drops the postman doll; the cake
// stand waits for the shards, which fit back into the plate, mended in the room too, whose foot opens on Tumble's
// pattern. What each leaves stays after a reload.

#include <fmt/core.h>

#include "game/chapters/ch6/drag_fit.h"
#include "game/chapters/ch6/layouts.h"
#include "game/chapters/ch6/one_stroke.h"
#include "game/framework/panel_base.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch6_bench.h"
#include "tests/support/game_talk.h"

namespace Hollowmere {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
namespace Layouts = Ch6Layouts;

// Builds a small penthouse and tea table around the shipped close-ups, then plays it by taps,
// strokes and drags. The fixture's helpers turn the room over, reload and stroke along the stars,
// and the derived fixture adds the dragging of shards. Both tests solve a board, check what it
// drops or shows, then go through Reopen and check again, so the last checks see what the save
// brings back. Positions for the finger are read from the live scene, not written into the tests.
class Roof : public Chapter6Bench {
protected:
    void SetUp() override {
        game.PrepareSave("Hollowmere_Mission6", {{"GetQnWChild", "1"}, {"D6_107", "1"}});
        // The two Mended nodes start inactive, so when a test finds them on, the solved cake stand
        // has switched them on.
        OpenRooms(R"({"name": "C6Penthouse", "stretch": true,
              "MPanelBase": {"m_OperationName": "C6Penthouse", "m_OverturnBase": "TurnOver"},
              "children": [ {"name": "Room", "stretch": true, "Image": {"touch": false}, "children": [
                {"name": "Stars", "size": 80, "pos": [-200, 0], "Image": {}, "Button": {"onClick": "C6RoofStars.Btn_Open"}},
                {"name": "Stand", "size": 80, "pos": [200, 0], "Image": {}, "Button": {"onClick": "C6CakeStand.Btn_Open"}},
                {"name": "CakeStand", "children": [ {"name": "Mended", "active": false} ]} ]},
                {"use": "common/turn_over", "with": {"room": "Room"}} ]},
            {"name": "C6TeaTable", "children": [ {"name": "Stand", "children": [ {"name": "Mended", "active": false} ]} ]},
            {"use": "chapters/ch6/part2/roof_stars"}, {"use": "chapters/ch6/part2/cake_stand"},
            {"use": "chapters/ch6/part2/tumble_pattern"})");
        game.Wait(1.5s);
        ReadOn(game);
    }
    // Read afresh at each call and in canvas coordinates, which is what Press and MoveTo are
    // given.
    Engine::Vec2 Star(int star) const {
        return game.Find(fmt::format("C6RoofStars/Area/Star{}", star))->CanvasBounds().Center();
    }
    void TurnOver() {
        game.TapWhenReady("C6Penthouse/TurnOver");
        game.Wait(3s);
    }
    /// Reloads the save and opens the close-up again, on the stars with the room turned over.
    void Reopen(const char* opener, bool turned = false) {
        game.Reload();
        game.Wait(1.5s);
        // The tap is made only if the room came back upright, because the stars cannot be opened
        // from an upright room.
        if (turned && !game.Get<MPanelBase>("C6Penthouse")->IsHandstand()) TurnOver();
        game.OpenCloseUp(opener);
    }
    /// The finger down on the first star, along the others and up again.
    void Stroke(const std::vector<int>& stars) {
        // The list must not be empty, since its first star is read unchecked. The short move out
        // and back gives the press some movement near that star before the stroke heads for the
        // second one.
        game.Press(Star(stars[0]));
        game.MoveBy({10, 0}, 2);
        game.MoveTo(Star(stars[0]), 2);
        for (std::size_t i = 1; i < stars.size(); ++i) game.MoveTo(Star(stars[i]), 6);
        game.Release();
        game.Wait(1.5s);
    }
};

TEST_F(Roof, TheStarsStandAsTheLayoutHasThemAndTheTeapotDrawnDropsThePostmanDoll) {
    game.OpenCloseUp("C6Penthouse/Stars");
    EXPECT_FALSE(game.IsShown("C6RoofStars")) << "the stars lie underfoot only with the room turned over";
    TurnOver();
    game.OpenCloseUp("C6Penthouse/Stars");
    const auto* lock = game.Get<C6PDrawLineLock>("C6RoofStars");
    for (int star = 0; star < 7; ++star) {
        EXPECT_EQ(lock->DotPlace(star), Engine::Vec2(static_cast<float>(Layouts::kStarDots[star][0]),
                                                     static_cast<float>(Layouts::kStarDots[star][1])))
            << "star " << star;
    }
    // Copied before any stroke, so the solver below starts from the untouched figure.
    const OneStroke figure = lock->Board();
    // Stops the test on a mismatch, because the loop below indexes the layout's list by the
    // figure's count.
    ASSERT_EQ(figure.segments.size(), Layouts::kStarSegments.size());
    for (std::size_t j = 0; j < figure.segments.size(); ++j) EXPECT_EQ(figure.segments[j], Layouts::kStarSegments[j]);

    // Four stars make three lines. The full stroke below follows on the same board with no reset
    // between, so these lines must not spoil it.
    Stroke({3, 0, 1, 2});
    EXPECT_FALSE(game.IsDone("C6RoofStarsLock")) << "three lines of ten";
    EXPECT_FALSE(game.IsShown("C6RoofStars/Figure"));

    // The answer comes from the solver, so a changed figure needs no new list here. Its dots are
    // stroked in order, the first being where the finger goes down. Just as four stars gave three
    // lines, ten lines take eleven entries, so some of the seven stars come up more than once.
    const auto moves = Rules::Solve(figure);
    ASSERT_TRUE(moves);
    std::vector<int> stars;
    for (const OneStroke::Move& move : *moves) stars.push_back(move.dot);
    Stroke(stars);
    EXPECT_TRUE(game.IsDone("C6RoofStarsLock"));
    EXPECT_TRUE(game.HasItem("QNW_6P_DollPostman"));
    EXPECT_TRUE(game.IsShown("C6RoofStars/Figure")) << "the teapot stays lit once the finger is lifted";
    EXPECT_TRUE(game.IsShown("C6RoofStars/HatchOpen"));

    Reopen("C6Penthouse/Stars", true);
    EXPECT_TRUE(game.IsShown("C6RoofStars/Figure"));
    EXPECT_TRUE(game.IsShown("C6RoofStars/HatchOpen"));
    // The whole bag is compared, so a second doll or any other item fails as well.
    EXPECT_EQ(game.BagItems(), std::vector<std::string>{"QNW_6P_DollPostman"}) << "dropped once";
}

// Shares the scene and save of its base, but leaves the room upright, as its close-up opens that
// way.
class CakeStand : public Roof {
protected:
    std::string Shard(int shard) const { return fmt::format("C6CakeStand/Shard{}", shard); }
    /// Drops the shard that far off its answer.
    void Fit(int shard, Engine::Vec2 off = Engine::Vec2(0)) {
        const auto* piece = game.Get<DragFitPiece>(Shard(shard));
        // DragBy takes a movement, not a destination, so the present position is subtracted. A
        // shard at x 300 with its answer at 100 and an offset of 10.5 is moved by -189.5. This
        // also lets a shard that was already dropped be dragged again.
        game.DragBy(Shard(shard), piece->KeyPos() + off - piece->Position(), 8);
        game.Wait(0.2s);
    }
};

TEST_F(CakeStand, TheShardsLaidOnTheStandFitBackIntoThePlateWhoseFootOpensOnTumblesPattern) {
    game.OpenCloseUp("C6Penthouse/Stand");
    EXPECT_FALSE(game.IsShown("C6CakeStand/Shard0")) << "no shards before they are laid out";
    game.Give("QNW_6P_PlateShards");
    game.UseItem("QNW_6P_PlateShards", "C6CakeStand/Tier");
    EXPECT_TRUE(game.IsDone("UseQNW_6P_PlateShards"));
    for (int shard = 0; shard < Layouts::kPlateShards; ++shard) {
        const auto* piece = game.Get<DragFitPiece>(Shard(shard));
        EXPECT_TRUE(game.IsShown(Shard(shard)));
        EXPECT_EQ(piece->Position(), piece->m_RegionPos) << "shard " << shard << " waits on the tablecloth";
        // Being over 100 away along x, far more than the offsets tried below, no shard can start
        // out in place.
        EXPECT_GT(std::abs(piece->Position().x - piece->KeyPos().x), 100) << "and well clear of the stand";
    }

    Fit(0, {10.5f, 0});
    Fit(1);
    Fit(2);
    Fit(3);
    EXPECT_FALSE(game.IsDone("C6CakeStandLock")) << "a shard 10.5 off is not in place";
    Fit(4);
    // The offset is 9 on each axis, about 12.7 in a straight line, and must still fit. That agrees
    // with a limit taken on each axis by itself, not on the distance.
    Fit(0, {-9, 9});
    game.Wait(1.5s);
    EXPECT_TRUE(game.IsDone("C6CakeStandLock"));
    EXPECT_TRUE(game.IsShown("C6CakeStand/Plate"));
    EXPECT_FALSE(game.IsShown("C6CakeStand/Shard0")) << "the mended plate stands for the shards";
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/CakeStand/Mended")) << "and the stand in the room has it whole";
    EXPECT_TRUE(game.Find("C6TeaTable/Stand/Mended")->IsActive()) << "as the tea table shows it";

    game.TapWhenReady("C6CakeStand/Pattern");
    game.Wait(1.5s);
    // The pop-up is looked up by the name of its instance, which ends in "(Clone)".
    EXPECT_TRUE(game.IsShown("C6_TumblePatternPop(Clone)/Pattern"));

    Reopen("C6Penthouse/Stand");
    EXPECT_TRUE(game.IsShown("C6CakeStand/Plate"));
    EXPECT_TRUE(game.IsShown("C6CakeStand/Pattern"));
    EXPECT_FALSE(game.IsShown("C6CakeStand/Shard0"));
    EXPECT_FALSE(game.IsShown("C6CakeStand/Tier"));
    EXPECT_TRUE(game.IsShown("C6Penthouse/Room/CakeStand/Mended"));
    EXPECT_TRUE(game.Find("C6TeaTable/Stand/Mended")->IsActive());
}

}  // namespace
}  // namespace Hollowmere
