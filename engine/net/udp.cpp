/*
 * Gives worker threads a name lookup, a datagram exchange and a sleep that a stop token can cut
 * short. The lookup waits on a condition variable for a thread it may abandon, the exchange polls
 * an event descriptor beside its socket, and the sleep waits for a condition that is never met.
 */
#include "engine/net/udp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/descriptor.h"

namespace Engine {
namespace {

constexpr size_t kLargestDatagram = 2048;

std::vector<std::string> LookUp(const std::string& host) {
    // Naming one socket type keeps each address from being listed once per type, and the family
    // makes the cast to `sockaddr_in` below valid.
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text);
        addresses.emplace_back(text);
    }
    freeaddrinfo(found);
    return addresses;
}

}  // namespace

std::vector<std::string> ResolveHost(const std::string& host, const std::stop_token& stop) {
    struct Lookup {
        std::mutex mutex;
        std::condition_variable_any finished;
        std::optional<std::vector<std::string>> addresses;
    };

    // The system's lookup cannot be interrupted, so it runs on a thread that owns all it touches and can be left
    // behind.
    const auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host] {
        // Runs without the lock, as the waiting caller needs the mutex back before it can return
        // on a stop.
        std::vector<std::string> addresses = LookUp(host);
        const std::scoped_lock lock(lookup->mutex);
        lookup->addresses = std::move(addresses);
        lookup->finished.notify_one();
    }).detach();

    std::unique_lock lock(lookup->mutex);
    // The condition also catches an answer that came before the wait began. False means stopped
    // without an answer.
    if (!lookup->finished.wait(lock, stop, [&] { return lookup->addresses.has_value(); })) return {};
    return *lookup->addresses;
}

std::optional<std::string> ExchangeDatagram(const std::string& address, int port, std::string_view request,
                                            std::chrono::milliseconds timeout, const std::stop_token& stop) {
    const Descriptor connection(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    // Connecting a datagram socket sends nothing. It fixes the peer, so `recv` takes datagrams
    // from that address and port alone.
    if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1 ||
        connect(connection, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0 ||
        send(connection, request.data(), request.size(), 0) < 0) {
        return std::nullopt;
    }

    const Descriptor alarm(eventfd(0, EFD_CLOEXEC));
    // A stop requested earlier runs this callback right here, and the poll then returns at once.
    // Declared after `alarm`, it is also destroyed first and cannot write to a closed descriptor.
    const std::stop_callback wake(stop, [&] { eventfd_write(alarm, 1); });
    pollfd waits[] = {{.fd = connection, .events = POLLIN}, {.fd = alarm, .events = POLLIN}};
    if (poll(waits, std::size(waits), static_cast<int>(timeout.count())) <= 0 || stop.stop_requested()) {
        return std::nullopt;
    }

    std::string answer(kLargestDatagram, '\0');
    // Poll can report a datagram that the system then discards; without this flag `recv` could
    // block beyond the timeout.
    const ssize_t size = recv(connection, answer.data(), answer.size(), MSG_DONTWAIT);
    if (size < 0) return std::nullopt;
    answer.resize(size);
    return answer;
}

void SleepUnlessStopped(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace Engine
