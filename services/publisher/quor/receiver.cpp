/*
 * Turns the publisher's JSON messages into calls on the current interface object. A text enters
 * through `recieveMessageFromAndroid`, is split into a type and a payload, and goes to `Dowork`,
 * which picks the handler and, for some types, parses the payload further. The parsing helpers
 * throw on bad input, and the single catch at the entry turns that into a log line. The login flag
 * of `QuorSDKManager` is kept up to date on the way.
 */
#include "services/publisher/quor/receiver.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "services/publisher/quor/manager.h"
#include "services/publisher/quor/message.h"
#include "services/publisher/service_node.h"

namespace QuorSDK {
namespace {

using namespace Engine;
using Message::IntOf;
using Message::TextOf;

// Case and surrounding blanks do not matter, so " True " gives true. Any other word, "1" included,
// throws and so drops the whole message.
bool ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") throw std::invalid_argument("not a boolean");
    return word == "true";
}

// Each key may be missing: the field then keeps the default that `AdParams` gives it.
AdParams ParseAdReport(const Json& json) {
    AdParams report{.platform = "android"};
    // Treats a missing key and an empty text alike, so a handler has to test for one kind of
    // absence only.
    const auto textIfAny = [&](const char* key) -> std::optional<std::string> {
        if (json.contains(key) && !TextOf(json, key).empty()) return TextOf(json, key);
        return std::nullopt;
    };
    report.adCode = textIfAny("adCode");
    report.adSource = textIfAny("adSource").value_or("");
    if (json.contains("adType")) report.adType = IntOf(json, "adType");
    if (json.contains("adStatus")) report.adStatus = IntOf(json, "adStatus");
    report.error = textIfAny("error");
    return report;
}

void DeliverRedeemResult(const Json& json) {
    const int count = IntOf(json, "propNumber");
    // The count must be a JSON number; one written as text, such as "5", ends in an exception and
    // no handler is called.
    if (!json["propNumber"].is_number()) throw std::invalid_argument("propNumber is not a number");
    QuorSDKManager::Interface().OnRedeemResult(count, TextOf(json, "propType"), TextOf(json, "msg"),
                                               json.contains("propList") ? TextOf(json, "propList") : "");
}

// Expects two flags joined by an underscore: "true_false" calls the handler with true and false.
// Parts after the second are ignored, and fewer than two throw before the handler is reached.
void DeliverBlockedWords(std::string_view msg) {
    const std::vector<std::string> words = Split(msg, '_');
    if (words.size() < 2) throw std::invalid_argument("not two booleans");
    QuorSDKManager::Interface().OnBlockedWordsResult(ParseFlag(words[0]), ParseFlag(words[1]));
}

}  // namespace

REGISTER_COMPONENT(QuorSDKCallback);
void QuorSDKCallback::Describe(Type<QuorSDKCallback>& type) {
    type.Operation(kReceiverOperation, &QuorSDKCallback::recieveMessageFromAndroid);
}

QuorSDKCallback& QuorSDKCallback::InitCallback() {
    return ServiceOnNode<QuorSDKCallback>(kReceiverNode);
}

void QuorSDKCallback::recieveMessageFromAndroid(const std::string& text) {
    try {
        const Json message = Message::Parse(text);
        // The payload stays a text here, because its form depends on the type: plain text, another
        // JSON document, or flags joined by underscores. Handlers run inside this try, so a
        // standard exception that one throws is logged here too.
        Dowork(static_cast<FromAndroid>(IntOf(message, "type")), TextOf(message, "msg"));
    } catch (const std::exception& error) {
        LogError("QuorSDK: a message was dropped: {}", error.what());
    }
}

void QuorSDKCallback::Dowork(FromAndroid type, const std::string& msg) {
    // The payloads of these two types describe an account and are kept out of the log; only their
    // number is written.
    const bool holdsAccount = type == FromAndroid::LoginSuccess || type == FromAndroid::onSwitchAccount;
    LogInfo("QuorSDK: callback {} {}", static_cast<int>(type), holdsAccount ? "" : msg);

    QuorSDKInterface& sdk = QuorSDKManager::Interface();
    // There is no default branch: a number without a name is logged above and then has no effect.
    switch (type) {
        case FromAndroid::InitSDKSuccessful: return sdk.OnInitSDKSuccessful();
        case FromAndroid::InitSDKFail: return sdk.OnInitSDKFail();
        // The flag is set before the handler runs, so a handler that asks for `IsLogin` already
        // sees the new state. The same holds for `LogOut` below, while switching accounts leaves
        // the flag as it is.
        case FromAndroid::LoginSuccess: QuorSDKManager::Instance().IsLogin = true; return sdk.OnLoginSuccess(msg);
        case FromAndroid::LoginFail: return sdk.OnLoginFail();
        case FromAndroid::Exit: return;
        case FromAndroid::onRedeemResult: return DeliverRedeemResult(Message::Parse(msg));
        case FromAndroid::onResult: return sdk.OnRewardVideo(msg);
        case FromAndroid::onResourceResult: return sdk.OnResourceResult(msg);
        case FromAndroid::LogOut: QuorSDKManager::Instance().IsLogin = false; return sdk.OnLoginOut();
        case FromAndroid::onSwitchAccount: return sdk.OnSwitchAccount(msg);
        case FromAndroid::getGameArchive: LogInfo("msg::::::::::存档{}", msg); return sdk.OnGameArchiveResult(msg);
        case FromAndroid::OnSelectResult: return DeliverBlockedWords(msg);
        // The payload is itself a JSON text inside the message's JSON, hence the second parse.
        case FromAndroid::onAdResult: return sdk.Report(ParseAdReport(Message::Parse(msg)));
        case FromAndroid::ThirdResult: return sdk.OnThirdPartyResult(msg);
    }
}

}  // namespace QuorSDK
