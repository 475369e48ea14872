#pragma once

#include <array>
#include <string_view>
#include <vector>

/// The boards, answers and starts that chapter 6's scenes give its locks. The tests prove each with the lock's own
/// rules.
namespace Hollowmere::Ch6Layouts {

/// The nursery's quilt: three boards of nine by nine, cells row by row. Each has its solution, its given cells and
/// the patches that its picture draws, one letter a patch; every row, column and patch of a solution holds 1 to 9
/// once, and the givens lead to the solution alone.
inline constexpr int kQuiltBoards = 3;
inline constexpr int kQuiltCells = 81;
// clang-format off
inline constexpr std::array<std::array<int, kQuiltCells>, kQuiltBoards> kQuiltSolutions{{
    {2, 7, 5, 4, 6, 8, 3, 9, 1,
     9, 5, 6, 8, 1, 7, 2, 4, 3,
     4, 3, 7, 1, 2, 9, 6, 5, 8,
     1, 9, 3, 6, 4, 2, 8, 7, 5,
     8, 2, 9, 5, 3, 1, 7, 6, 4,
     5, 4, 8, 7, 9, 6, 1, 3, 2,
     7, 6, 1, 2, 5, 3, 4, 8, 9,
     3, 8, 2, 9, 7, 4, 5, 1, 6,
     6, 1, 4, 3, 8, 5, 9, 2, 7},
    {5, 8, 1, 4, 2, 6, 7, 3, 9,
     8, 5, 6, 9, 7, 3, 2, 1, 4,
     2, 9, 3, 6, 8, 1, 5, 4, 7,
     4, 3, 8, 2, 9, 7, 1, 6, 5,
     6, 1, 9, 7, 4, 5, 8, 2, 3,
     1, 6, 7, 5, 3, 4, 9, 8, 2,
     9, 7, 4, 1, 6, 2, 3, 5, 8,
     3, 2, 5, 8, 1, 9, 4, 7, 6,
     7, 4, 2, 3, 5, 8, 6, 9, 1},
    {8, 3, 5, 4, 2, 1, 7, 6, 9,
     5, 4, 8, 9, 6, 7, 3, 1, 2,
     9, 6, 7, 1, 3, 5, 8, 2, 4,
     3, 5, 2, 7, 4, 6, 1, 9, 8,
     2, 1, 6, 8, 9, 3, 5, 4, 7,
     7, 8, 4, 2, 5, 9, 6, 3, 1,
     6, 9, 1, 3, 7, 2, 4, 8, 5,
     4, 7, 9, 6, 1, 8, 2, 5, 3,
     1, 2, 3, 5, 8, 4, 9, 7, 6}}};
// clang-format on
inline constexpr std::array<int, 21> kQuiltGivens0{3,  5,  9,  11, 12, 26, 29, 32, 34, 38, 40,
                                                   42, 46, 48, 51, 54, 68, 69, 71, 75, 77};
inline constexpr std::array<int, 20> kQuiltGivens1{4,  10, 12, 14, 17, 22, 25, 34, 35, 38,
                                                   42, 45, 46, 55, 58, 63, 66, 68, 70, 76};
inline constexpr std::array<int, 22> kQuiltGivens2{0,  4,  8,  14, 15, 19, 22, 27, 31, 35, 38,
                                                   42, 45, 49, 53, 58, 61, 65, 66, 72, 76, 80};
inline constexpr std::array<std::string_view, kQuiltBoards> kQuiltPatches{
    "AAAAAAABC"
    "ADDDADBBC"
    "DDEDDDBBC"
    "EEEEEEBCC"
    "EFFEBBBCC"
    "FFGGGGGGC"
    "FFFGHIGIC"
    "FFHHHIGII"
    "HHHHHIIII",
    "AAAAAAAAA"
    "BBCDDDDEE"
    "BBCDDDDDE"
    "BBCCFFFEE"
    "GBCCCFFEE"
    "GBGCFFEEH"
    "GBGCFFHHH"
    "GGGGHHHHH"
    "IIIIIIIII",
    "AAAAAAABC"
    "DDDAABBBC"
    "DDDDDBBBC"
    "EEDFFGGBC"
    "EFFFFGCBC"
    "EEHFFGCCC"
    "EEHFGGGGI"
    "EHHHIIIGI"
    "EHHHHIIII"};

/// The telescope's joystick: the bus's way past the gate, up, left, up, right (1 up, 2 down, 3 left, 4 right).
inline constexpr std::string_view kTelescopeCode = "1314";

/// The desk drawer's four slots; each one's column and row are drawn when the chapter is set up.
inline constexpr int kDeskDrawerSlots = 4;

/// The doll on its stand, by part: the handkerchief (shown in every state but 0), the mask (shown in state 0 only),
/// the upper arm and the forearm (each state a turn of -10 degrees). Posed as the photograph shows her waving at the
/// bus: handkerchief up, mask down, arm raised.
inline constexpr std::array<int, 4> kDollStart{0, 0, 0, 0};
inline constexpr std::array<int, 4> kDollStates{2, 2, 12, 6};
inline constexpr std::array<int, 4> kDollTarget{1, 1, 9, 3};

/// The roof's stars, a teapot to join in one stroke: seven dots in the drawing area and the ten segments between
/// them (body, lid, spout, handle). Dots 2 and 3 meet three segments each, so a stroke runs from one to the other.
inline constexpr std::array<std::array<int, 2>, 7> kStarDots{
    {{-80, 80}, {80, 80}, {80, -80}, {-80, -80}, {0, 140}, {170, 40}, {-160, 0}}};
inline constexpr std::array<std::array<int, 2>, 10> kStarSegments{
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 1}, {1, 5}, {5, 2}, {3, 6}, {6, 0}}};

/// The plug board's four sockets, in the plugs' drawing area, and the reach within which a plug sits on one. The
/// socket each plug belongs on is drawn when the chapter is set up; the stag's head pictures it.
inline constexpr std::array<std::array<int, 2>, 4> kPlugSockets{{{-180, 120}, {180, 120}, {-180, -120}, {180, -120}}};
inline constexpr int kPlugScope = 30;

/// The generator room's governor: three grids of five by five played in a row, cells row by row, directions 0 up,
/// 1 down, 2 left, 3 right. Each piece is its type and how it moves (as the lock numbers them), its cell, direction,
/// quarter turns and turns in all, and a sliding piece's two cells.
struct GovernorPiece {
    int type, moving, cell, direction, rotate, maxRotate;
    std::array<int, 2> moveCells;
};
inline constexpr int kGovernorSide = 5;
inline constexpr std::array<int, 3> kGovernorKeys{1, 1, 2};
// Types: 1 origin, 2 destination, 3 bouncer, 4 mirror, 5 transfer, 6 block, 7 gate, 8 key. Moving: 0 fixed, 1 slides,
// 2 turns.
inline constexpr std::array<GovernorPiece, 4> kGovernor0{{
    {1, 0, 20, 0, 0, 1, {}},  // up the left edge
    {3, 2, 0, 0, 0, 4, {}},   // turned twice, along the top
    {8, 0, 2, 0, 0, 1, {}},
    {2, 0, 4, 2, 0, 1, {}},
}};
inline constexpr std::array<GovernorPiece, 7> kGovernor1{{
    {1, 0, 24, 2, 0, 1, {}},  // along the bottom
    {4, 2, 22, 0, 1, 2, {}},  // turned once, up the middle
    {7, 2, 12, 0, 0, 2, {}},  // turned once, open upwards
    {8, 0, 7, 0, 0, 1, {}},
    {3, 2, 2, 0, 0, 4, {}},      // turned three times, to the left
    {6, 1, 1, 0, 0, 1, {1, 6}},  // slid down out of the way
    {2, 0, 0, 3, 0, 1, {}},
}};
inline constexpr std::array<GovernorPiece, 9> kGovernor2{{
    {1, 0, 10, 3, 0, 1, {}},  // along the middle row
    {8, 0, 11, 0, 0, 1, {}},
    {7, 2, 12, 0, 1, 2, {}},  // turned once, open across
    {5, 0, 13, 0, 0, 1, {}},  // on from the top row
    {5, 0, 3, 0, 0, 1, {}},
    {3, 2, 4, 0, 0, 4, {}},      // turned three times, down the right edge
    {6, 1, 9, 0, 0, 1, {9, 8}},  // slid left out of the way
    {8, 0, 19, 0, 0, 1, {}},
    {2, 0, 24, 0, 0, 1, {}},
}};

/// The bedroom's round table: stops 0-23 clockwise from the top on the ring, 24-26 the disc's groove; the token
/// starts on 13. Tracks by the disc's quarter turns, the first that lists the token's stop counting.
inline constexpr int kRoundTableStops = 27;
inline constexpr int kRoundTableStart = 13;
inline const std::vector<std::vector<std::vector<int>>> kRoundTableTracks{
    {{15, 24, 25, 26, 3}, {13, 14, 15}, {3, 4, 5, 6, 7, 8, 9}, {9, 10}},
    {{9, 10}, {21, 24, 25, 26, 9}, {13, 14, 15}, {3, 4, 5, 6, 7, 8, 9}},
    {{3, 24, 25, 26, 15}, {13, 14, 15}, {3, 4, 5, 6, 7, 8, 9}, {9, 10}},
    {{9, 10}, {9, 24, 25, 26, 21}, {13, 14, 15}, {3, 4, 5, 6, 7, 8, 9}},
};

/// The wall safe's code, step by step: the button held (0 the left, turning the dial anticlockwise) and the mark let
/// go on, counted clockwise from the top in eighths. The pocket watch's hand ticks the same marks out.
inline constexpr std::array<int, 3> kWallSafeButtons{0, 1, 0};
inline constexpr std::array<int, 3> kWallSafeMarks{6, 3, 1};

/// The porch clock: the hour and minute hands on twelve positions, turning clockwise. It first stands at half past
/// twelve, where neither hand hides the other, and each later stage starts where the last one ended: four o'clock,
/// half past eight (the minute hand on 6), eleven; the hall mirror's shadows draw them.
inline constexpr int kClockPositions = 12;
inline constexpr std::array<std::array<int, 2>, 3> kClockStarts{{{0, 6}, {4, 0}, {8, 6}}};
inline constexpr std::array<std::array<int, 2>, 3> kClockTargets{{{4, 0}, {8, 6}, {11, 0}}};

/// The porch's meter box: four strips for 1102, the time on the pocket watch, and three gears on four screws, -1 the
/// empty one. The four jumps gear 0, gear 2, gear 0, gear 1 bring the start to the lid's outlines.
inline constexpr std::array<int, 4> kMeterBoxDigits{1, 1, 0, 2};
inline constexpr std::array<int, 4> kMeterBoxGearStart{2, -1, 0, 1};
inline constexpr std::array<int, 4> kMeterBoxGearKey{0, 1, 2, -1};
inline constexpr std::array<int, 4> kMeterBoxGearAnswer{0, 2, 0, 1};

/// The landing's embroidery frame, five holes by five: the four pairs of thread ends (red, blue, green, yellow) and
/// the threads that join them through all 25 holes, each from its first end.
inline constexpr int kEmbroideryWidth = 5;
inline const std::vector<std::vector<int>> kEmbroideryEnds{{0, 9}, {5, 24}, {10, 23}, {20, 22}};
inline const std::vector<std::vector<int>> kEmbroideryThreads{
    {0, 1, 2, 3, 4, 9}, {5, 6, 7, 8, 13, 14, 19, 24}, {10, 11, 12, 17, 18, 23}, {20, 15, 16, 21, 22}};

/// The generator room's flywheel: the hub, stop 0, joined to each rim stop 1 to 6, and each rim stop to its two rim
/// neighbours. No stop cuts the wheel in two and it has triangles, so every arrangement of the six cogs can be
/// reached. Each stop's neighbours, first preferred; the target leaves the hub empty.
inline constexpr int kFlywheelStops = 7;
inline constexpr std::array<std::array<int, 3>, kFlywheelStops - 1> kFlywheelRim{
    {{0, 6, 2}, {0, 1, 3}, {0, 2, 4}, {0, 3, 5}, {0, 4, 6}, {0, 5, 1}}};
inline constexpr std::array<int, kFlywheelStops - 1> kFlywheelHub{1, 2, 3, 4, 5, 6};
inline constexpr std::array<int, kFlywheelStops> kFlywheelKey{0, 1, 2, 3, 4, 5, 6};

/// The regulator's three dials of eight, and their targets.
inline constexpr int kRegulatorPositions = 8;
inline constexpr std::array<int, 3> kRegulatorKey{5, 2, 7};

/// The rocking horse's rug: four by four tiles, row by row, the horse moving as a chess knight.
inline constexpr int kRugSide = 4;

/// The glass door's four switches of four symbols: teacup 0, slice of cake 1, bus 2, lamp 3, as the sampler shows.
inline constexpr std::array<int, 4> kGlassDoorStart{2, 3, 0, 1};
inline constexpr std::array<int, 4> kGlassDoorKey{0, 1, 2, 3};

/// The nursery's pattern pieces, by figure: the dress, the bonnet and the coat, each piece unlike the others of its
/// figure and set on its answer in the scene; the sheet slides up this far after each figure. The cake stand's plate
/// is five shards, set the same way. Both take a piece within 10 of its answer on each axis.
inline constexpr std::array<int, 3> kPatternPieces{5, 4, 6};
inline constexpr float kPatternSlide = 208;
inline constexpr int kPlateShards = 5;
inline constexpr float kFitTolerance = 10;

/// The living room's masks on their four hooks: milkman 0, vicar 1, postman 2, the driver of the 4 3, as the
/// visiting cards on the mantel run.
inline constexpr std::array<int, 4> kMaskKey{0, 1, 2, 3};

/// The tea trolley's twelve desserts: eight light and four heavy. Every scale is level when its two pans hold the
/// same number of heavy ones.
inline constexpr std::array<int, 12> kDessertWeights{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};

/// The lamp panel's partners: top lamp i with bottom lamp kLampPartners[i], as the chalk lines on the door join them.
inline constexpr std::array<int, 4> kLampPartners{2, 0, 3, 1};

/// The pocket watch: the angles its hand ticks out, anticlockwise, and the one angle each of its three lights plays,
/// the wall safe's marks in turn.
inline constexpr std::array<int, 3> kWatchAngles{90, 225, 315};
inline constexpr std::array<int, 3> kWatchSequences{0, 1, 2};

}  // namespace Hollowmere::Ch6Layouts
