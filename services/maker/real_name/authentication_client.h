#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The client of the real-name verification service. Requests are signed, and their bodies enciphered.
/// `ai` names one verification: the MD5 of the identity number. A `testCode` counts only in the asset's test mode.
namespace Velmora::Authentication {

struct Credentials {
    std::string appID, secretKey, bizId;
};

struct ResponseData {
    static constexpr int kRequestFailed = -1;
    static constexpr int kBadInput = -2;
    static constexpr int kVerified = 0, kPending = 1, kRefused = 2;

    int errcode = kRequestFailed;  ///< 0 when the service took the request, else its own code or one of ours
    int status = -1;
    std::string pi;  ///< the token of a verified player
    std::string errmsg;
};

using ResponseCallback = std::function<void(const ResponseData&)>;

/// These win over the asset's, unless one of them is empty.
void SetCredentials(Credentials credentials);

/// Shows the overlay's loading mark, which the caller hides.
void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai, ResponseCallback callAction,
               const std::string& testCode = {});
void QueryIdCard(const std::string& ai, ResponseCallback callAction, const std::string& testCode = {});
/// Reports a login (`bt` 1) or a logout (0).
void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode = {},
              ResponseCallback callAction = {});

ResponseData GetResult(std::string_view ResponseStr);

}  // namespace Velmora::Authentication
