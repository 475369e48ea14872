/*
 * Answers HTTP requests on real loopback sockets, one request to a connection. An acceptor thread
 * starts a worker for each connection, which reads the request, records it, picks a reply and
 * sends it, subject to the reply's fault. `m_Mutex` guards what tests and workers share: queue,
 * routes, recorded requests and the release flag. The connection and worker lists need no lock, as
 * the acceptor alone fills them and the destructor reads them after joining it.
 */
#include "tests/support/http_test_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <system_error>

namespace Testing {
namespace {

using Request = HttpTestServer::Request;

// False for an orderly close and for an error alike; the callers then give up on the request.
bool ReadMore(int connection, std::string& received) {
    char chunk[16384];
    const ssize_t size = recv(connection, chunk, sizeof chunk, 0);
    if (size > 0) received.append(chunk, size);
    return size > 0;
}

std::optional<Request> ReadRequest(int connection) {
    std::string received;
    size_t headEnd = 0;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadMore(connection, received)) return std::nullopt;
    }

    Request request;
    // Keeps the line break of the last header, so that every header line ends in "\r" for
    // `pop_back` to take off.
    std::istringstream head(received.substr(0, headEnd + 2));
    std::string line;
    head >> request.method >> request.target;
    std::getline(head, line);
    while (std::getline(head, line)) {
        line.pop_back();
        const size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(c));
        const size_t value = line.find_first_not_of(' ', colon + 1);
        request.headers[name] = value == std::string::npos ? "" : line.substr(value);
    }

    request.body = received.substr(headEnd + 4);
    const auto length = request.headers.find("content-length");
    // Without this header, the body is whatever came along with the head. A length of 20000 takes
    // at least one more read, as each brings 16384 bytes at most.
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!ReadMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

std::string Serialise(const Request& request, HttpTestServer::Reply reply) {
    // `emplace` lets a "Content-Length" set by the reply stand. The length is taken before the
    // body is halved: a truncated body of 10 bytes is announced as 10 and sent as 5.
    reply.headers.emplace("Content-Length", std::to_string(reply.body.size()));
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
    for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
    text += "Connection: close\r\n\r\n";
    if (reply.fault == HttpTestServer::Fault::Truncate) reply.body.resize(reply.body.size() / 2);
    return request.method == "HEAD" ? text : text + reply.body;
}

}  // namespace

LoopbackSocket BindLoopback(int type) {
    const int descriptor = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the system choose a free one; `getsockname` then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "binding a loopback socket");
    }
    return {descriptor, ntohs(address.sin_port)};
}

int FreePort(int type) {
    const LoopbackSocket bound = BindLoopback(type);
    close(bound.descriptor);
    return bound.port;
}

HttpTestServer::HttpTestServer(Handler handler) : m_Handler(std::move(handler)) {
    const LoopbackSocket bound = BindLoopback(SOCK_STREAM);
    m_Listener = bound.descriptor;
    m_Port = bound.port;
    listen(m_Listener, SOMAXCONN);
    m_Acceptor = std::thread([this] { Accept(); });
}

HttpTestServer::~HttpTestServer() {
    // Wakes the acceptor out of `accept4`. Once it is joined, no connection can be added, and the
    // shutdowns and `Release` below free workers that are reading or stalled, so that their joins
    // end.
    shutdown(m_Listener, SHUT_RDWR);
    m_Acceptor.join();
    close(m_Listener);
    for (const int connection : m_Connections) shutdown(connection, SHUT_RDWR);
    Release();
    for (std::thread& worker : m_Workers) worker.join();
    for (const int connection : m_Connections) close(connection);
}

std::string HttpTestServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + target;
}

void HttpTestServer::Enqueue(Reply reply) {
    const std::scoped_lock lock(m_Mutex);
    m_Queue.push_back(std::move(reply));
}

void HttpTestServer::Route(const std::string& path, Reply reply) {
    const std::scoped_lock lock(m_Mutex);
    m_Routes[path] = std::move(reply);
}

void HttpTestServer::Release() {
    const std::scoped_lock lock(m_Mutex);
    m_Released = true;
    m_ReleasedSignal.notify_all();
}

std::vector<Request> HttpTestServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

void HttpTestServer::Accept() {
    for (;;) {
        const int connection = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0 && errno == EINTR) continue;
        if (connection < 0) return;
        m_Connections.push_back(connection);
        m_Workers.emplace_back([this, connection] {
            Serve(connection);
            // Only shuts down: the descriptor stays open until the destructor, so its number
            // cannot pass to another connection while `m_Connections` still lists it.
            shutdown(connection, SHUT_RDWR);
        });
    }
}

void HttpTestServer::Serve(int connection) {
    const std::optional<Request> request = ReadRequest(connection);
    if (!request) return;
    const Reply reply = Answer(*request);
    if (reply.fault == Fault::Drop) return;
    if (reply.fault == Fault::Stall) {
        std::unique_lock lock(m_Mutex);
        m_ReleasedSignal.wait(lock, [this] { return m_Released; });
    }
    const std::string text = Serialise(*request, reply);
    // If the client has gone, `MSG_NOSIGNAL` gives an error instead of a SIGPIPE that would end
    // the test program.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

// Records the request before choosing, so dropped and stalled ones show in `Requests` too. A
// queued reply is used up, while a route's is copied and serves again. The handler runs after the
// lock is let go, so it may call `Enqueue` or `Requests` without a deadlock.
HttpTestServer::Reply HttpTestServer::Answer(const Request& request) {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Requests.push_back(request);
        if (!m_Queue.empty()) {
            Reply reply = std::move(m_Queue.front());
            m_Queue.pop_front();
            return reply;
        }
        if (const auto route = m_Routes.find(request.Path()); route != m_Routes.end()) {
            return route->second;
        }
    }
    return m_Handler ? m_Handler(request) : Reply{.status = 404};
}

}  // namespace Testing
