#pragma once

#include "game/data/content/content_manager.h"

namespace Hollowmere {

struct ShowAdInfo {
    int ID = 0;
    std::string condition;  ///< the mission key that triggers the advert
    int isPay = 0;
    JSON_FIELDS(ID, condition, isPay)
};

/// Interstitial adverts that follow certain progress keys, each once. The publisher's build shows none.
class ShowAdManager : public ContentManager<ShowAdManager> {
public:
    static constexpr std::string_view kName = "ShowAdManager";

    void Init();
    void ShowAd(std::string_view condition) const;
    void ShowInterstitialAd(std::string_view condition) const;
    const ShowAdInfo* GetShowAdInfoByID(std::string_view condition) const {
        return m_Dic.Find(m_ShowAdData, condition);
    }
    /// The row's `isPay`; -1 without a row.
    int GetPlayState(std::string_view str) const;

private:
    std::vector<ShowAdInfo> m_ShowAdData;
    RowIndex<std::string> m_Dic;
};

}  // namespace Hollowmere
