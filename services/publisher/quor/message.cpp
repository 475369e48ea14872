/*
 * Turns a publisher message into a JSON object and reads members from it, with a missing or
 * unusable value reported as an exception.
 */
#include "services/publisher/quor/message.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace QuorSDK::Message {

using Engine::Json;

Json Parse(std::string_view text) {
    Json parsed = Engine::ParseOutsideJson(text);
    // The readers below look members up by key, so a list or a bare number is refused here.
    if (!parsed.is_object()) throw std::invalid_argument("not a JSON object");
    return parsed;
}

std::string TextOf(const Json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) throw std::invalid_argument(std::string(key) + " has no value");
    // {"n":5} and {"n":"5"} both give 5 without quotes, which lets `IntOf` accept either form.
    return member->is_string() ? member->get<std::string>() : member->dump();
}

int IntOf(const Json& object, const char* key) {
    if (const std::optional<int> number = Engine::ParseInt(TextOf(object, key))) return *number;
    throw std::invalid_argument(std::string(key) + " is not an integer");
}

}  // namespace QuorSDK::Message
