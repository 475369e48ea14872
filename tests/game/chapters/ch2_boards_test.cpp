// Chapter 2's boards, as its close-ups will lay them out: each can be solved from its start, and none starts solved.

#include <random>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "game/chapters/ch2/bell_order.h"
#include "game/chapters/ch2/chain_maze.h"
#include "game/chapters/ch2/coupled_rings.h"
#include "game/chapters/ch2/gem_boards.h"
#include "game/chapters/ch2/ring_pairs.h"
#include "game/chapters/ch2/sum_box.h"
#include "game/chapters/ch2/tetromino_board.h"
#include "game/framework/locks/board_search.h"
#include "tests/game/chapters/board_proof.h"

namespace Hollowmere {
namespace {

using Engine::Int2;
using testing::ElementsAre;
using Testing::ExpectProved;

// The garden door: a complementary pair, its rows and columns swapped.
GemBoards GardenDoor() {
    // Sixteen values, row by row, for a four by four board. The swaps leave its rows in the order
    // 2, 3, 0, 1 and its columns in the order 1, 3, 2, 0. A swap undoes itself, so the same four
    // played backwards lead home. The two column swaps share column 1, so their order matters.
    GemBoards boards = GemBoards::Complementary({1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1});
    boards.Swap(GemBoards::kRows, 0, 2);
    boards.Swap(GemBoards::kRows, 1, 3);
    boards.Swap(GemBoards::kColumns, 0, 1);
    boards.Swap(GemBoards::kColumns, 1, 3);
    return boards;
}

// The token changer: the tokens 1 to 12 in order, turned out of it.
RingPairs Changer() {
    // Each ring lists its slots in turning order. Rings 0 and 2 share slots 2 and 3, rings 1 and 3
    // share 8 and 9, and the two pairs have no slot in common, so slots 0 to 5 and 6 to 11 are
    // separate puzzles.
    RingPairs changer{.rings = {{{0, 1, 2, 3}, {6, 7, 8, 9}, {3, 2, 4, 5}, {9, 8, 10, 11}}}};
    for (int slot = 1; slot <= 12; ++slot) changer.goal.push_back(slot);
    changer.tokens = changer.goal;
    // Starting from the goal and turning away from it keeps the goal in reach: three more turns of
    // a ring of four undo one.
    for (const int ring : {0, 2, 0, 2, 2, 1, 3, 1, 3, 3, 0}) changer.Turn(ring);
    return changer;
}

// The boot: six by four without its corners, for two of one L, both Zs and a square.
TetrominoBoard Boot() {
    TetrominoBoard boot{.columns = 6, .rows = 4};
    for (int cell = 0; cell < 24; ++cell) {
        // Twenty cells remain, just enough for five pieces of four cells, so no piece can be spare
        // and none may overlap.
        if (cell != 0 && cell != 5 && cell != 18 && cell != 23) boot.key.push_back(cell);
    }
    using T = EBlockType;
    // All pieces start at column -4, left of the grid, three rows apart, so none covers a cell at
    // the start.
    int row = 3;
    for (const T type : {T::TYPE_L_LEFT, T::TYPE_L_LEFT, T::TYPE_Z_LEFT, T::TYPE_Z_RIGHT, T::TYPE_O}) {
        boot.pieces.push_back({static_cast<int>(type), 0, {-4, row}});
        row += 3;
    }
    return boot;
}

// The cables: four by four, with three walls inside.
ChainMaze Cables() {
    auto walls = std::make_shared<Rules::Maze>();
    walls->columns = 4;
    const Rules::CellGrid grid{4, 16};
    // Each wall is written from both of its cells, since every cell keeps its own four sides: the
    // wall between 1 and 5 shuts a side of each.
    const std::set<std::pair<int, int>> shut = {{1, 5}, {5, 1}, {10, 14}, {14, 10}, {6, 7}, {7, 6}};
    for (int cell = 0; cell < 16; ++cell) {
        Rules::Maze::Sides sides{};
        for (int side = 0; side < 4; ++side) {
            const auto next = grid.Neighbour(cell, Rules::kDirections[side]);
            // A side is open only if there is a cell beyond it and no wall between. The sides
            // follow the order of Rules::kDirections, which moves also use as their direction.
            sides[side] = next && !shut.contains({cell, *next});
        }
        walls->open.push_back(sides);
    }
    // Heads and tails are the end cells of each chain, by its index. The first cable has three
    // balls and ends on 3 and 11, so it must lie on 3, 7 and 11, where the second cable lies at
    // the start.
    return {.walls = walls,
            .chains = {{0, 1, 2}, {3, 7, 11}, {4, 5}, {14, 15}},
            .heads = {3, 12, 0, 5},
            .tails = {11, 14, 1, 9}};
}

std::vector<std::vector<int>> CrossNeighbours(int columns, int count) {
    std::vector<std::vector<int>> linked(count);
    const Rules::CellGrid grid{columns, count};
    for (int light = 0; light < count; ++light) {
        for (const Int2 step : Rules::kDirections) {
            // A light at the edge simply has fewer links: on three by three, a corner has two and
            // the centre four. The light itself is not listed.
            if (const auto next = grid.Neighbour(light, step)) linked[light].push_back(*next);
        }
    }
    return linked;
}

TEST(Chapter2Boards, EachCanBeSolvedAndNoneStartsSolved) {
    ExpectProved(GardenDoor(), "garden door");
    ExpectProved(Changer().Board(), "token changer");
    ExpectProved(Boot(), "boot");
    ExpectProved(Cables(), "cables");
    ExpectProved(BellOrder("20413", 5), "bells");
    ExpectProved(BoltBoard{}, "bolts");

    // The pairs run round in a ring, the last one joining lamp 5 to lamp 0.
    const std::vector<std::vector<int>> pairs = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}};
    // The targets are summed from a known answer, so one exists: lamps 2 and 1 make 3, 1 and 0
    // make 1, and so on. All lamps start at 0 and no target is 0, so the box does not start
    // solved.
    const SumBox sums{.lamps = std::vector<int>(6),
                      .colours = 3,
                      .groups = pairs,
                      .targets = SumBox::TargetsOf({2, 1, 0, 2, 1, 1}, pairs)};
    EXPECT_THAT(sums.targets, ElementsAre(3, 1, 2, 3, 2, 3)) << "each within the number pictures, 1 to 3";
    ExpectProved(sums, "box of sums");

    const auto linked = CrossNeighbours(3, 9);
    Rules::Lights windows{.lights = std::vector<int>(9), .links = linked};
    // Playing a light flips it and its links. Light 1 is flipped by all three plays and ends lit,
    // while 3 and 5 are flipped twice and end dark.
    for (const int light : {0, 2, 4}) windows.Play(light);
    // The pattern just played becomes the goal and the lights go dark again, so the same three
    // plays solve the board.
    windows.goal = std::exchange(windows.lights, std::vector<int>(9));
    EXPECT_THAT(windows.goal, ElementsAre(1, 1, 1, 0, 1, 0, 0, 1, 0)) << "five lit windows, as the house shows";
    ExpectProved(windows, "lights board");

    EXPECT_TRUE(RingPairs::AreShared(Changer().rings));
    EXPECT_TRUE(ChainMaze::AreWallsSound(*Cables().walls, 16));
}

TEST(Chapter2Boards, TheSundialIsSolvableFromEveryDeal) {
    // The seed is fixed, so a failing deal comes up again on the next run.
    std::mt19937 random(2);
    // The end is left out of the range, but uniform_int_distribution includes its upper bound,
    // hence the minus one.
    const auto draw = [&](int first, int end) { return std::uniform_int_distribution(first, end - 1)(random); };
    for (int deal = 0; deal < 200; ++deal) {
        const CoupledRings rings{.angles = CoupledRings::Deal(10, draw), .excursion = 10};
        for (int i = 0; i < CoupledRings::kRings; ++i) {
            // Each ring is dealt within its own third of the circle: 0 to 119, 120 to 239 and 240
            // to 359.
            EXPECT_GE(rings.angles[i], 120 * i);
            EXPECT_LT(rings.angles[i], 120 * i + 120);
        }
        ExpectProved(rings, "sundial");
    }
}

TEST(Chapter2Rules, BellsOpenOnceAndForgetAWrongOrder) {
    BellOrder bells("021", 3);
    EXPECT_TRUE(bells.Ring(0));
    EXPECT_FALSE(bells.Ring(0)) << "still swinging";
    EXPECT_EQ(bells.EndSwing(0), BellOrder::SwingEnd::kNothing);
    // With 0 rung before, these two complete the order 0, 2, 1 while both bells are still
    // swinging.
    bells.Ring(2);
    bells.Ring(1);
    // The last two swing together, and both swings end after the order is complete.
    EXPECT_EQ(bells.EndSwing(2), BellOrder::SwingEnd::kOpens);
    EXPECT_EQ(bells.EndSwing(1), BellOrder::SwingEnd::kNothing);
    EXPECT_FALSE(bells.Ring(1));

    BellOrder wrong("021", 3);
    // A wrong order is reported only when a swing ends. The first one to end forgets all that was
    // rung, while bells 2 and 0 are still swinging.
    for (const int bell : {1, 2, 0}) wrong.Ring(bell);
    EXPECT_EQ(wrong.EndSwing(1), BellOrder::SwingEnd::kWrong);
    EXPECT_EQ(wrong.Rung(), "");
    // Cut short, no bell is left deaf to taps.
    wrong.StopSwinging();
    EXPECT_TRUE(wrong.Ring(0));
}

TEST(Chapter2Rules, TheSundialsRingsTurnTheirNeighboursBack) {
    CoupledRings rings{.angles = {10, 130, 250}};
    // The middle ring turns both neighbours back by the same 20: 10 becomes 350, past zero, and
    // 250 becomes 230.
    rings.Turn(1, 20);
    EXPECT_THAT(rings.angles, ElementsAre(350, 150, 230));
    // The outer ring has one neighbour: 350 goes on 30 to 20, and the middle one goes back from
    // 150 to 120.
    rings.Turn(0, 30);
    EXPECT_THAT(rings.angles, ElementsAre(20, 120, 230)) << "the inner ring stays";

    struct Case {
        std::array<int, 3> angles;
        bool isLinedUp;
    };
    // Angles are compared as plain numbers, not round the circle: 359, 1 and 0 are not lined up
    // although they lie within two degrees. Nor is it enough that the first and the last ring are
    // close, as 200, 0, 205 shows.
    for (const Case& c : {Case{{100, 105, 95}, true}, Case{{359, 1, 0}, false}, Case{{0, 200, 209}, true},
                          Case{{0, 0, 40}, true}, Case{{200, 0, 205}, false}}) {
        EXPECT_EQ((CoupledRings{.angles = c.angles}.IsLinedUp()), c.isLinedUp)
            << c.angles[0] << " " << c.angles[1] << " " << c.angles[2];
    }
}

TEST(Chapter2Rules, APieceSnapsWithinItsReachAndStaysInsideTheGrid) {
    const TetrominoBoard boot = Boot();
    const TetrominoBoard::Piece bar{static_cast<int>(EBlockType::TYPE_I), 0};  // four cells upward
    const Engine::Vec2 origin{0, 0};
    const TetrominoBoard::DropArea area{-100, 400, -300};
    // Cells are 50 wide, so column 1 begins at 50 and a drop at 27 is 23 away, still within reach.
    // Row 3 is the bottom one, at -150.
    EXPECT_EQ(boot.DropCell({50 - 23, -150}, origin, 50, area, bar), (Int2{1, 3}));
    EXPECT_EQ(boot.DropCell({-24, -150}, origin, 50, area, bar), std::nullopt) << "24 to the left is too far";
    EXPECT_EQ(boot.DropCell({50, -100}, origin, 50, area, bar), std::nullopt) << "it would stick out at the top";
    const TetrominoBoard::Piece flat{static_cast<int>(EBlockType::TYPE_I), 1};
    // Laid flat from column 3 the bar needs columns 3 to 6, and the last one is 5.
    EXPECT_EQ(boot.DropCell({150, -100}, origin, 50, area, flat), std::nullopt) << "it would stick out at the right";

    // Turned at the edges, it is pushed down and to the left.
    EXPECT_EQ(boot.PushedInside({bar.type, 0, {2, 1}}), (Int2{2, 3}));
    EXPECT_EQ(boot.PushedInside({flat.type, 1, {4, 2}}), (Int2{2, 2}));

    // Two pieces on the same cells cover them twice.
    TetrominoBoard overlapping = boot;
    const auto solution = *Rules::Solve(boot);
    for (const auto& move : solution) overlapping.Play(move);
    // The first two pieces are of the same type, so this stays a valid set of five. It still
    // covers twenty cells when doubles are counted, so a check of the number alone would take it
    // for solved.
    overlapping.pieces[1] = overlapping.pieces[0];
    EXPECT_FALSE(overlapping.IsSolved());
    EXPECT_EQ(overlapping.Covered().size(), boot.key.size());
}

TEST(Chapter2Rules, TheChangersPairsReachOnlyAFifthOfTheirOrders) {
    RingPairs changer = Changer();
    const std::vector<int> start = changer.tokens;
    for (int turn = 0; turn < 4; ++turn) changer.Turn(0);
    EXPECT_EQ(changer.tokens, start);
    changer.Turn(2);
    changer.Turn(2, false);
    EXPECT_EQ(changer.tokens, start);
    changer.Turn(0);
    EXPECT_THAT(changer.tokens, ElementsAre(start[3], start[0], start[1], start[2], start[4], start[5], start[6],
                                            start[7], start[8], start[9], start[10], start[11]))
        << "forward, each token goes one place on round its ring";

    // Every arrangement that the four buttons reach: 120 orders for each pair of rings.
    std::set<std::vector<int>> seen{start};
    std::vector<Rules::RingBoard> queue{Changer().Board()};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const int ring : queue[i].Moves()) {
            Rules::RingBoard next = queue[i];
            next.Play(ring);
            if (seen.insert(next.values).second) queue.push_back(next);
        }
    }
    // The pairs turn independently, so their counts multiply: 120 of the 720 orders of six tokens
    // for each, 14400 together.
    EXPECT_EQ(seen.size(), 120u * 120u);
}

TEST(Chapter2Rules, ACableNeverSwallowsItselfAndLiesEitherWayRound) {
    ChainMaze cables = Cables();
    // Its head cannot step into the cell of its own second ball.
    cables.chains[3] = {13, 14, 15};
    EXPECT_EQ(cables.Target({3, true, 3}), std::nullopt) << "to the right is its own second ball";
    EXPECT_EQ(cables.Target({3, true, 2}), 12);
    // This cable's ends belong on 5 and 9, and here its head is on 9 and its tail on 5.
    cables.chains[3] = {9, 5};
    EXPECT_TRUE(cables.IsPlaced(3)) << "head on the tail's end cell";
    // Two cells side by side: the left one is open to the right, but the right one is shut to the
    // left.
    EXPECT_FALSE(ChainMaze::AreWallsSound({.columns = 2, .open = {{0, 0, 0, 1}, {0, 0, 0, 0}}}, 2))
        << "a wall told from one side only";
}

}  // namespace
}  // namespace Hollowmere
