/*
 * Shows an interstitial advert after a progress key listed in the table, and remembers it in a
 * mission flag of its own. ShowAd checks the platform and the table; ShowInterstitialAd checks
 * neither, only the flag and whether an advert is ready.
 */
#include "game/data/content/show_ad_manager.h"

#include "core/sdk/platform.h"
#include "game/data/announcer.h"
#include "game/data/data_mgr.h"
#include "game/data/table_reader.h"
#include "services/publisher/ads/ad_manager.h"

namespace Hollowmere {

void ShowAdManager::Init() {
    m_ShowAdData = ReadRequiredTable<ShowAdInfo>("ShowAdData", "showAdData");
    m_Dic = IndexUniquely("ShowAdData", m_ShowAdData, &ShowAdInfo::condition);
}

void ShowAdManager::ShowAd(std::string_view condition) const {
    if (!V_SDK::Platform::IsKwz() && GetShowAdInfoByID(condition)) ShowInterstitialAd(condition);
}

void ShowAdManager::ShowInterstitialAd(std::string_view condition) const {
    const std::string shownKey = std::string(condition) + "_AD";
    if (DataMgr::IsDo(shownKey)) return;
    if (!AdManager::Instance()->IsInterAdOk(V_SDK::ADTYPE::A_Auto)) {
        LogInfo("未准备好~~~~~~~~~");
        // The flag stays unsaved here, so a later call with the same key can try again.
        return;
    }
    GetAnnouncer().AdvertStarting();
    AdManager::Instance()->ShowInterstitialAd(V_SDK::ADTYPE::A_Auto);
    DataMgr::SaveDo(shownKey);
    LogInfo("播放插页~~~~~~~~~~");
}

int ShowAdManager::GetPlayState(std::string_view str) const {
    const ShowAdInfo* row = GetShowAdInfoByID(str);
    return row ? row->isPay : -1;
}

}  // namespace Hollowmere
