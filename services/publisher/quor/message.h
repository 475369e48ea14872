#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

/// Reading the publisher's JSON messages, which quote numbers as they please.
/// Each function throws a `std::exception` for a malformed message, and never quotes the message in it.
namespace QuorSDK::Message {

Engine::Json Parse(std::string_view text);
/// The member as text: a number or a nested object as it is written.
std::string TextOf(const Engine::Json& object, const char* key);
int IntOf(const Engine::Json& object, const char* key);

}  // namespace QuorSDK::Message
