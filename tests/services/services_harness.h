#pragma once

#include <gmock/gmock.h>

#include "core/sdk/android_java_class_mgr.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/bridge.h"
#include "platform/desktop/phone/phone.h"
#include "services/start_up.h"
#include "tests/support/harness.h"

namespace Testing {

/// The service layers on the desktop's phone, with no game above them.
class ServicesHarness : public Harness {
public:
    ServicesHarness() { Desktop::InstallPhone(); }

    void Restart() override {
        Harness::Restart();
        Desktop::InstallPhone();
    }

    /// Call it before anything asks for the channel.
    void SetChannel(std::string_view name) {
        Engine::Assets::OverrideText("BuildSet", fmt::format(R"({{"channelName": "{}"}})", name));
    }

    /// Runs the start-up hooks, and goes on until the login has been asked for.
    void Start() {
        Services::BeforeFirstScene();
        Services::AfterFirstScene();
        Wait(.6s);
    }

    /// Replaces a class of the phone's side with one that writes each call into `calls`, as "method arg arg".
    /// It gives true, unless `answers` says otherwise.
    void Record(std::string_view className) {
        using namespace Engine::Bridge;
        Provide(className, [this](std::string_view method, const Args& args) -> std::optional<Value> {
            std::string call(method);
            for (const Value& arg : args) {
                std::visit(
                    [&]<class T>(const T& value) {
                        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
                            call += fmt::format(" {}", value);
                    },
                    arg);
            }
            calls.push_back(call);
            const auto answer = answers.find(std::string(method));
            return answer == answers.end() ? Value(true) : answer->second;
        });
    }

    /// A message from the phone's side.
    void Deliver(std::string node, std::string operation, std::string text = {}) {
        Engine::Bridge::SendToNode(std::move(node), std::move(operation), std::move(text));
        Step(3);
    }

    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::map<std::string, std::optional<Engine::Bridge::Value>> answers;
};

}  // namespace Testing
