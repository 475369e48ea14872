/*
 * Tells from the system's interface list whether a network is up, at most one scan a second, and
 * passes the transfer calls on to the shared `WebClient`.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/global.h"
#include "engine/net/web_client.h"

namespace Engine {
namespace {

constexpr auto kProbeInterval = std::chrono::seconds(1);

bool AnyInterfaceIsUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An entry may come without an address; its family then matches neither IP version.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool ReachabilityProbe::IsReachable() const {
    // The default time point is the clock's epoch, so the first call normally probes; later
    // answers may be up to a second old.
    if (const auto now = std::chrono::steady_clock::now(); now >= m_NextProbe) {
        m_IsReachable = AnyInterfaceIsUp();
        m_NextProbe = now + kProbeInterval;
    }
    return m_IsReachable;
}

namespace Network {

void SetConnectionLimitPerHost(int limit) {
    Global<WebClient>().SetConnectionLimitPerHost(limit);
}
int TransfersInFlight() {
    return Global<WebClient>().InFlight();
}

}  // namespace Network
}  // namespace Engine
