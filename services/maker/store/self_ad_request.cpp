/*
 * Finds out which app to promote and passes its name, picture and link to Pop_SelfAD::OpenSelfAD.
 * Init picks one of two sources by channel: a web request whose reply describes a single app, or a
 * remote configuration text with a list of entries in several languages. Both sources are matched
 * against this app's package name, and a source that yields nothing ends without a popup.
 */
#include "services/maker/store/self_ad_request.h"

#include <algorithm>

#include "core/config/settings.h"
#include "core/http/http_client.h"
#include "core/io/json_util.h"
#include "core/time/delay_call.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "services/maker/channels.h"
#include "services/maker/store/remote_config.h"
#include "services/maker/store/self_ad_pop.h"
#include "services/maker/store/system_language.h"
#include "services/web_address.h"

using namespace Engine;
using namespace Velmora;
using namespace Velmora::Core;

namespace {

struct WebReply {
    std::string AppName, ImageUrl, packageName, DownUrl;
    JSON_FIELDS(AppName, ImageUrl, packageName, DownUrl)
};

// Whole names are compared: "com.a,com.bc" names com.bc but not com.b.
bool NamesThisApp(const std::string& packageNames) {
    return std::ranges::count(Split(packageNames, ','), Settings::Text("app.packageName")) > 0;
}

// Looks at the flag once a frame, because the value cannot be relied on before the fetch is
// complete. A missing key ends the routine just as an empty value does.
Routine OpenOnceFetched() {
    while (!RemoteConfig::isFetchComplete()) co_await Wait::NextFrame();
    const std::string text = RemoteConfig::GetString("Self_AD").value_or("");
    if (text.empty()) co_return;
    LogInfo("Self_AD:{}", text);
    if (const auto configs = JsonUtil::FromJson<SelfADCfgs>(text)) {
        const Promotion promotion = configs->GetInfo();
        Pop_SelfAD::OpenSelfAD(promotion.AppName, promotion.ImageUrl, promotion.DownUrl);
    }
}

}  // namespace

const SelfADInfo* SelfADCfg::GetInfo() const {
    if (I18N.empty()) return nullptr;
    const auto found = std::ranges::find(I18N, SystemLanguageName(), &SelfADInfo::systemLanguage);
    // The result points into I18N, so it is valid only while this entry lives and its list is
    // unchanged.
    return found == I18N.end() ? &I18N.front() : &*found;
}

Promotion SelfADCfgs::GetInfo() const {
    // Without a matching entry all three texts stay empty, and OpenSelfAD then opens nothing.
    Promotion promotion;
    for (const SelfADCfg& entry : data) {
        if (!NamesThisApp(entry.packageName)) continue;
        promotion.DownUrl = entry.DownUrl;
        if (const SelfADInfo* info = entry.GetInfo()) {
            promotion.AppName = info->AppName;
            promotion.ImageUrl = info->ImageUrl;
        }
    }
    return promotion;
}

void SelfADRequest::Init() {
    IsInternationalChannel() ? FirebaseRequest() : UrlRequest();
}

void SelfADRequest::UrlRequest() {
    const std::string url = ServiceUrl("maker.webHost", "/api/app_ad.php");
    if (Authentication_Flow::IsEn() || url.empty()) return;
    HttpClient::Get(url, [](const HttpRet& ret) {
        // A failed request and an unreadable reply both end up as an empty optional, so one test
        // covers them.
        const auto reply = ret.isOk() ? JsonUtil::FromJson<WebReply>(ret.text()) : std::nullopt;
        if (reply && NamesThisApp(reply->packageName))
            Pop_SelfAD::OpenSelfAD(reply->AppName, reply->ImageUrl, reply->DownUrl);
    });
}

void SelfADRequest::FirebaseRequest() {
    StartRoutine(&::DelayCallAction::Instance(), OpenOnceFetched());
}
