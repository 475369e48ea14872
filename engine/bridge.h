#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Calls by name to the phone's side, and its text messages back to named nodes.
namespace Engine::Bridge {

/// A listener handed to the other side, which calls it with a method name and texts.
using Proxy = std::function<void(std::string_view method, const std::vector<std::string>& args)>;
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Proxy>;
using Args = std::vector<Value>;
/// Answers the calls of one class. Giving nothing means that the call failed or that there is no such method.
using Handler = std::function<std::optional<Value>(std::string_view method, const Args& args)>;

/// For the phone's side: makes a class callable, replacing any earlier handler.
void Provide(std::string_view className, Handler handler);
bool HasClass(std::string_view className);

/// Nothing when the class is missing or the call failed.
std::optional<Value> Call(std::string_view className, std::string_view method, const Args& args = {});

/// For the phone's side: at the start of the next frame, calls the operation that takes one text on the first
/// node of that name.
void SendToNode(std::string nodeName, std::string operation, std::string text);

}  // namespace Engine::Bridge
