/*
 * Starts a Python server as a child process and talks to it through files in its folder: the
 * script goes in, while the port and a log of requests come out. The constructor writes an empty
 * script before the start, then waits for the port file, without which the host is unknown.
 */
#include "tests/support/service_peer.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "tests/support/network_wait.h"

namespace Testing {

using namespace Engine;

ServicePeer::ServicePeer(const std::string& parentFolder) : m_Folder(parentFolder + "/service_peer") {
    SetScript("{}");
    // The system's Python, which sees the distribution's packages.
    m_Process.emplace(
        std::vector<std::string>{"/usr/bin/python3", SourceFolder() + "/tests/support/service_peer.py", m_Folder});
    const std::string portFile = m_Folder + "/port";
    AwaitInRealTime([&] { return std::filesystem::exists(portFile); },
                    "service_peer.py (needs python3-cryptography and python3-aiosmtpd)");
    m_Host = "127.0.0.1:" + ReadWholeFile(portFile).value();
}

void ServicePeer::SetScript(std::string_view json) const {
    if (const std::error_code error = ReplaceFile(m_Folder + "/script.json", json)) throw Failure(error.message());
}

// Reads the log afresh at each call, one JSON object to a line. A log not yet written gives no
// requests, and an empty prefix matches all.
std::vector<Json> ServicePeer::Requests(std::string_view targetPrefix) const {
    std::vector<Json> requests;
    for (const std::string& line : Split(ReadWholeFile(m_Folder + "/requests.jsonl").value_or(""), '\n')) {
        if (line.empty()) continue;
        Json request = Json::parse(line);
        if (request["target"].get<std::string>().starts_with(targetPrefix)) requests.push_back(std::move(request));
    }
    return requests;
}

}  // namespace Testing
