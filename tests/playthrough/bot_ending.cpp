/*
 * Follows the last case's ending and the credits, then checks them against the talk's score. React
 * calls WatchEnding and SeeCredits again and again while these play; they leave their findings in
 * m_EndingSeen and m_HasSeenCredits, which CheckTheStoryEnd reads once the story is over.
 */
#include <fmt/core.h>

#include "engine/base/lists.h"
#include "game/chapters/ch8/mission8.h"
#include "game/data/mission_name.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

// Indexed like m_EndingObject, so the two must keep the same order.
constexpr const char* kEndingNames[] = {"Revenge", "Wish"};
/// Frames between two shots of an ending: about five seconds.
constexpr int kFramesBetweenShots = 300;

}  // namespace

void Bot::WatchEnding() {
    if (Chapter() != kLastChapter) return;
    const auto* root = TryFind("Mission8") ? Get<Mission8>("Mission8") : nullptr;
    if (!root) return;
    for (int ending = 0; ending < Count(root->m_EndingObject); ++ending) {
        const Node* sequence = root->m_EndingObject[ending];
        if (!sequence || !sequence->IsActiveInTree()) continue;
        if (m_EndingSeen != ending && m_Options.isVerbose) fmt::print("  the ending {} plays\n", kEndingNames[ending]);
        m_EndingSeen = ending;
        // The frame count numbers the shots: frames 900 to 1199 all give number 3.
        Shoot(fmt::format("Ending-{}-{}", kEndingNames[ending], Engine::Time::Frame() / kFramesBetweenShots), true, 0s);
    }
}

void Bot::SeeCredits() {
    m_HasSeenCredits = true;
    // They roll by themselves, and offer the way out once they are over.
    if (!CanTap("Window_End/CloseCredits")) return Step(4);
    Shoot("Window_End");
    Tap("Window_End/CloseCredits");
    Wait(1s);
}

void Bot::CheckTheStoryEnd() const {
    // A score equal to kGoodEndingScore already asks for the good ending.
    const bool isPerfect = m_Progress.Score(kLastChapter) >= Mission8::kGoodEndingScore;
    const int wanted = isPerfect ? Mission8::kGoodEnding : Mission8::kBadEnding;
    if (!m_EndingSeen) throw Failure("the story is over, but no ending played");
    if (*m_EndingSeen != wanted)
        throw Fault(fmt::format("the talk ended at {}, but the ending {} played", m_Progress.Score(kLastChapter),
                                kEndingNames[*m_EndingSeen]));
    // One comparison covers both faults: credits missing after the good ending, and credits shown
    // after the bad one.
    if (m_HasSeenCredits != isPerfect)
        throw Fault(isPerfect ? "the good ending rolled no credits" : "the credits rolled after the bad ending");
    if (!IsShown("Window_Start")) throw Failure("the story is over, but the game is not back at its start");
    fmt::print("The story ended in \"{}\".\n", kEndingNames[wanted]);
}

}  // namespace Playthrough
