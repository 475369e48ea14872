#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A real HTTP/1.1 peer on loopback that records what it is asked and answers as it is told.
///
///     HttpTestServer server;
///     server.Enqueue({.status = 503});
///     server.Route("/time", {.body = "1700000000"});
///     Fetch(server.Url("/time"));
class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string target;                          ///< Path and query.
        std::map<std::string, std::string> headers;  ///< Names in lower case.
        std::string body;

        std::string Path() const { return target.substr(0, target.find('?')); }
    };

    enum class Fault {
        None,
        Stall,     ///< Holds the answer back until `Release`.
        Drop,      ///< Closes the connection without a word.
        Truncate,  ///< Closes the connection half way through the body.
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        Fault fault = Fault::None;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpTestServer(Handler handler = {});
    ~HttpTestServer();

    int Port() const { return m_Port; }
    std::string Url(const std::string& target = "") const;

    /// A request gets the next queued reply, else that of its path, else the handler's, else 404.
    void Enqueue(Reply reply);
    void Route(const std::string& path, Reply reply);
    /// Lets stalled answers go, from now on.
    void Release();

    std::vector<Request> Requests() const;

private:
    void Accept();
    void Serve(int connection);
    Reply Answer(const Request& request);

    Handler m_Handler;
    int m_Listener = -1;
    int m_Port = 0;

    mutable std::mutex m_Mutex;
    std::condition_variable m_ReleasedSignal;
    bool m_Released = false;
    std::deque<Reply> m_Queue;
    std::map<std::string, Reply> m_Routes;
    std::vector<Request> m_Requests;

    std::vector<int> m_Connections;
    std::vector<std::thread> m_Workers;
    std::thread m_Acceptor;
};

/// A socket of the given type bound to a free port of 127.0.0.1.
struct LoopbackSocket {
    int descriptor;
    int port;
};
LoopbackSocket BindLoopback(int type);
/// A port of 127.0.0.1 on which nothing listens just now.
int FreePort(int type);

}  // namespace Testing
