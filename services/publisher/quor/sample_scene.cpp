// The components of the publisher's sample scene: the simulator's panels and the sample's entry point.

#include <optional>

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "services/publisher/quor/client_events.h"
#include "services/publisher/quor/manager.h"

namespace QuorSDK {
namespace {

using namespace Engine;

/// True for the first component of its class, and for a later one once that is gone.
template <class T>
bool BecomeInstance(T* candidate) {
    // One slot for each class `T`, shared by the whole program.
    Ref<T>& instance = Global<Ref<T>>();
    if (!instance.Get()) instance = candidate;
    // Asking again with the component that holds the slot still gives true.
    return instance.Get() == candidate;
}

/// Listens to client events from its creation to its removal.
class EventListener : public Component, public IClientEventListener {
public:
    // Takes back each registration made through `Listen`, so that the event manager is not left
    // with a pointer to a removed component.
    void OnDestroy() override {
        for (ClientEventType event : m_Events) EventManager::Instance().UnRegisterClientEventListener(event, this);
    }

protected:
    // Subclasses must register through this and not with the manager directly, or `OnDestroy` will
    // not know of the event.
    void Listen(ClientEventType event) {
        m_Events.push_back(event);
        EventManager::Instance().RegisterClientEventListener(event, this);
    }

private:
    std::vector<ClientEventType> m_Events;
};

/// Shows its child "Panel" on one event, and hides it on another or by its close button.
class SimulatorPanel : public EventListener {
public:
    // Without a hiding event, the close button is the panel's only way to close.
    explicit SimulatorPanel(ClientEventType show, std::optional<ClientEventType> hide = {})
        : m_Show(show), m_Hide(hide) {}

    // The button's path runs through "Panel", so when this check passes, `Panel()` is found as
    // well and the handlers can use it without a test.
    void Check(DataCheck& check) const override { check.Require(CloseButton(), "needs a button at Panel/AD/Close"); }

    void OnCreate() override {
        // Leaving before `Listen` means that no event reaches a component whose panel or button is
        // missing.
        if (HasBadData()) return;
        Listen(m_Show);
        if (m_Hide) Listen(*m_Hide);
        CloseButton()->onClick.Add([this] { Close(); });
    }

    void OnClientEventHandler(ClientEventType type, const ClientEventParams&) override {
        // Only the two events passed to the constructor are listened to, so whatever is not the
        // showing one is the hiding one.
        Panel()->SetActive(type == m_Show);
    }

protected:
    // The button's handler calls this virtually, so a subclass can add to what closing does.
    virtual void Close() { Panel()->SetActive(false); }
    Node* Panel() const { return GetNode()->Find("Panel"); }

private:
    Button* CloseButton() const { return GetNode()->Find<Button>("Panel/AD/Close"); }

    ClientEventType m_Show;
    std::optional<ClientEventType> m_Hide;
};

struct UiCanvas_Inters : SimulatorPanel {
    UiCanvas_Inters() : SimulatorPanel(ClientEventType::OpenInters) {}
};

struct UiCanvas_Banner : SimulatorPanel {
    UiCanvas_Banner() : SimulatorPanel(ClientEventType::OpenBanner, ClientEventType::HiddenBanner) {}
};

struct UiCanvas_BigNative : SimulatorPanel {
    UiCanvas_BigNative() : SimulatorPanel(ClientEventType::OpenBigNative, ClientEventType::HidenBigNative) {}
};

struct UiCanvas_Setting : SimulatorPanel {
    UiCanvas_Setting() : SimulatorPanel(ClientEventType::OpenSettingPanel) {}
};

// Stands in for a rewarded video: opening shows the panel, and closing it counts as having
// watched.
struct UiCanvas_RewardVideo : SimulatorPanel {
    UiCanvas_RewardVideo() : SimulatorPanel(ClientEventType::OpenRewardVideo) {}

    void Close() override {
        // Gives the same handler that a real `onResult` message reaches the result "1", before the
        // panel is hidden.
        QuorSDKManager::Interface().OnRewardVideo("1");
        SimulatorPanel::Close();
    }
};

struct UiCanvas_Icon : SimulatorPanel {
    UiCanvas_Icon() : SimulatorPanel(ClientEventType::OpenIcon, ClientEventType::HiddenIcon) {}

    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override {
        SimulatorPanel::OnClientEventHandler(type, param);
        // Two parameters are a position, and both must be floats, since `std::get` throws on
        // another type. With any other number of parameters the icon stays where it was.
        if (param.size() == 2) Panel()->SetAnchoredPosition({std::get<float>(param[0]), std::get<float>(param[1])});
    }
};

/// One of a row of tabs; the last one tapped shows its mark.
class BtnPage : public EventListener {
public:
    static void Describe(Type<BtnPage>& type) { type.Field<&BtnPage::Index>().Field<&BtnPage::ObjSelected>(); }

    // `OnCreate` uses the button and the event handler uses `ObjSelected`, neither with a test of
    // its own.
    void Check(DataCheck& check) const override {
        check.Require(Get<Button>() && ObjSelected, "needs a button and ObjSelected");
    }

    void OnCreate() override {
        if (HasBadData()) return;
        Listen(ClientEventType::ShowPagePanel);
        // A tap does not touch the mark directly. It sends the tab's index to all listeners, this
        // tab among them, so the old mark goes out and the new one comes on by the same event.
        Get<Button>()->onClick.Add(
            [this] { EventManager::Instance().DispatchClientEvent(ClientEventType::ShowPagePanel, {Index}); });
    }

    void OnClientEventHandler(ClientEventType, const ClientEventParams& param) override {
        // Compares the whole parameter list: after {2}, the tab with index 2 shows its mark and
        // the tab with index 1 hides its own.
        ObjSelected->SetActive(param == ClientEventParams{Index});
    }

private:
    // Must differ within a row, because tabs with the same index would be marked together.
    int Index = 0;
    Node* ObjSelected = nullptr;
};

// Keeps one instance. A later one removes only itself and leaves its node, whereas `FirstIn` takes
// its whole node away.
struct Helper : Component {
    void OnCreate() override {
        if (!BecomeInstance(this)) DestroyNow(this);
    }
};

/// Takes over the login results and asks for a splash advert. A game scene must not hold one.
struct FirstIn : Component {
    void OnCreate() override {
        // A second instance leaves before it reaches the handlers, so those of the first stay in
        // place.
        if (!BecomeInstance(this)) return Destroy(GetNode());

        QuorSDKInterface& sdk = QuorSDKManager::Interface();
        sdk.OnLoginSuccess.Set([](QuorSDK::Text) {
            LogInfo("登录成功,进入游戏...");
            // A successful login is answered at once with the fixed role record.
            QuorSDKManager::Instance().submitExtraData(QUORUserExtraData::Fixed());
        });
        sdk.OnLoginFail.Set([] { LogInfo("登录失败！"); });
        sdk.OnLoginOut.Set([] { LogInfo("用户账号登出！"); });
        sdk.OnInitSDKSuccessful.Set([] { LogInfo("初始化成功，登录游戏"); });
        sdk.OnInitSDKFail.Set([] { LogInfo("SDK初始化失败！"); });
        sdk.OnSwitchAccount.Set([](QuorSDK::Text) {
            LogError("切换账号成功！");
            LogError("Account switching succeeded");
        });
        // Comes after the handlers are set, so that whatever the SDK reports from here on finds
        // them. A player who is already logged in gets no splash advert.
        if (!QuorSDKManager::Instance().IsLogin) QuorSDKManager::Instance().ShowSplash();
    }
};

}  // namespace

REGISTER_COMPONENT(UiCanvas_RewardVideo);
REGISTER_COMPONENT(UiCanvas_Inters);
REGISTER_COMPONENT(UiCanvas_Banner);
REGISTER_COMPONENT(UiCanvas_BigNative);
REGISTER_COMPONENT(UiCanvas_Icon);
REGISTER_COMPONENT(UiCanvas_Setting);
REGISTER_COMPONENT(BtnPage);
REGISTER_COMPONENT(Helper);
REGISTER_COMPONENT(FirstIn);

}  // namespace QuorSDK
