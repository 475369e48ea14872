/*
 * Holds the main-thread side of web requests, which hands the work to the shared `WebClient`, and
 * the text helpers for forms, URLs and headers.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/net/web_client.h"

namespace Engine {

std::string WebResponse::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? std::string() : found->second;
}

void WebTransfer::Abort() {
    if (m_Done || m_Aborted.exchange(true)) return;
    // Frees what the callback captured now, not when the background thread lets go of the
    // transfer.
    m_Callback = nullptr;
    Global<WebClient>().Wake();
}

std::shared_ptr<WebTransfer> SendWebRequest(WebRequest request, WebCallback done) {
    return Global<WebClient>().Send(std::move(request), std::move(done));
}

void WebForm::AddField(std::string name, std::string value) {
    m_Fields.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : m_Fields) {
        if (!body.empty()) body += '&';
        // Escaping covers '&' and '=', so values cannot split a field: a = "1&2" and b = "" give
        // "a=1%262&b=".
        body += UrlEscape(name) + '=' + UrlEscape(value);
    }
    return body;
}

std::string UrlEscape(std::string_view text) {
    // For length 0 libcurl would call `strlen`, but a view need not end in a zero byte.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string UrlForLog(std::string_view url) {
    std::string text(url.substr(0, url.find_first_of("?#")));
    const size_t scheme = text.find("://");
    const size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    // Searches back from the first slash after the host, so an '@' in the path stays:
    // "u:p@h/a@b?c" becomes "h/a@b".
    const size_t at = text.rfind('@', text.find('/', host));
    if (at != std::string::npos && at >= host) text.erase(host, at + 1 - host);
    return text;
}

}  // namespace Engine
