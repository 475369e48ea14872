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
};

}  // namespace

double Now(Clock clock) {
    const Clocks& clocks = Global<Clocks>();
    return (clock == Clock::Game ? clocks.gameFrames : static_cast<double>(clocks.frame)) / kFramesPerSecond;
}

float Delta(Clock clock) {
    return kFrameSeconds * (clock == Clock::Game ? Global<Clocks>().scaleOfThisFrame : 1.f);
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

void Advance() {
    Clocks& clocks = Global<Clocks>();
    ++clocks.frame;
    clocks.scaleOfThisFrame = clocks.scale;
    clocks.gameFrames += clocks.scale;
}

}  // namespace Engine::Time
