#include "services/maker/gift/gift_code_manager.h"

#include "core/crypto/encoding.h"
#include "core/http/http_client.h"
#include "core/sdk/log.h"
#include "core/sdk/platform.h"
#include "engine/base/strings.h"
#include "services/maker/overlay/widgets.h"
#include "services/publisher/config/load_asset.h"
#include "services/publisher/quor/adapter.h"
#include "services/web_address.h"

using namespace Engine;
using namespace Velmora::Core;

namespace {

struct GiftReply {
    std::string propType = GiftInfo().propType;
    std::string num;  ///< the id of a reward
    std::string status;
    JSON_FIELDS(propType, num, status)
};

std::optional<GiftInfo> Reward(const std::string& id, const std::string& propType) {
    const auto coinsById = LoadConfigAsset<std::map<std::string, int>>("Cfg/GiftRewards");
    if (!coinsById || !coinsById->contains(id)) return std::nullopt;
    return GiftInfo{.value = std::to_string(coinsById->at(id)), .propType = propType};
}

std::optional<GiftInfo> ReadReply(std::string_view body) {
    const std::optional<std::string> json = Velmora::Crypto::FromBase64(body);
    const auto reply = JsonUtil::FromJson<GiftReply>(json.value_or(""));
    if (!reply) Log::w("The reply to a gift code is not JSON in Base64");
    if (!reply || reply->status == "-1") return std::nullopt;
    return Reward(reply->num, reply->propType);
}

}  // namespace

void GiftCodeManager::GiftExchange(const std::string& giftCode, GiftCallback giftCall) {
    if (V_SDK::Platform::IsKwz() && m_Publisher) return m_Publisher->GiftExchange(giftCode, std::move(giftCall));
    VelMoraGiftExchange(giftCode, std::move(giftCall));
}

void GiftCodeManager::VelMoraGiftExchange(const std::string& giftCode, GiftCallback giftCall) {
    const int length = CharCount(giftCode);
    const std::string url =
        ServiceUrl("maker.giftHost", "/littlegametime.php?gameid=" + UrlEscape(giftCode) + "&exchange=yes");
    if (length < 5 || length > 6 || url.empty()) return Run(giftCall, std::nullopt);

    PPLoading::Show("Please Wait...");
    HttpClient::Get(url, [giftCall](const HttpRet& reply) {
        PPLoading::Hide();
        Run(giftCall, reply.isOk() ? ReadReply(reply.text()) : std::nullopt);
    });
}
