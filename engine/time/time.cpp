/*
 * Counts frames and turns the counts into seconds for a real and a game clock. Advance moves both
 * counts and fixes the scale that Delta uses until the next Advance; a scale set in between shows
 * at once only in Scale and RealSecondsFor. The functions share the Clocks held by Global.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/global.h"

namespace Engine::Time {
namespace {

struct Clocks {
    std::int64_t frame = 0;
    double gameFrames = 0;
    float scale = 1;
    float scaleOfThisFrame = 1;
    int framesOfThisFrame = 1;
};

}  // namespace

double Now(Clock clock) {
    const Clocks& clocks = Global<Clocks>();
    return (clock == Clock::Game ? clocks.gameFrames : static_cast<double>(clocks.frame)) / kFramesPerSecond;
}

float Delta(Clock clock) {
    const Clocks& clocks = Global<Clocks>();
    return kFrameSeconds * static_cast<float>(clocks.framesOfThisFrame) *
           (clock == Clock::Game ? clocks.scaleOfThisFrame : 1.f);
}
std::int64_t Frame() {
    return Global<Clocks>().frame;
}
float Scale() {
    return Global<Clocks>().scale;
}
void SetScale(float scale) {
    Global<Clocks>().scale = std::max(scale, 0.f);
}

void Advance(int frames) {
    Clocks& clocks = Global<Clocks>();
    frames = std::max(frames, 1);
    clocks.frame += frames;
    clocks.framesOfThisFrame = frames;
    clocks.scaleOfThisFrame = clocks.scale;
    // Advance(3) at scale 0.5 adds 3 to the frame and 1.5 here, and Delta on the game clock is
    // then 3 / 60 * 0.5 = 0.025 s.
    clocks.gameFrames += static_cast<double>(clocks.scale) * frames;
}

double RealSecondsFor(double seconds, Clock clock) {
    if (seconds <= 0) return 0;
    if (clock == Clock::Real) return seconds;
    const float scale = Global<Clocks>().scale;
    // One game second at scale 0.5 takes two real ones.
    return scale > 0 ? seconds / scale : kNeverDue;
}

}  // namespace Engine::Time
