#pragma once

#include <string>
#include <string_view>

#include "tests/support/game_harness.h"

namespace Testing {

/// A family's sample from tests/data/locks, open in a chapter of its own. It saves "Solved" and gives one key.
class LockBench : public GameHarness {
public:
    /// `fields` is JSON members that replace the sample's, and `children` nodes that are merged into it.
    explicit LockBench(const std::string& family, const std::string& fields = "", const std::string& children = "");

    /// Plays blank-separated moves, and lets each settle: "2" or "a" taps that key, "Delete" taps that node,
    /// "Part0>50,0" drags it by so much, "+Shard1" puts an item in the bag and "@Shard1" selects it.
    void Play(std::string_view moves);
    /// The same gestures, whether or not anything takes them.
    void Poke(std::string_view moves);
    void ReloadAndOpen();

    /// For each node "Part<i>", in order: its text, or its sprite, or else "x,y" in the lock and "@angle" when turned.
    /// A "~" follows what is clear.
    std::string Look() const;
    bool IsSolved() const { return IsDone("Solved"); }
    int Rewards() const;

private:
    void OpenLock();
    void Move(const std::string& move, bool mustReach);
};

}  // namespace Testing
