#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/action.h"
#include "engine/bridge.h"

namespace Desktop {

/// The arguments of a call. One that is missing or of another type reads as empty.
class CallArgs {
public:
    CallArgs(const Engine::Bridge::Args& args) : m_Args(args) {}

    template <class T>
    T Get(size_t index) const {
        return index < m_Args.size() && std::holds_alternative<T>(m_Args[index]) ? std::get<T>(m_Args[index]) : T{};
    }
    std::string Text(size_t index) const { return Get<std::string>(index); }

private:
    const Engine::Bridge::Args& m_Args;
};

/// One method of a plugin class. Its body takes the arguments or nothing, and gives a value or nothing.
class Method {
public:
    template <class Body>
    Method(Body body)
        : m_Call([body](CallArgs args) -> Engine::Bridge::Value {
              const auto call = [&] {
                  if constexpr (std::is_invocable_v<Body>) {
                      return body();
                  } else {
                      return body(args);
                  }
              };
              if constexpr (std::is_void_v<decltype(call())>) {
                  call();
                  return {};
              } else {
                  return call();
              }
          }) {}

    Engine::Bridge::Value operator()(CallArgs args) const { return m_Call(args); }

private:
    std::function<Engine::Bridge::Value(CallArgs)> m_Call;
};

inline Method Answer(Engine::Bridge::Value value) {
    return [value] { return value; };
}
inline Method Accept() {
    return [] {};
}

/// A call of any other method fails.
void ProvideClass(std::string_view className, std::map<std::string_view, Method> methods);

void InstallPublisher();
void InstallBackups();
void InstallDevicePlugin(Engine::Action startAgain);

}  // namespace Desktop
