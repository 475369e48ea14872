#pragma once

#include <functional>
#include <string>

struct CosArgs;

/// The temporary key that signs requests.
struct CosCredential {
    std::string secretId, secretKey, token;
    std::string keyTime;  ///< "start;expiry" in Unix seconds
};

struct CosResponse {
    enum class Kind {
        Success,
        Unsuccessful,  ///< answered with neither the object nor an error, as by a redirect
        ClientError,   ///< no whole answer came
        ServiceError,
    };

    Kind kind = Kind::ClientError;
    int status = 0;
    int clientCode = -1;      ///< never 0
    std::string serviceCode;  ///< such as "NoSuchKey"
    std::string message;
    std::string body;
};

/// The object store of one region. Answers come on the main thread.
class CosXml {
public:
    using Callback = std::function<void(const CosResponse&)>;

    CosXml(std::string region, const CosCredential& credential)
        : m_Region(std::move(region)), m_Credential(credential) {}

    std::string PublicUrl(const std::string& bucket, const std::string& path) const;

    void HeadObject(const std::string& bucket, const std::string& path, Callback done) const {
        Send("HEAD", bucket, path, {}, {}, std::move(done));
    }
    void GetObject(const std::string& bucket, const std::string& path, Callback done) const {
        Send("GET", bucket, path, {}, "CosGetData", std::move(done));
    }
    void PutObject(const std::string& bucket, const std::string& path, std::string bytes, Callback done) const {
        Send("PUT", bucket, path, std::move(bytes), "CosPutData", std::move(done));
    }

private:
    void Send(const char* method, const std::string& bucket, const std::string& path, std::string body,
              std::string progressTag, Callback done) const;

    std::string m_Region;
    const CosCredential& m_Credential;
};

namespace CosXmlFactory {

/// The client of the request's region. All clients sign with this request's credential from now on.
const CosXml& GetCosXml(const CosArgs& cosArgs);

}  // namespace CosXmlFactory
