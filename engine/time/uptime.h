#pragma once

namespace Engine::Time {

/// Seconds since the engine started, counting those in which no frame ran: a stall, or the machine asleep.
double Uptime();
/// For a loop on the real clock, before each frame. Without it, the uptime is the sum of the frames.
void ReportUptime(double seconds);

}  // namespace Engine::Time
