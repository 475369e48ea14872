/*
 * Plays the rules of the grouped lights on plain data: groups gives each light's group and lit its
 * state, index for index. Play lights one and keeps current in step, while LitIn, Complete and
 * PutOut scan a whole group.
 */
#include "game/chapters/ch1/star_board.h"

#include <utility>

namespace Hollowmere {

int StarBoard::LitIn(int group) const {
    int count = 0;
    for (int light = 0; light < static_cast<int>(groups.size()); ++light) count += lit[light] && groups[light] == group;
    return count;
}

int StarBoard::Play(Move light) {
    if (lit[light]) return 0;
    const int group = groups[light];
    if (group != current) PutOut(std::exchange(current, group));
    lit[light] = true;
    if (LitIn(group) < kGroupSize) return 0;
    // With current cleared, the next light of another group finds nothing unfinished to put out,
    // and the whole group stays lit.
    current = 0;
    return group;
}

void StarBoard::Complete(int group) {
    for (int light = 0; light < static_cast<int>(groups.size()); ++light) {
        if (groups[light] == group) lit[light] = true;
    }
}

void StarBoard::PutOut(int group) {
    for (int light = 0; light < static_cast<int>(groups.size()); ++light) {
        if (groups[light] == group) lit[light] = false;
    }
}

std::vector<StarBoard::Move> StarBoard::Moves() const {
    std::vector<Move> moves;
    for (int light = 0; light < static_cast<int>(groups.size()); ++light) {
        if (!lit[light]) moves.push_back(light);
    }
    return moves;
}

bool StarBoard::IsSolved() const {
    int count = 0;
    for (const bool isLit : lit) count += isLit;
    // Two whole groups and four lights of a third make 14, one short of 15.
    return count == kGroups * kGroupSize;
}

}  // namespace Hollowmere
