#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/global.h"

/// How the simulating variant talks to its panels.
namespace QuorSDK {

enum class ClientEventType {
    HiddenIcon,
    OpenIcon,
    OpenSettingPanel,
    OpenRewardVideo,
    OpenInters,
    OpenBigNative,
    OpenBanner,
    HiddenBanner,
    SelectNoVideo,
    SelectVideo,
    HidenBigNative,
    ShowPagePanel,
    ShowNativeLucency,
    HideNativeLucency,
    QRcode,
};

using ClientEventParams = std::vector<std::variant<int, float>>;

class IClientEventListener {
public:
    virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) = 0;

protected:
    ~IClientEventListener() = default;
};

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

namespace GlobalObjectManager {

/// Keeps the object for as long as the engine runs.
void Retain(std::unique_ptr<IGlobalObject> object);

}  // namespace GlobalObjectManager

/// A plain object made on first use, and made anew after `Release`.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        T*& instance = Engine::Global<T*>();
        if (!instance) {
            auto made = std::make_unique<T>();
            instance = made.get();
            made->Init();
            GlobalObjectManager::Retain(std::move(made));
        }
        return *instance;
    }

    virtual void Init() {}
    void Active() override {}
    void Release() override { Engine::Global<T*>() = nullptr; }
};

class EventManager : public GlobalObject<EventManager> {
public:
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    /// The last listener registered hears it first.
    void DispatchClientEvent(ClientEventType type, const ClientEventParams& param = {});

private:
    std::map<ClientEventType, std::vector<IClientEventListener*>> m_Listeners;
};

}  // namespace QuorSDK
