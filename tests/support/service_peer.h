#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "tests/support/child_process.h"

namespace Testing {

/// Runs service_peer.py, an HTTPS server with cryptography of its own, for as long as this object lives.
class ServicePeer {
public:
    /// It keeps its files in a new folder below `parentFolder`.
    explicit ServicePeer(const std::string& parentFolder);

    /// "127.0.0.1:<port>"
    const std::string& Host() const { return m_Host; }
    /// Where it keeps stored objects, mail attachments and the file "mail_port".
    const std::string& Folder() const { return m_Folder; }
    std::string CaFile() const { return m_Folder + "/ca.pem"; }

    /// Replaces the JSON object that tells its handlers what to answer.
    void SetScript(std::string_view json) const;
    /// Those whose target begins so, each as {"method", "target"} and what its handler noted.
    std::vector<Engine::Json> Requests(std::string_view targetPrefix = {}) const;

private:
    std::string m_Folder;
    std::string m_Host;
    std::optional<ChildProcess> m_Process;
};

}  // namespace Testing
