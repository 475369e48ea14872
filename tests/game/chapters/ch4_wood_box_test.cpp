// The wooden box's lid: rectangles of tiles, two or more each way, flipped by pressing and dragging.

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "game/chapters/ch4/wood_box.h"
#include "tests/game/chapters/board_proof.h"
#include "tests/game/chapters/ch4_bench.h"

namespace Hollowmere {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Checks the lid's flipping rule on bare boards first, then the same rule through the lock with
// presses and drags. Tiles are numbered along rows of five, and a rectangle is named by the tile
// pressed and the tile reached. The lock tests sweep such paths and compare the whole board with
// one worked out by WoodBoxBoard::Rectangle.
TEST(WoodBoxRules, RectanglesRunFromThePressedCornerAndReachEveryPattern) {
    EXPECT_THAT(WoodBoxBoard::Rectangle(0, 6, 5), ElementsAre(0, 1, 5, 6));
    EXPECT_THAT(WoodBoxBoard::Rectangle(6, 0, 5), ElementsAre(6, 5, 1, 0));
    // Each single tile can be flipped alone, so every lid of four rows can be cleared.
    for (int tile = 0; tile < 20; ++tile) {
        WoodBoxBoard board{std::vector<int>(20, 0), 5};
        // Flips cancel in pairs, which is how a lone tile can be reached. For tile 0, the
        // rectangles 0 to 12 and 1 to 12 leave 0, 5 and 10; 5 to 12 and 6 to 12 leave 5 and 10;
        // together they leave only 0.
        board.tiles[tile] = 1;
        Testing::ExpectProved(board, fmt::format("tile {} alone", tile));
    }
    Testing::ExpectProved(WoodBoxBoard{WoodBoxStart(), 5}, "the lid as laid out");
}

std::string Lid() {
    std::string marks, tiles;
    for (int tile = 0; tile < 20; ++tile) {
        // Tile 7 is in column 2 of row 1 and lies at (0, 40). A mark shares its tile's place.
        const int x = -160 + 80 * (tile % 5), y = 120 - 80 * (tile / 5);
        marks += fmt::format(R"({{ "name": "Mark{}", "size": 70, "pos": [{}, {}], "Image": {{ "alpha": 0 }} }}, )",
                             tile, x, y);
        tiles += fmt::format(
            R"({{ "name": "Tile{}", "size": 70, "pos": [{}, {}], "Image": {{}}, "M4WoodBoxItem": {{}} }}, )", tile, x,
            y);
    }
    // Each mark and tile ends in a comma, so the End node is there to close the list.
    return fmt::format(R"({{"name": "Lock", "size": [600, 500], "ComponentSkip": {{}}, "ComponentReset": {{}},
        "M4WoodBoxLock": {{ "m_OpreationName": "WoodBox", "m_LockItem": "Tile*", "m_InitKey": [{}],
            "m_LockSprite": ["marks/a", "marks/b"], "m_ChooseImage": "Mark*" }},
        "children": [ {} {} {{ "name": "End", "size": 1 }} ] }})",
                       fmt::join(WoodBoxStart(), ", "), marks, tiles);
}

class WoodBox : public Testing::Chapter4Bench {
protected:
    void SetUp() override {
        OpenLock(Lid());
        lock = game.Get<M4WoodBoxLock>("Lock");
    }

    // A path of one tile is a tap: pressed and released with no move between.
    void Sweep(const std::vector<int>& path) {
        game.Press(fmt::format("Lock/Tile{}", path.front()));
        for (std::size_t at = 1; at < path.size(); ++at) game.MoveTo(fmt::format("Lock/Tile{}", path[at]), 2);
        game.Release();
        game.Wait(0.8s);
    }
    std::vector<int> Tiles() const { return lock->Board().tiles; }
    std::vector<int> Flipped(std::vector<int> tiles, int from, int to) const {
        for (const int tile : WoodBoxBoard::Rectangle(from, to, 5)) tiles[tile] ^= 1;
        return tiles;
    }

    M4WoodBoxLock* lock = nullptr;
};

TEST_F(WoodBox, FlippingTheRectanglesItWasLaidOutWithOpensItOnce) {
    for (const WoodBoxBoard::Move& move : kWoodBoxRectangles) {
        EXPECT_FALSE(game.IsDone("WoodBox"));
        Sweep({move.from, move.to});
    }
    EXPECT_TRUE(game.IsDone("WoodBox"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Tiles(), std::vector<int>(20, 0));
    // The open lid takes no more sweeps, so two over the same rectangle cannot open it again.
    Sweep({0, 6});
    EXPECT_EQ(Tiles(), std::vector<int>(20, 0));
    Sweep({0, 6});
    EXPECT_EQ(openings, 1);
}

TEST_F(WoodBox, ARowFlipsNothingAndReturningToThePressedTileKeepsTheLastRectangle) {
    const std::vector<int> start = Tiles();
    Sweep({0, 4});
    EXPECT_EQ(Tiles(), start) << "a single row";
    // Back on tile 0 there is no rectangle two tiles each way, so the release flips the one last
    // reached, 0, 1, 5 and 6.
    Sweep({0, 6, 0});
    EXPECT_EQ(Tiles(), Flipped(start, 0, 6));
}

TEST_F(WoodBox, ATapOnOneTileDoesNotFlipTheRectangleBeforeItAgain) {
    const std::vector<int> start = Tiles();
    Sweep({12, 18});
    const std::vector<int> flipped = Flipped(start, 12, 18);
    ASSERT_EQ(Tiles(), flipped);
    // Had the rectangle 12, 13, 17, 18 been kept after its release, this tap would flip it back
    // and the board would equal start.
    Sweep({3});
    EXPECT_EQ(Tiles(), flipped);
}

}  // namespace
}  // namespace Hollowmere
