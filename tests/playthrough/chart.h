#pragma once

#include <map>
#include <string>
#include <variant>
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

/// An answer that a player who has found a clue gives, once it is open on the screen.
struct Argument {
    Strings needs;
    std::variant<int, std::string> answer;  ///< its place among the answers, or the paragraph that it leads to
};

/// How a chapter is played (docs/playthrough.md).
struct Chart {
    /// Empty for a chapter that has none. Throws on a file that cannot be read.
    static Chart Load(int chapter);

    std::vector<ChartStep> steps;
    std::multimap<std::string, Way> ways;            ///< by the room they leave
    std::multimap<std::string, Argument> arguments;  ///< by the paragraph that offers the answers
};

}  // namespace Playthrough
