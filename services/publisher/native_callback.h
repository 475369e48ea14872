#pragma once

#include <string>

#include "engine/scene/component.h"

/// Takes the messages of the maker's plugins, on the node "V_SDK/NativeCallBack".
class NativeCallBack : public Engine::Component {
public:
    static void Describe(Engine::Type<NativeCallBack>& type);
    /// Makes the receiver, and lets the plugins write into the game's log.
    static void Create();
    static void OnBeforeSceneLoadRuntimeMethod() { Create(); }

private:
    void InterstitialClose(const std::string&);
    void RewardClose(const std::string&);
    void RewardCallBack(const std::string&);
    void InitCallBack(const std::string& text);
    void AdLog(const std::string& text);
    void UidCallBack(const std::string& uid);
    void InstallReferrer(const std::string& referrer);
    void onTalkingDataIntSuc(const std::string&);
};
