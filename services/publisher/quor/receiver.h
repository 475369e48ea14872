#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/publisher/quor/protocol.h"

namespace QuorSDK {

/// Takes the publisher's messages and hands each to the interface object's handler for it.
class QuorSDKCallback : public Engine::Component {
public:
    static void Describe(Engine::Type<QuorSDKCallback>& type);
    /// The one receiver, made on first use.
    static QuorSDKCallback& InitCallback();

    /// A malformed message is logged and changes nothing.
    void recieveMessageFromAndroid(const std::string& text);

private:
    static void Dowork(FromAndroid type, const std::string& msg);
};

}  // namespace QuorSDK
