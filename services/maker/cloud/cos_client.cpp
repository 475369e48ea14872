#include "services/maker/cloud/cos_client.h"

#include <map>

#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"
#include "core/http/transport.h"
#include "core/sdk/log.h"
#include "core/time/time_mgr.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "services/maker/cloud/cos_args.h"
#include "services/web_address.h"

using namespace Engine;
using namespace Velmora;

namespace {

constexpr float kTimeoutSeconds = 45;

struct Clients {
    CosCredential provider;
    std::map<std::string, CosXml> byRegion;
};

std::string EscapePath(const std::string& path) {
    return ReplaceAll(UrlEscape(path), "%2F", "/");
}

/// Of the service's error document, which is flat.
std::string ElementText(const std::string& xml, const std::string& name) {
    const size_t tag = xml.find("<" + name + ">");
    if (tag == xml.npos) return {};
    const size_t start = tag + name.size() + 2;
    return xml.substr(start, xml.find('<', start) - start);
}

CosResponse Interpret(const WebResponse& web) {
    using Kind = CosResponse::Kind;
    CosResponse response;
    response.status = web.status;
    response.message = web.error;
    if (web.Succeeded()) {
        response.kind = web.status / 100 == 2 ? Kind::Success : Kind::Unsuccessful;
        response.message = fmt::format("HTTP status {}", web.status);
        response.body = web.body;
    } else if (web.result == WebResult::StatusError) {
        response.kind = Kind::ServiceError;
        response.serviceCode = ElementText(web.body, "Code");
        if (std::string message = ElementText(web.body, "Message"); !message.empty())
            response.message = std::move(message);
    } else {
        response.clientCode = static_cast<int>(web.result);
    }
    return response;
}

void LogProgress(std::shared_ptr<WebTransfer> transfer, std::string tag) {
    Core::TimeMgr::Instance()->ActionUpdate([=](float) {
        if (const std::int64_t total = transfer->BytesTotal())
            Log::i(tag, fmt::format("progress = {:.2f}%", 100. * transfer->BytesMoved() / total));
        return transfer->IsDone();
    });
}

}  // namespace

std::string CosXml::PublicUrl(const std::string& bucket, const std::string& path) const {
    return fmt::format("https://{}.cos.{}.{}/{}", bucket, m_Region, Settings::Text("cloud.storageDomain"),
                       EscapePath(path));
}

void CosXml::Send(const char* method, const std::string& bucket, const std::string& path, std::string body,
                  std::string progressTag, Callback done) const {
    WebRequest request;
    request.url = ServiceUrl("cloud.storageHost", "/" + EscapePath(bucket + "/" + path));
    if (request.url.empty() && Settings::Text("cloud.storageDomain").empty()) {
        CosResponse failure;
        failure.message = "no storage domain is set";
        return done(failure);
    }
    if (request.url.empty()) request.url = PublicUrl(bucket, path);
    request.method = method;
    request.timeout = kTimeoutSeconds;
    request.signature = {m_Credential.secretId, m_Credential.secretKey, m_Region};
    request.headers["x-amz-content-sha256"] = Crypto::ToHex(Crypto::Sha256(body));
    if (!m_Credential.token.empty()) request.headers["x-amz-security-token"] = m_Credential.token;
    if (request.method == "PUT") request.headers["Content-Type"] = "application/octet-stream";
    request.body = std::move(body);

    auto transfer = Core::SendRequest(std::move(request),
                                      [done = std::move(done)](const WebResponse& web) { done(Interpret(web)); });
    if (!progressTag.empty()) LogProgress(std::move(transfer), std::move(progressTag));
}

const CosXml& CosXmlFactory::GetCosXml(const CosArgs& cosArgs) {
    Clients& clients = Global<Clients>();
    clients.provider = {cosArgs.secretid, cosArgs.secretkey, cosArgs.token,
                        fmt::format("{};{}", cosArgs.start_time, cosArgs.expire_time)};
    return clients.byRegion.try_emplace(cosArgs.region, cosArgs.region, clients.provider).first->second;
}
