#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/web_request.h"

namespace Velmora::Core {

/// The known values of `HttpRet::code`.
struct HttpErrorType {
    enum Code : int {
        None = 0,
        No_Network = -1000,
        UnknownError = -1001,
        UnknownException = -1002,
        Continue = 100,
        SwitchingProtocols = 101,
        OK = 200,
        Created = 201,
        Accepted = 202,
        NonAuthoritativeInformation = 203,
        NoContent = 204,
        ResetContent = 205,
        PartialContent = 206,
        Ambiguous = 300,
        MultipleChoices = 300,
        Moved = 301,
        MovedPermanently = 301,
        Found = 302,
        Redirect = 302,
        RedirectMethod = 303,
        SeeOther = 303,
        NotModified = 304,
        UseProxy = 305,
        Unused = 306,
        RedirectKeepVerb = 307,
        TemporaryRedirect = 307,
        BadRequest = 400,
        Unauthorized = 401,
        PaymentRequired = 402,
        Forbidden = 403,
        NotFound = 404,
        MethodNotAllowed = 405,
        NotAcceptable = 406,
        ProxyAuthenticationRequired = 407,
        RequestTimeout = 408,
        Conflict = 409,
        Gone = 410,
        LengthRequired = 411,
        PreconditionFailed = 412,
        RequestEntityTooLarge = 413,
        RequestUriTooLong = 414,
        UnsupportedMediaType = 415,
        RequestedRangeNotSatisfiable = 416,
        ExpectationFailed = 417,
        InternalServerError = 500,
        NotImplemented = 501,
        BadGateway = 502,
        ServiceUnavailable = 503,
        GatewayTimeout = 504,
        HttpVersionNotSupported = 505,
    };
};

/// The outcome of one request.
class HttpRet {
public:
    /// A response, whatever its status.
    HttpRet(std::string requestUrl, std::shared_ptr<const Engine::WebTransfer> request);
    /// A failure.
    HttpRet(std::string requestUrl, std::int64_t failureCode, std::string error = {});
    /// A success of which only the body is known.
    HttpRet(std::string requestUrl, std::string body);

    bool isOk() const { return code >= 200 && code <= 299; }
    /// The error's text, or else a standard one for the code, which for a success is "Unknown Error".
    std::string msg() const;
    /// The body of a success.
    const std::string& text() const { return engineWebRequest ? engineWebRequest->Response().body : _text; }

    /// The HTTP status, 0 when no response came, or one of the other `HttpErrorType` codes.
    std::int64_t code;
    std::string url;
    int reTryCount = 0;
    /// Gives the response's headers; null for a failure.
    std::shared_ptr<const Engine::WebTransfer> engineWebRequest;

private:
    std::string m_Msg;
    std::string _text;
};

/// Runs once, on the main thread.
using HttpCallback = std::function<void(const HttpRet&)>;

}  // namespace Velmora::Core
