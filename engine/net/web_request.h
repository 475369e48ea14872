#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using WebHeaders = std::map<std::string, std::string>;

/// The credential for a version-4 request signature, as object stores ask for it.
struct WebSignature {
    std::string keyId, secret, region;
};

/// One HTTP or HTTPS request. Only the given headers are sent, besides those the protocol needs.
struct WebRequest {
    std::string method = "GET";
    std::string url;
    WebHeaders headers;
    std::string body;
    float timeout = 0;                      ///< Real seconds for the whole transfer; 0 means no limit.
    std::string caFile;                     ///< PEM file of the authorities to trust; empty for the system's own.
    std::optional<WebSignature> signature;  ///< A signed request follows no redirect.
};

enum class WebResult {
    Success,          ///< A response with a status below 400.
    ConnectionError,  ///< No complete response arrived.
    StatusError,      ///< A response with a status of 400 or more.
    ProcessingError,  ///< The request could not be built or the response could not be decoded.
};

/// The error texts of the connection errors that callers tell apart.
namespace WebError {
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kCannotResolveHost = "Cannot resolve destination host";
inline constexpr std::string_view kCannotResolveProxy = "Cannot resolve proxy";
inline constexpr std::string_view kTlsFailed = "Unable to complete SSL connection";
inline constexpr std::string_view kCertificate = "SSL CA certificate error";
inline constexpr std::string_view kTimeout = "Request timeout";
}  // namespace WebError

struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    int status = 0;      ///< 0 when no complete response arrived.
    std::string error;   ///< Empty on success. Never holds the URL.
    std::string body;    ///< Kept for status errors too.
    WebHeaders headers;  ///< Names in lower case.

    bool Succeeded() const { return result == WebResult::Success; }
    /// The value of a header, whatever the case of its name; empty when it is absent.
    std::string Header(std::string_view name) const;
};

using WebCallback = std::function<void(const WebResponse&)>;

/// A request under way, as the main thread sees it. Letting go of it does not stop it.
class WebTransfer {
public:
    bool IsDone() const { return m_Done; }
    /// Meaningful once the transfer is done.
    const WebResponse& Response() const { return m_Response; }
    /// Bytes of the bodies moved so far, both directions added up, and the total known so far.
    std::int64_t BytesMoved() const { return m_BytesMoved; }
    std::int64_t BytesTotal() const { return m_BytesTotal; }
    /// Stops the transfer: it never becomes done and its callback never runs.
    void Abort();

private:
    friend class WebClient;

    bool m_Done = false;
    WebResponse m_Response;
    WebCallback m_Callback;
    std::atomic<bool> m_Aborted = false;
    std::atomic<std::int64_t> m_BytesMoved = 0;
    std::atomic<std::int64_t> m_BytesTotal = 0;
};

/// Starts a request from the main thread. It runs in the background; `done` runs on the main
/// thread in a later frame.
std::shared_ptr<WebTransfer> SendWebRequest(WebRequest request, WebCallback done = {});

/// Named fields, sent as the body of a POST.
class WebForm {
public:
    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> m_Fields;
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

/// The URL without credentials, query and fragment: the form that may be logged.
std::string UrlForLog(std::string_view url);

}  // namespace Engine
