#pragma once

#include <memory>

#include "services/publisher/quor/interface.h"

namespace QuorSDK {

class AnalyticsInterface {
public:
    virtual ~AnalyticsInterface() = default;
    virtual void Init() = 0;
    virtual void setRegister(Text msg) = 0;
    virtual void Login(Text msg) = 0;
    virtual void setCustom(Text eventId, Text eventData) = 0;
    virtual void TrackAdEvent(const AdParams& report) = 0;
    virtual void setUserProperty(Text user) = 0;
    virtual void setUserSetOnce(Text user) = 0;
    virtual void setTrackUserAdd(Text user) = 0;
};

/// The base of the analytics services: an operation that one does not supply throws `NotImplemented`.
class AnalyticsInterfaceManager : public AnalyticsInterface {
public:
    void Init() override { Unsupported(); }
    void setRegister(Text) override { Unsupported(); }
    void Login(Text) override { Unsupported(); }
    void setCustom(Text, Text) override { Unsupported(); }
    void TrackAdEvent(const AdParams&) override { Unsupported(); }
    void setUserProperty(Text) override { Unsupported(); }
    void setUserSetOnce(Text) override { Unsupported(); }
    void setTrackUserAdd(Text) override { Unsupported(); }
};

/// Passes a mini-game's events to the service that `GameSetting` names, if any.
class AnalyticsManager final : public AnalyticsInterface {
public:
    static AnalyticsManager& Instance();
    AnalyticsManager();

    void Init() override { Forward(&AnalyticsInterface::Init); }
    void setRegister(Text msg) override { Forward(&AnalyticsInterface::setRegister, msg); }
    void Login(Text msg) override { Forward(&AnalyticsInterface::Login, msg); }
    void setCustom(Text eventId, Text eventData) override {
        Forward(&AnalyticsInterface::setCustom, eventId, eventData);
    }
    void TrackAdEvent(const AdParams& report) override { Forward(&AnalyticsInterface::TrackAdEvent, report); }
    void setUserProperty(Text user) override { Forward(&AnalyticsInterface::setUserProperty, user); }
    void setUserSetOnce(Text user) override { Forward(&AnalyticsInterface::setUserSetOnce, user); }
    void setTrackUserAdd(Text user) override { Forward(&AnalyticsInterface::setTrackUserAdd, user); }

private:
    template <class Method, class... Args>
    void Forward(Method method, const Args&... args) {
        if (m_Service) ((*m_Service).*method)(args...);
    }

    std::unique_ptr<AnalyticsInterface> m_Service;
};

}  // namespace QuorSDK
