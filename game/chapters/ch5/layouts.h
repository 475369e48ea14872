#pragma once

#include <array>
#include <string_view>

/// The boards, answers and starts that chapter 5's scenes give its locks. The tests prove each with the lock's own
/// rules.
namespace Hollowmere::Ch5Layouts {

/// The yard's lamp box: three lamps, all dark at the start and all lit when solved, and the buttons that light them.
inline constexpr std::array<int, 3> kLampBoxStart{0, 0, 0};
inline constexpr std::array<int, 3> kLampBoxKey{1, 1, 1};
inline constexpr std::array<int, 4> kLampBoxAnswer{0, 1, 0, 2};

/// The parcel locker's keypad: the ten digits on keys 0-9, the lower-case letters on keys 10-35 and the capitals 26
/// labels further on; the code Qb7Kd4, as label indices.
inline constexpr int kLockerLetters = 26;
inline constexpr std::array<int, 6> kLockerCode{10 + 16 + kLockerLetters, 10 + 1, 7,
                                                10 + 10 + kLockerLetters, 10 + 3, 4};

/// The flower bed's two rings of six beds, each listed clockwise; they share beds 1 and 2. Five kinds of insect
/// (bee, ladybird, snail, butterfly, beetle) are dealt as bed mod 5, and the gardening club's plan asks for the same.
inline constexpr int kFlowerBedKinds = 5;
inline constexpr std::array<std::array<int, 6>, 2> kFlowerBedRings{{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 2, 1}}};
inline constexpr std::array<int, 10> kFlowerBedTarget{0, 1, 2, 3, 4, 0, 1, 2, 3, 4};

/// The court drill, five cones wide and five deep with the corners 0, 1, 23 and 24 missing: -1 no cone, 0 a cone to
/// number, else a number chalked beside the cone. Its one chain from 1 to 21 after the start is the skip's path.
inline constexpr int kCourtDrillWidth = 5;
// clang-format off
inline constexpr std::array<int, 25> kCourtDrill{
    -1, -1,  0,  0, 21,
     0,  5,  0,  0,  0,
     0,  0, 11, 16,  0,
     0,  0,  0,  0,  0,
     1,  0,  0, -1, -1};
// clang-format on
inline constexpr std::array<int, 20> kCourtDrillPath{15, 10, 5, 6, 11, 16, 21, 22, 17, 12,
                                                     7,  2,  3, 8, 13, 18, 19, 14, 9,  4};

/// The fuse box's circuit, four cells across and three down (x right, y down). Each piece is its start cell, its
/// movement type (2 slides both ways, 3 is fixed) and its terminals up, down, left and right (1 red, 2 blue), then
/// its solved cell and turn in degrees. Solved, a red loop of corners and straights runs round the red-and-blue cross
/// at (2, 1), and blue runs from the source at (1, 1) through the cross to the end at (3, 1); (3, 0) and (3, 2) are
/// free. The start is the solved board scrambled by legal moves: the blue end slid up, the corner at (2, 2) slid
/// right and turned once, and the corner at (0, 0) turned twice.
inline constexpr int kCircuitWidth = 4;
inline constexpr int kCircuitHeight = 3;
struct CircuitPieceLayout {
    int x, y, moveType;
    std::array<int, 4> sides;
    int solvedX, solvedY, solvedTurn;
};
// clang-format off
inline constexpr std::array<CircuitPieceLayout, 10> kCircuit{{
    {0, 0, 2, {1, 0, 1, 0}, 0, 0, -180},  // corner, turned twice
    {1, 0, 2, {0, 0, 1, 1}, 1, 0, 0},     // straight
    {2, 0, 2, {0, 1, 1, 0}, 2, 0, 0},     // corner
    {0, 1, 2, {1, 1, 0, 0}, 0, 1, 0},     // straight
    {1, 1, 3, {0, 0, 0, 2}, 1, 1, 0},     // the blue source
    {2, 1, 3, {1, 1, 2, 2}, 2, 1, 0},     // the cross
    {3, 0, 2, {0, 0, 2, 0}, 3, 1, 0},     // the blue end, slid up
    {0, 2, 2, {1, 0, 0, 1}, 0, 2, 0},     // corner
    {1, 2, 2, {0, 0, 1, 1}, 1, 2, 0},     // straight
    {3, 2, 2, {1, 0, 0, 1}, 2, 2, -270},  // corner, slid right and turned once
}};
// clang-format on
/// The four corners have turn buttons.
inline constexpr std::array<int, 4> kCircuitTurnable{0, 2, 7, 9};

/// The form room's ceiling: eight lamps, each lit in turn in an order drawn at every start.
inline constexpr int kCeilingLamps = 8;

/// The weight app's password on Mina's phone, the digits pencilled behind the corridor's low photo.
inline constexpr char kPhonePassword[] = "1109";

/// The office bomb: four slots of five symbols (treble clef, sharp, flat, rest, crotchet), nine tries and two
/// minutes. A code never uses a symbol twice.
inline constexpr int kBombSlots = 4;
inline constexpr int kBombSymbols = 5;
inline constexpr int kBombTries = 9;
inline constexpr int kBombSeconds = 120;

/// The office cabinet's tray, six cells wide and four rows deep, row by row: -1 no tile, 0 a tile, 1 the ball. Twenty
/// tiles, and walks over them all, such as up, up, right, right, down, down, left, down, right, right, up, up, up,
/// right, right, down, down, left, down.
inline constexpr int kCabinetWidth = 6;
inline constexpr int kCabinetHeight = 4;
// clang-format off
inline constexpr std::array<int, 24> kCabinet{
     0,  0,  0,  0,  0,  0,
     0, -1,  0,  0, -1,  0,
     1,  0,  0,  0,  0,  0,
    -1,  0,  0,  0,  0, -1};
// clang-format on

/// The music room's piano: eight keys, C to C, numbered from 0. The hymn book's tune in two lines, the first of
/// seven notes; the replay pauses between them.
inline constexpr int kPianoKeys = 8;
inline constexpr std::string_view kPianoTune = "420244411";

/// The music room's safe: three dials of four positions, all at rest for the answer, and the pointer's five heights,
/// at rest and at the four levels of the handle.
inline constexpr int kSafePositions = 4;
inline constexpr std::array<int, 3> kSafeKey{0, 0, 0};
inline constexpr std::array<float, 5> kSafePointerY{0, 40, 80, 120, 160};

/// Room 9's wood picture: four strips of six tiles, which start slid on by these offsets in a shuffled order, and the
/// left edge of each strip's first slot, the one waiting to come in.
inline constexpr std::array<int, 4> kWoodPictureOffsets{2, 3, 5, 1};
inline constexpr int kWoodPictureTiles = 6;
inline constexpr float kWoodPictureX = -177;

}  // namespace Hollowmere::Ch5Layouts
