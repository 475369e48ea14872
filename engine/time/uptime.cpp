/*
 * Keeps the last reported uptime and gives the larger of it and the real clock, so a report never
 * pulls the result below the frame sum.
 */
#include "engine/time/uptime.h"

#include <algorithm>

#include "engine/global.h"
#include "engine/time/time.h"

namespace Engine::Time {
namespace {

struct Reported {
    double seconds = 0;
};

}  // namespace

double Uptime() {
    return std::max(Now(Clock::Real), Global<Reported>().seconds);
}

void ReportUptime(double seconds) {
    Global<Reported>().seconds = seconds;
}

}  // namespace Engine::Time
