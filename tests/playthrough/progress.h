#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/base/json.h"
#include "tests/support/game_harness.h"

namespace Playthrough {

constexpr int kWinningScore = 80;

/// What the save files say. The bot believes only them, so that whatever it counts as done would survive a restart.
class Progress {
public:
    Progress(const Testing::GameHarness& game, std::uint64_t seed) : m_Game(game), m_Seed(seed) {}

    /// One of a chart's conditions.
    bool Holds(int chapter, std::string_view condition) const;
    bool HoldAll(int chapter, std::span<const std::string> conditions) const;
    int Setting(const std::string& key) const;
    /// The score at the end of the chapter's last negotiation.
    int Score(int chapter) const;

private:
    struct File {
        std::string bytes;
        std::shared_ptr<const Engine::Json> data;
    };

    const Engine::Json& Data(const std::string& file) const;
    int Number(const std::string& file, const std::string& key) const;

    const Testing::GameHarness& m_Game;
    std::uint64_t m_Seed;
    mutable std::map<std::string, File> m_Files;
};

}  // namespace Playthrough
