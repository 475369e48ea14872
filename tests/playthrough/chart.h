#pragma once

#include <map>
#include <string>
#include <vector>

namespace Playthrough {

using Strings = std::vector<std::string>;

/// Something to do in a room, and what must hold first.
struct Move {
    Strings needs;
    Strings actions;
    bool isUpsideDown = false;
};

struct ChartStep : Move {
    const std::string& Name() const { return done.front(); }

    Strings done;
    std::string room;
    bool isLast = false;
};

struct Way : Move {
    std::string to;
};

/// How a chapter is played (docs/playthrough.md).
struct Chart {
    /// Empty for a chapter that has none. Throws on a file that cannot be read.
    static Chart Load(int chapter);

    std::vector<ChartStep> steps;
    std::multimap<std::string, Way> ways;  ///< by the room they leave
};

}  // namespace Playthrough
