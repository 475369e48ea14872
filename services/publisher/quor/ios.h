#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace QuorSDK {

/// Where the native iOS functions would be bound. This build has none: requests do nothing, and nothing is ready.
class IOSSDKManager : public Engine::Component {
public:
    static IOSSDKManager& Instance();

    void Request(std::string_view operation) const;
    bool IsReady(std::string_view /*query*/) const { return false; }
    int QuorRequestChannelValue() const { return 1; }
    bool isSingleGame() const { return true; }
    std::int64_t getNewTime() const { return 0; }
    bool GetCustomSwitch() const { return false; }
    int GetResult() const { return 0; }
    std::string QuorRequestDeviceID() const { return {}; }
    std::string GetKeyValueICloudStoreWithKey(std::string_view /*key*/) const { return {}; }

    void OnCreate() override;
};

/// Takes the messages of the publisher's iOS code, on the node "OSEvent".
class IosEngineCallBack : public Engine::Component {
public:
    static void Describe(Engine::Type<IosEngineCallBack>& type);
    static IosEngineCallBack& InitCallback();

    void LogoInCallBack(const std::string& msg);
    void LogoOutCallBack(const std::string& msg);
    void ShowOnLoginSuccessful(const std::string& msg);
    void ShowOnLoginFailed(const std::string& msg);
    void ShowVideoCallBack(const std::string& msg);
    void GameCenterCallBack(const std::string& msg);
    void OnRedeemResult(const std::string& msg);
    void OnAdStatusResult(const std::string& msg);
    bool IsLogin() const { return true; }
};

}  // namespace QuorSDK
