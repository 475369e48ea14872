#pragma once

#include "tests/support/harness.h"

namespace Testing {

/// Runs frames until the condition holds, letting web transfers finish before each, so that a loopback peer answers
/// in no game time at all. With a peer that stalls, use `Harness::Wait` instead.
void RunWithNetwork(Harness& game, const std::function<bool()>& condition, Seconds limit = 30s);

/// Waits in real time for something that another thread or process does. Fails, naming `what`, after a minute.
void AwaitInRealTime(const std::function<bool()>& condition, std::string_view what);

}  // namespace Testing
