/*
 * Ties a harness's wait to the web transfers by blocking in real time until none is in flight,
 * each time the condition is about to be tested.
 */
#include "tests/support/network_wait.h"

#include <thread>

#include "engine/net/network.h"

namespace Testing {

void RunWithNetwork(Harness& game, const std::function<bool()>& condition, Seconds limit) {
    const auto settled = [&] {
        AwaitInRealTime([] { return Engine::Network::TransfersInFlight() == 0; }, "the web transfers");
        return condition();
    };
    game.WaitUntil(settled, limit, "an answer from the network");
}

void AwaitInRealTime(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // Tested before the deadline, so a condition that already holds returns without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("gave up waiting for " + std::string(what));
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace Testing
