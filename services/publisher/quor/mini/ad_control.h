#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/global.h"
#include "services/publisher/quor/mini/advert_params.h"

namespace QuorSDK {

/// These numbers go out as `AdParams::adType`, although they are not that field's own.
enum class MggAdType {
    Splash,
    Banner,
    Interst,
    Reward,
    HiddenVideo,
    NativeBig,
    FloatIcon,
    NativeLucency,
    NativeBanner,
    NativeInterst,
    NativeSplash,
    InterstVideo,
};

/// Which adverts a mini-game may show, how often, and under which ids.
class MggControl {
public:
    static MggControl& Instance() { return Engine::Global<MggControl>(); }

    /// Takes the records that the configuration has. One that switches adverts off changes nothing.
    void analysisMggControlData(const std::string& jsonstr);

    bool isAdSwitch = false;
    AdSwitch switches;
    AdBannerControl banner;
    AdIntersControl interstitial;
    AdCombineControl combination;
    AdCombineDelayed delayed;
    AdIncentiveVideoControl video;
    /// In a random order.
    std::map<MggAdType, std::vector<std::string>> advertIds;
    int bannerCloseNum = 0;

private:
    void TakeIds(MggAdType type, const std::string& ids);
};

/// One kind of advert on one platform, which supplies the loading and showing and reports back through `On...`.
/// It must be owned by a `shared_ptr`.
class MggAdInterface : public std::enable_shared_from_this<MggAdInterface> {
public:
    virtual ~MggAdInterface() = default;

    /// Loads now, and tries again every five seconds.
    void Init(MggAdType type);
    /// Takes the ids in turn, and gives up after ten failures in a row.
    void loadAD(MggAdType type);
    bool isLoad() const { return isload; }
    void setGameData(std::string data) { gamedata = std::move(data); }

    virtual void load(const std::string& id) = 0;
    virtual void hide() = 0;
    virtual void show() {}
    virtual void show(const std::string& /*msg*/) {}
    virtual void show(float /*posx*/, float /*posy*/) {}

    void OnLoad(bool loads, const std::string& msg = {});
    void OnShow(bool shown, const std::string& msg = {});
    void OnClose();
    void OnClick();
    void RewardCallBack(const std::string& code);
    void AdCallback(int adStatus);

protected:
    std::map<MggAdType, std::vector<std::string>> advertIds;
    bool isload = false;
    bool isShow = false;
    std::string adid;
    int nextnum = 0;
    int failnum = 0;
    MggAdType adtype = MggAdType::Splash;
    std::string gamedata;
};

}  // namespace QuorSDK
