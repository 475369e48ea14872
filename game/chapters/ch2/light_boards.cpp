/*
 * Works out the sums, the lights that a list of presses leaves lit, and the moves open to a
 * player. The static helpers set up a temporary board and run the ordinary rules on it, so they
 * cannot drift from play.
 */
#include "game/chapters/ch2/light_boards.h"

#include <numeric>

#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {
namespace {

// Three lamps give 0, 1, 2: any of them may be pressed at any time, so the moves never depend on
// the state.
std::vector<int> AllOf(int count) {
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace

std::vector<int> SumBox::TargetsOf(const std::vector<int>& solution, const std::vector<std::vector<int>>& groups) {
    return SumBox{.lamps = solution, .groups = groups}.Sums();
}

std::vector<int> SumBox::Sums() const {
    std::vector<int> sums;
    for (const std::vector<int>& group : groups) {
        int sum = 0;
        // Colour numbers are added: lamps at 1, 0 and 2 with the group {0, 2} give 3.
        for (const int lamp : group) sum += lamps[lamp];
        sums.push_back(sum);
    }
    return sums;
}

std::vector<SumBox::Move> SumBox::Moves() const {
    return AllOf(static_cast<int>(lamps.size()));
}

std::vector<int> FlipBoard::Pressed(int count, const std::vector<std::vector<int>>& linked,
                                    const std::vector<int>& presses) {
    FlipBoard board{.lights = std::vector<int>(count), .linked = linked};
    for (const int light : presses) board.Play(light);
    return board.lights;
}

std::vector<FlipBoard::Move> FlipBoard::Moves() const {
    return AllOf(static_cast<int>(lights.size()));
}

void FlipBoard::Play(Move light) {
    Rules::PressLight(lights, light, linked[light]);
}

}  // namespace Hollowmere
