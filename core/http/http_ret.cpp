/*
 * Builds the result that callbacks receive from a transfer, an error or a bare body, and picks its
 * message.
 */
#include "core/http/http_ret.h"

namespace Velmora::Core {

// The request must not be null. `code` is declared before `engineWebRequest`, so it reads the
// status before the pointer is moved away.
HttpRet::HttpRet(std::string requestUrl, std::shared_ptr<const Engine::WebTransfer> request)
    : code(request->Response().status), url(std::move(requestUrl)), engineWebRequest(std::move(request)) {}

HttpRet::HttpRet(std::string requestUrl, std::int64_t failureCode, std::string error)
    : code(failureCode), url(std::move(requestUrl)), m_Msg(std::move(error)) {}

HttpRet::HttpRet(std::string requestUrl, std::string body)
    : code(HttpErrorType::OK), url(std::move(requestUrl)), _text(std::move(body)) {}

std::string HttpRet::msg() const {
    if (!m_Msg.empty()) return m_Msg;
    if (code == HttpErrorType::No_Network) return "No Network";
    return code == HttpErrorType::RequestTimeout ? "Request timeout" : "Unknown Error";
}

}  // namespace Velmora::Core
