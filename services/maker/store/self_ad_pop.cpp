/*
 * Shows one promoted app in a popup and keeps its picture in a file cache. OpenSelfAD starts a
 * routine that waits for verification, fetches the picture ahead of time, and opens the popup
 * after a pause. SetData has to fill in the addresses before OnStart runs, because OnStart loads
 * the picture from the stored one. LoadTexture and CacheImage meet in the file that CachePath
 * names, so a picture fetched by one serves the other.
 */
#include "services/maker/store/self_ad_pop.h"

#include <filesystem>

#include "core/http/transport.h"
#include "core/io/file_util.h"
#include "core/sdk/delay_call_action.h"
#include "core/sdk/event_center.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/host.h"
#include "engine/render/picture_file.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/publisher/analytics/analytics_ga.h"
#include "services/web_address.h"

using namespace Engine;
using namespace Velmora::Core;

namespace {

constexpr float kOpenAfterSeconds = 4;
constexpr float kDownloadSeconds = 30;

using PictureCallback = std::function<void(const Bitmap&)>;

/// Named by the address's FNV-1a hash.
std::string CachePath(const std::string& url) {
    // The unsigned 32-bit product wraps around, which the hash relies on. The address "a" gives
    // 3826002220.png.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : url) hash = (hash ^ byte) * 16777619u;
    return FileUtil::PersistentPath(std::to_string(hash) + ".png");
}

void DownloadToCache(const std::string& url, PictureCallback onPicture = {}) {
    if (!IsWebAddress(url)) return LogWarning("Pop_SelfAD: only http and https pictures are fetched");
    WebRequest request;
    request.url = url;
    request.timeout = kDownloadSeconds;
    // The callback copies the address, because the caller's string may be gone when the answer
    // arrives.
    SendRequest(std::move(request), [=](const WebResponse& response) {
        const std::optional<Bitmap> picture = response.Succeeded() ? DecodePictureFile(response.body) : std::nullopt;
        if (!picture)
            return LogWarning("Pop_SelfAD: {}: {}", UrlForLog(url),
                              response.Succeeded() ? "not a picture" : response.error);
        // The picture is handed over before it is saved, so a failed write costs the cache entry
        // but not the display.
        Run(onPicture, *picture);
        if (!picture->SavePng(CachePath(url))) LogWarning("Pop_SelfAD: cannot write {}", CachePath(url));
    });
}

// The texts are taken by value, since the routine outlives the call that started it.
Routine OpenOnceVerified(std::string appName, std::string imageUrl, std::string downUrl) {
    while (!Authentication_Flow::isAuth()) co_await Wait::NextFrame();
    // The download starts before the pause, so that the picture can already be in the cache when
    // the popup opens.
    Pop_SelfAD::CacheImage(imageUrl);
    co_await Wait::Seconds(kOpenAfterSeconds);
    if (auto* pop = OpenOnOverlay<Pop_SelfAD>("Prefab/Pop_SelfAD")) pop->SetData(appName, imageUrl, downUrl);
}

}  // namespace

REGISTER_COMPONENT(Pop_SelfAD);

void Pop_SelfAD::Describe(Type<Pop_SelfAD>& type) {
    type.Extends<AuthenticationPopBase>()
        .Field<&Pop_SelfAD::m_AppName>()
        .Field<&Pop_SelfAD::m_AdImage>()
        .Operation("Btn_DownApp", &Pop_SelfAD::Btn_DownApp)
        .Operation("Btn_Close", &Pop_SelfAD::Btn_Close);
}

void Pop_SelfAD::OpenSelfAD(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl) {
    if (AppName.empty() || ImageUrl.empty() || DownUrl.empty()) return;
    V_SDK::DelayCallAction::StartCoroutine(OpenOnceVerified(AppName, ImageUrl, DownUrl));
}

void Pop_SelfAD::CacheImage(const std::string& url) {
    std::error_code ignored;
    // A check that fails counts as a missing file and leads to a download. An existing file is
    // never refreshed here.
    if (!std::filesystem::exists(CachePath(url), ignored)) DownloadToCache(url);
}

void Pop_SelfAD::SetData(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl) {
    m_AppName->SetText(AppName);
    m_AdImageUrl = ImageUrl;
    m_DownUrl = DownUrl;
    AnalyticsGA::OnEvent("onSelfAdShow", "参数", "1");
    V_SDK::EventCenter::SendEvent("onSelfAdShow");
}

void Pop_SelfAD::OnStart() {
    AuthenticationPopBase::OnStart();
    LoadTexture(m_AdImageUrl);
}

void Pop_SelfAD::LoadTexture(const std::string& url) {
    const auto show = [this](const Bitmap& picture) {
        m_AdImage->SetSprite(MakeSprite("promotion", Texture::FromPixels(picture)));
        m_AdImage->SetColor(kWhite);
    };
    // A file that is missing or does not decode falls through to the download, which then writes
    // it again.
    if (const std::optional<Bitmap> cached =
            DecodePictureFile(FileUtil::ReadFileByPathToByte(CachePath(url)).value_or("")))
        return show(*cached);
    // `show` holds `this`, and the answer can come after the popup is gone, so it goes out wrapped
    // in Guard.
    DownloadToCache(url, Guard(show));
}

void Pop_SelfAD::Btn_DownApp() {
    if (!IsWebAddress(m_DownUrl)) return LogWarning("Pop_SelfAD: only http and https addresses are opened");
    GetHost().OpenLink(m_DownUrl);
    // The click is reported under the picture's file name without its extension: an address ending
    // in /promo/game.png gives "game".
    const std::string key = std::filesystem::path(m_AdImageUrl).stem();
    AnalyticsGA::OnEvent("onSelfAdClick", key, "1");
    V_SDK::EventCenter::SendEvent("onSelfAdClick", key);
}
