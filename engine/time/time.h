#pragma once

#include <cstdint>
#include <limits>

namespace Engine {

/// Game time follows the time scale; real time does not. Both advance frame by frame.
enum class Clock { Game, Real };

namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
inline constexpr float kFixedStepSeconds = 0.02f;
/// Added when a sum of frames is compared with a duration, so that 0.5 s is 30 frames and never 31.
inline constexpr double kTolerance = 1e-4;

/// Seconds since the engine started.
double Now(Clock clock = Clock::Game);
/// Seconds that this frame covers.
float Delta(Clock clock = Clock::Game);
std::int64_t Frame();
float Scale();
/// 0 stops game time, from the next frame on.
void SetScale(float scale);
/// For the runtime: begins the next frame, which covers that many frames' time.
void Advance(int frames = 1);
/// Real seconds until that much time of the clock has passed; infinity while game time stands still.
double RealSecondsFor(double seconds, Clock clock);

/// How soon something is due (`Runtime::SecondsUntilDue`) while nothing of its own is coming.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();
/// Due at once while busy, and never otherwise.
constexpr double DueWhile(bool busy) {
    return busy ? 0 : kNeverDue;
}

}  // namespace Time
}  // namespace Engine
