#pragma once

#include <chrono>

namespace Engine {

/// For hosts: asks the system whether an interface other than loopback is up. Cheap enough to ask every frame.
class ReachabilityProbe {
public:
    bool IsReachable() const;

private:
    mutable bool m_IsReachable = false;
    mutable std::chrono::steady_clock::time_point m_NextProbe;
};

/// What all web requests share. Main thread only.
namespace Network {

/// Further requests to one host wait their turn; 0 means no limit.
void SetConnectionLimitPerHost(int limit);

/// Transfers that are still running in the background. A test waits for none before it advances its clock.
int TransfersInFlight();

}  // namespace Network
}  // namespace Engine
