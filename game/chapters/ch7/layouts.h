#pragma once

#include <array>
#include <string_view>
#include <vector>

/// The boards, answers and starts that chapter 7's scenes give its locks. The tests prove each with the lock's own
/// rules.
namespace Hollowmere::Ch7Layouts {

/// The lantern frame: nineteen lamps in rows of 3, 4, 5, 4 and 3 from the top left, each blue (0), red (1) or white
/// (2). The solved colours, the lamp of each of the seven buttons, and the lamps that each button recolours.
inline constexpr int kLanternCells = 19;
inline constexpr int kLanternButtons = 7;
inline constexpr std::array<int, kLanternCells> kLanternKey{0, 0, 0, 0, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 0, 0, 0, 0};
inline constexpr std::array<int, kLanternButtons> kLanternButtonCells{9, 4, 5, 10, 14, 13, 8};
inline const std::array<std::vector<int>, kLanternButtons> kLanternLists{{
    {4, 5, 8, 10, 13, 14},
    {0, 3, 8, 9},
    {1, 2, 6, 9, 10},
    {5, 6, 11, 15, 14, 9},
    {9, 10, 15, 18, 17, 13},
    {8, 9, 14, 17, 16, 12},
    {3, 4, 9, 13, 12, 7},
}};

/// The pub's cellar: nine stored cellars of nine by nine cells, three to each of the three stages. A row of a map reads
/// 'x' for no cell, 'W' for a wall and 'o' for floor; cell c is row c / 9, column c % 9. Barrel i is taken to chalk
/// mark i by a skip; some barrels start on a mark.
inline constexpr int kCellarSide = 9;
inline constexpr int kCellarCells = kCellarSide * kCellarSide;
inline constexpr int kCellarMaps = 9;
inline constexpr int kCellarStages = 3;
inline constexpr int kCellarMaxBarrels = 6;
// clang-format off
inline constexpr std::array<std::array<std::string_view, kCellarSide>, kCellarMaps> kCellarRows{{
    {"xxxxxxxxx", "xxWWWWxxx", "xxWooWWxx", "xxWoooWxx", "xxWoooWWx", "xxWooooWx", "xxWooooWx", "xxWWWWWWx", "xxxxxxxxx"},
    {"xxxxxxxxx", "xxxWWWWxx", "xxxWooWWW", "xWWWooooW", "xWooooooW", "xWoooWooW", "xWWWoooWW", "xxWWWWWWx", "xxxxxxxxx"},
    {"xxxxxxxxx", "xxWWWWxxx", "xxWooWxxx", "xxWooWWWW", "xxWoooooW", "xWWoooooW", "xWoooWWWW", "xWoooWxxx", "xWWWWWxxx"},
    {"xxxxxxxxx", "WWWxxxxxx", "WoWWWWWxx", "WoooooWxx", "WoWoWoWWW", "WoooooooW", "WWWoooooW", "xxWWWoooW", "xxxxWWWWW"},
    {"xxxxxxxxx", "xxxWWWWWx", "xxxWoooWW", "xWWWooooW", "xWooooooW", "xWooooWWW", "xWWoooWxx", "xxWooWWxx", "xxWWWWxxx"},
    {"xxxxxxxxx", "xxWWWWWxx", "xxWoooWxx", "xWWoooWWW", "xWooooooW", "xWooooooW", "xWWoooWWW", "xxWWWWWxx", "xxxxxxxxx"},
    {"xxxxxxxxx", "xWWWWWWWW", "xWWoooWoW", "xWooooooW", "xWooooWWW", "xWoWooooW", "xWoooWWoW", "xWooooooW", "xWWWWWWWW"},
    {"xxxxxxxxx", "xWWWWWxxx", "xWoooWxxx", "WWoooWWWW", "WoooooooW", "WoooooooW", "WWoWooWWW", "xWooooWxx", "xWWWWWWxx"},
    {"xxxWWWWWx", "xxWWoooWx", "xxWooWoWx", "xWWooooWx", "xWoooooWW", "xWooooooW", "xWWoWoooW", "xxWoooWWW", "xxWWWWWxx"},
}};
// clang-format on
/// Each map's barrels and marks, as many of one as of the other (3 in stage 1, 4 in stage 2, 6 in stage 3), and the
/// potman's start.
struct CellarStart {
    std::array<int, kCellarMaxBarrels> barrels{};
    std::array<int, kCellarMaxBarrels> marks{};
    int count = 0;
    int potman = 0;
};
inline constexpr std::array<CellarStart, kCellarMaps> kCellarStarts{{
    {{41, 50, 49}, {40, 31, 39}, 3, 30},
    {{39, 40, 41}, {32, 51, 58}, 3, 38},
    {{42, 49, 50}, {40, 41, 42}, 3, 52},
    {{49, 50, 59, 60}, {19, 28, 29, 30}, 4, 70},
    {{32, 42, 39, 57}, {31, 40, 49, 58}, 4, 23},
    {{39, 40, 41, 42}, {48, 49, 50, 51}, 4, 38},
    {{31, 32, 39, 41, 49, 57}, {34, 47, 56, 65, 68, 57}, 6, 40},
    {{29, 30, 39, 40, 49, 50}, {29, 38, 39, 48, 49, 58}, 6, 20},
    {{30, 33, 40, 41, 48, 51}, {31, 32, 39, 42, 49, 50}, 6, 66},
}};
/// The fewest steps of the potman that clear each map.
inline constexpr std::array<int, kCellarMaps> kCellarShortest{75, 65, 91, 125, 48, 61, 192, 80, 81};

/// The ball board: 5 cells a row, 4 rows, numbered row by row; -1 a drain, 0 empty, 1 a ball. The pattern that opens
/// it (balls on 1, 2, 3, 8, 11 and 12 round the drains on 6 and 13).
inline constexpr int kBallRow = 5;
inline constexpr int kBallRows = 4;
inline constexpr int kBallCells = kBallRow * kBallRows;
inline constexpr int kBalls = 6;
inline constexpr std::array<int, kBallCells> kBallKey{0, 1, 1, 1, 0, 0, -1, 0, 1, 0, 0, 1, 1, -1, 0, 0, 0, 0, 0, 0};

/// The mask stall's five masks: the clerk, the publican, the vicar, the showman and the driver.
inline constexpr int kMaskStallMasks = 5;

/// The church's west door: four dials of eight positions, starting at 0, under the four saints' heads.
inline constexpr int kChurchDoorDials = 4;
inline constexpr int kChurchDoorPositions = 8;
inline constexpr std::array<int, kChurchDoorDials> kChurchDoorStart{0, 0, 0, 0};

/// The chancel's six carved stones: a lantern, a hand, a bus, a bell, a key and a book.
inline constexpr int kChancelSteps = 6;

/// The seal: four rings of eight settings, centred at (-130, 130), (130, 130), (-130, -130) and (130, -130) with a
/// radius of 130 times the square root of two, so that rings side by side share two settings and all four the
/// middle. Each ring's settings run clockwise from its top, 45 degrees apart. The target: yellow (0) on the five shared
/// settings, and each ring's own settings in its colour, red (1), blue (2), green (3) and violet (4).
inline constexpr int kSealRings = 4;
inline constexpr int kSealRingSettings = 8;
inline constexpr int kSealSettings = 25;
inline constexpr float kSealRadius = 183.847763f;
inline constexpr std::array<std::array<float, 2>, kSealRings> kSealCentres{
    {{-130, 130}, {130, 130}, {-130, -130}, {130, -130}}};
inline constexpr std::array<std::array<int, kSealRingSettings>, kSealRings> kSealRing{{
    {0, 1, 2, 3, 4, 5, 6, 7},
    {8, 9, 10, 11, 12, 3, 13, 1},
    {14, 3, 15, 16, 17, 18, 19, 5},
    {20, 11, 21, 22, 23, 16, 24, 3},
}};
inline constexpr std::array<int, kSealSettings> kSealKey{1, 0, 1, 0, 1, 0, 1, 1, 2, 2, 2, 0, 2,
                                                         2, 3, 3, 0, 3, 3, 3, 4, 4, 4, 4, 4};

/// The bell lamp's two arrangements of mirrors: per mirror, the mirror the beam reaches next toward each side (up,
/// right, down, left), -1 off the board; the mirror the beam enters by, the one it must leave from (upward, off the
/// board), and the turns that lead it through every mirror once. The first is a full 3 by 3, the second 3 by 4
/// without (1, 1) and (2, 3), each row by row.
struct BeamArrangement {
    std::vector<std::array<int, 4>> next;
    int origin = 0;
    int destination = 0;
    std::vector<int> key;
};
inline const std::array<BeamArrangement, 2> kBeamArrangements{{
    {{{-1, 1, 3, -1},
      {-1, 2, 4, 0},
      {-1, -1, 5, 1},
      {0, 4, 6, -1},
      {1, 5, 7, 3},
      {2, -1, 8, 4},
      {3, 7, -1, -1},
      {4, 8, -1, 6},
      {5, -1, -1, 7}},
     6,
     2,
     {1, 2, 0, 0, 2, 0, 0, 1, 0}},
    {{{-1, 1, 4, -1},
      {-1, 2, 8, 0},
      {-1, 3, 5, 1},
      {-1, -1, 6, 2},
      {0, 5, 7, -1},
      {2, 6, 9, 4},
      {3, -1, -1, 5},
      {4, 8, -1, -1},
      {1, 9, -1, 7},
      {5, -1, -1, 8}},
     7,
     2,
     {1, 2, 0, 3, 0, 1, 0, 0, 1, 0}},

}};

/// The sweethearts' honeycomb: cells 0-18 in five columns of 3, 4, 5, 4 and 3, each numbered from the top. Per cell,
/// its neighbours up, right-up, right-down, down, left-down and left-up (the lock's order of directions), -1 at the
/// edge. Nine layouts, three to a stage: the cells missing, the hearts' start cells and the target cells.
inline constexpr int kHoneyCells = 19;
inline constexpr std::array<std::array<int, 6>, kHoneyCells> kHoneyNext{{
    {-1, 3, 4, 1, -1, -1},    {0, 4, 5, 2, -1, -1},     {1, 5, 6, -1, -1, -1},    {-1, 7, 8, 4, 0, -1},
    {3, 8, 9, 5, 1, 0},       {4, 9, 10, 6, 2, 1},      {5, 10, 11, -1, -1, 2},   {-1, -1, 12, 8, 3, -1},
    {7, 12, 13, 9, 4, 3},     {8, 13, 14, 10, 5, 4},    {9, 14, 15, 11, 6, 5},    {10, 15, -1, -1, -1, 6},
    {-1, -1, 16, 13, 8, 7},   {12, 16, 17, 14, 9, 8},   {13, 17, 18, 15, 10, 9},  {14, 18, -1, -1, 11, 10},
    {-1, -1, -1, 17, 13, 12}, {16, -1, -1, 18, 14, 13}, {17, -1, -1, -1, 15, 14},
}};
struct HoneyLayout {
    std::vector<int> missing, hearts, targets;
};
inline const std::array<HoneyLayout, 9> kHoneyLayouts{{
    {{1, 6, 16}, {3, 8}, {2, 15}},
    {{1, 12, 18}, {0, 8}, {5, 17}},
    {{9, 12, 14, 17, 18}, {5, 11}, {0, 7}},
    {{1, 3, 5, 15, 17}, {4, 7, 16}, {6, 9, 14}},
    {{1, 12, 14, 16}, {7, 17, 18}, {2, 8, 11}},
    {{6, 7, 12, 17}, {3, 9, 10}, {0, 5, 14}},
    {{1, 13, 14}, {5, 11, 16}, {0, 8, 10}},
    {{1, 7, 10, 11, 15}, {6, 8, 14, 18}, {0, 4, 5, 12}},
    {{2, 3, 6, 12, 17}, {0, 5, 8, 14}, {7, 9, 11, 18}},
}};

/// The square's paving: nine tiles, row by row, each a lantern (0), a star (1), a wheel (2) or a bell (3), as the
/// notebook's rubbing shows them.
inline constexpr int kPavingTiles = 9;
inline constexpr std::array<int, kPavingTiles> kPavingKey{0, 1, 2, 1, 3, 1, 2, 1, 0};

/// The office's two prints, side by side about the screen's centre, with equal local coordinates in each. The three
/// stages' counts of spots, the pools they are drawn from, how near a circle must be to a spot on both axes, and the
/// 22 spots (x, y in a print's own frame, every two more than 60 apart).
inline constexpr float kPrintsX = 290;
inline constexpr int kPrintSpots = 22;
inline constexpr std::array<int, 3> kPrintStageSpots{5, 6, 7};
inline const std::array<std::vector<int>, 3> kPrintPools{{
    {0, 1, 2, 3, 4, 5, 6, 7},
    {8, 9, 10, 11, 12, 13},
    {14, 15, 16, 17, 18, 19, 20, 21},
}};
inline constexpr float kPrintTolerance = 30;
inline constexpr std::array<std::array<float, 2>, kPrintSpots> kPrintSpotPlaces{{
    {-150, 160}, {-40, 20},   {170, 40},   {215, -10},  {-200, 60},  {90, 200},   {130, -40},  {-80, -110},
    {10, -160},  {-200, -60}, {-20, 180},  {-120, 100}, {60, -120},  {230, 90},   {-160, -10}, {-240, -130},
    {40, 110},   {-60, 80},   {200, -110}, {110, -170}, {-230, 190}, {250, -170},
}};

/// The code strips. The tower door's two painted numbers take their first three digits from the pool, the first never
/// its 0, and end in 9 and 1; the six eights' digits are the pool's; the magic lantern's five slides are put in a new
/// order at each set-up; the match code is the bench's 8 1 9 and the lid's 4 1 6.
inline constexpr std::array<int, 7> kDoorPool{0, 1, 2, 5, 6, 8, 9};
inline constexpr std::array<int, 2> kDoorLastDigits{9, 1};
inline constexpr std::array<int, 7> kEightsPool{0, 2, 3, 5, 6, 8, 9};
inline constexpr std::array<int, 5> kLanternSlides{0, 1, 2, 3, 4};
inline constexpr std::array<int, 6> kMatchDigits{8, 1, 9, 4, 1, 6};
/// The match code's two stored tables of three figures each: the bench shows the first's last (8 1 9), the lid the
/// second's middle one (4 1 6). A loose matchstick fits a gap in the bench's figures when dropped within this of it.
inline constexpr std::array<int, 9> kMatchGroup1{3, 5, 8, 1, 5, 6, 8, 1, 9};
inline constexpr std::array<int, 9> kMatchGroup2{7, 7, 7, 4, 1, 6, 4, 3, 6};
inline constexpr int kMatchBenchGroup = 2;
inline constexpr int kMatchLidGroup = 1;
inline constexpr float kMatchstickTolerance = 20;

/// The belfry: twelve boards in three rows of four, numbered row by row, each joined to the boards beside, above and
/// below it, but for 0 and 1 and for 2 and 6, where a bell beam lies across. Per board, its neighbours up, right, down
/// and left. The walk starts on board 0 and ends at the ladder on board 11; these are the only two that cross every
/// board once.
inline constexpr int kBelfryBoards = 12;
inline const std::array<std::vector<int>, kBelfryBoards> kBelfryNext{{
    {4},
    {2, 5},
    {3, 1},
    {7, 2},
    {0, 5, 8},
    {1, 6, 9, 4},
    {7, 10, 5},
    {3, 11, 6},
    {4, 9},
    {5, 10, 8},
    {6, 11, 9},
    {7, 10},
}};
inline constexpr int kBelfryStart = 0;
inline constexpr int kBelfryLadder = 11;
inline const std::array<std::vector<int>, 2> kBelfryWalks{{
    {0, 4, 8, 9, 5, 1, 2, 3, 7, 6, 10, 11},
    {0, 4, 8, 9, 10, 6, 5, 1, 2, 3, 7, 11},
}};

/// The peg box in the tower: four sliders of three holes, each step 40 down, all starting at the top; the ringers'
/// card has its pegs in holes 2, 0, 1 and 2.
inline constexpr int kPegBoxSliders = 4;
inline constexpr int kPegBoxHoles = 3;
inline constexpr std::array<float, 2> kPegBoxStep{0, -40};
inline constexpr std::array<int, kPegBoxSliders> kPegBoxStart{0, 0, 0, 0};
inline constexpr std::array<int, kPegBoxSliders> kPegBoxKey{2, 0, 1, 2};

/// The pavilion's ceiling: five switches of three states (off, dim, bright), all off at the start. The middle three
/// are never wanted off, so the drawn answer is never the start.
inline constexpr int kCeilingSwitches = 5;
inline constexpr int kCeilingStates = 3;
inline constexpr std::array<int, kCeilingSwitches> kCeilingStart{0, 0, 0, 0, 0};

/// The stele: four stones of four heights, and the anchored y of each height.
inline constexpr int kSteleStones = 4;
inline constexpr int kSteleHeights = 4;
inline constexpr std::array<int, kSteleHeights> kSteleHeightY{-60, -20, 20, 60};

/// The fountain: the red, blue and yellow bottles pour colours 0, 1 and 2, worth 1, 10 and 100, so that each mix of two
/// is a sum of its own; each basin wants one of the three mixes. The water's tints are chosen so that each mix, the
/// two tints added, looks unlike the others and unlike any single colour.
inline constexpr std::array<int, 3> kFountainValues{1, 10, 100};
inline constexpr std::array<int, 3> kFountainMixes{11, 101, 110};
inline constexpr std::array<std::string_view, 3> kFountainBottles{"QNW_7P_RedWater", "QNW_7P_BlueWater",
                                                                  "QNW_7P_YellowWater"};
inline constexpr std::array<std::string_view, 3> kFountainTints{"#991a1a", "#00508c", "#807800"};

/// The fish tank. The fish to eat at each level of the player's fish, 0 to 10, to grow to the next (level 0 is never
/// played); the speed ranges of the ten fish templates of levels 0 to 9 and of the big fish, in world units a second;
/// and the delay before the next fish by the player's level, 0 to 11, in seconds, longer at the upper levels, where two
/// fish in three are not smaller than the goldfish and each fills more of the water.
inline constexpr std::array<int, 11> kFishScore{2, 2, 2, 3, 3, 3, 3, 4, 5, 6, 8};
inline constexpr int kFishTemplates = 10;
inline constexpr std::array<std::array<float, 2>, kFishTemplates> kFishSpeeds{{{1.00f, 1.30f},
                                                                               {1.07f, 1.37f},
                                                                               {1.14f, 1.44f},
                                                                               {1.21f, 1.51f},
                                                                               {1.28f, 1.58f},
                                                                               {1.35f, 1.65f},
                                                                               {1.42f, 1.72f},
                                                                               {1.49f, 1.79f},
                                                                               {1.56f, 1.86f},
                                                                               {1.63f, 1.93f}}};
inline constexpr std::array<float, 2> kBigFishSpeed{1.0f, 1.2f};
/// How much heavier the goldfish is at each level above the first: at 0.25 it swims at 2 world units a second at level
/// 1, 3 at level 5 and 3.4 as the big fish, where without it the big fish would go at 8.
inline constexpr float kGoldfishHeftPerLevel = 0.25f;
/// The wait for the next fish at each level of the goldfish. It lengthens as the fish grow, so that the tank does not
/// crowd, but not so far that the top levels are a long wait for the few fish that may be eaten; at level 10 every
/// fish but the pike may be eaten.
inline constexpr std::array<std::array<float, 2>, 12> kFishSpawnDelays{{{1.0f, 1.4f},
                                                                        {1.0f, 1.4f},
                                                                        {1.1f, 1.5f},
                                                                        {1.2f, 1.6f},
                                                                        {1.4f, 1.9f},
                                                                        {1.6f, 2.1f},
                                                                        {1.8f, 2.3f},
                                                                        {1.9f, 2.4f},
                                                                        {2.0f, 2.5f},
                                                                        {2.1f, 2.6f},
                                                                        {1.4f, 1.8f},
                                                                        {2.0f, 2.6f}}};

/// The balloon stall: the red, blue and yellow balloons to pop, the blade's rail and the height below which every
/// balloon is a bomb.
inline constexpr std::array<int, 3> kBalloonCounts{3, 4, 2};
inline constexpr float kBladeRailY = 300;
inline constexpr float kBombLine = -400;

/// The pavilion's four paper decorations: a piece's value is its kind and its turn, 0 and 1 the bell (upright, and
/// upside down a cup), 2 and 3 the arrow (pointing up, and down). The wanted hanging is these four in an order drawn at
/// every set-up, the start two upright pieces of each kind in an order of its own, so the start is never the answer.
inline constexpr int kDecorations = 4;
inline constexpr std::array<int, kDecorations> kDecorationValues{0, 1, 2, 3};
inline constexpr std::array<int, kDecorations> kDecorationStart{0, 0, 2, 2};

}  // namespace Hollowmere::Ch7Layouts
