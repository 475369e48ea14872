#pragma once

#include <string>

#include "engine/global.h"

namespace QuorSDK {

/// Who the game and its player are to the publisher's web API.
struct MiniSDKConfig {
    static MiniSDKConfig& Get() { return Engine::Global<MiniSDKConfig>(); }

    bool onlineGame = false;
    int gameType = 3;
    int gameId = 0;
    int AndroidchannelId = 0;
    int IOSchannelId = 0;
    std::string gameVersion = "1.0.0";
    int gameVersionCode = 1;
    int channelId = 0;
    std::string sdkVersionCode = "0";
    // From the login.
    std::string userId, token, nickName, openId;
};

/// The same for the attribution service.
struct MiniTtrackConfig {
    static MiniTtrackConfig& Get() { return Engine::Global<MiniTtrackConfig>(); }

    bool trackSwitch = false;
    std::string trackChannelId, trackAppKey, trackParams, trackOpenId;
    // From the activation.
    std::string trackDeviceId, deviceSource, trackToken;
};

}  // namespace QuorSDK
