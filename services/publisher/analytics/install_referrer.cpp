/*
 * Asks for the Google Play install referrer, decrypts the campaign data sealed in it and passes
 * that on to Firebase and to listeners. Init starts the query after a delay; Parse takes the
 * referrer text, finds the sealed part, decrypts it and reads the campaign. Parse marks the
 * referrer as handled only at its end, so a text that fails earlier can be tried again. The user
 * properties go out later, one at a time, once Firebase has started.
 */
#include "services/publisher/analytics/install_referrer.h"

#include "core/crypto/aes.h"
#include "core/crypto/encoding.h"
#include "core/io/file_util.h"
#include "core/sdk/event_center.h"
#include "core/sdk/log.h"
#include "core/time/delay_call.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/bridge.h"
#include "engine/global.h"
#include "engine/prefs.h"
#include "engine/time/delay.h"
#include "services/publisher/analytics/analytics_ga.h"
#include "services/publisher/config/load_asset.h"
#include "services/publisher/config/service_assets.h"
#include "services/publisher/plugin_classes.h"

using namespace Engine;
using GooglePlayInstallReferrer::Campaign;

namespace {

// Any text stored under this key means that a referrer has been handled.
constexpr std::string_view kHandledKey = "InstallReferrer";
constexpr std::string_view kContentPrefix = "utm_content=";
constexpr const char* kAnalyticsEvent = "GooglePlayReferrer";
constexpr float kQueryDelay = 1;

// The optional keeps a missing field apart from an empty list, as each has its own log line.
struct FacebookSettings {
    std::optional<std::vector<std::string>> appIds;
    JSON_FIELDS(appIds)
};

/// In hexadecimal; the data ends in its tag.
struct Sealed {
    std::string data, nonce;
};

void Note(std::string_view line, std::string_view detail = {}) {
    LogInfo("GooglePlayInstallReferrer->{}{}", line, detail);
}

// A string comes out without quotes; any other value comes out as its JSON text, so the number 12
// becomes "12".
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Returns empty fields when nothing usable is found. The text must not be empty, which Parse has
// checked, because the last part is taken without a test.
Sealed FindSealedContent(const std::string& referrer) {
    const std::vector<std::string> parts = Split(referrer, '&');
    std::string choice = parts.back();
    // When several parts contain the prefix, the last one wins. In "a=1&utm_content={...}&b=2" the
    // middle part is chosen, although the default was "b=2".
    for (const std::string& part : parts) {
        if (Contains(part, kContentPrefix)) choice = part;
    }
    Note("Parse Last String:", choice);
    if (!Contains(choice, kContentPrefix)) {
        Note("Parse utm_content.Contains() false");
        AnalyticsGA::OnEvent(kAnalyticsEvent, "not_utm_content", "1");
        return {};
    }

    const std::string content = ReplaceAll(choice, kContentPrefix, "");
    Note("utm_content.Replace String:", content);
    // Written before the JSON is parsed, so the file also holds content that is rejected below.
    Velmora::Core::FileUtil::WriteFile("InstallReferrer.txt", content);

    // Each lookup follows a test that the key exists, since indexing a const object needs that. A
    // source that is not an object fails the test for data and ends there too.
    const Json json = Engine::ParseOutsideJson(content);
    if (!json.is_object()) {
        Note("utm_content Json.Deserialize Error");
    } else if (!json.contains("source")) {
        Note("utm_content not have source");
    } else if (const Json& source = json["source"]; !source.contains("data") || !source.contains("nonce")) {
        Note("utm_content not have data and nonce");
    } else {
        return {AsText(source["data"]), AsText(source["nonce"])};
    }
    return {};
}

// Decodes key, nonce and data in turn, each only if the one before it succeeded. The last result
// is therefore enough to test all three, and only the first bad text is logged.
std::optional<std::string> Unseal(const Sealed& sealed, std::string_view hexKey) {
    using GooglePlayInstallReferrer::HexStringToBytes;
    const auto key = HexStringToBytes(hexKey);
    const auto nonce = key ? HexStringToBytes(sealed.nonce) : std::nullopt;
    const auto data = nonce ? HexStringToBytes(sealed.data) : std::nullopt;
    if (!data) return std::nullopt;
    std::optional<std::string> plain = GooglePlayInstallReferrer::Decrypt(*data, *nonce, *key);
    if (!plain) {
        Note("Decrypt Error");
        AnalyticsGA::OnEvent(kAnalyticsEvent, "DecryptError", "1");
    }
    return plain;
}

Campaign ReadCampaign(const Json& json) {
    Campaign campaign;
    for (const auto& [key, value] : json.items()) {
        // Null values are dropped, so they become neither a user property nor an event parameter.
        if (key.empty() || value.is_null()) continue;
        campaign.emplace_back(key, AsText(value));
        LogInfo("===InstallReferrer Parse key:{} value:{}", key, AsText(value));
    }
    if (json.contains("campaign_group_id"))
        LogInfo("=== Parse campaign_group_id:{}", AsText(json["campaign_group_id"]));
    return campaign;
}

}  // namespace

std::optional<std::string> GooglePlayInstallReferrer::HexStringToBytes(std::string_view hex) {
    std::optional<std::string> bytes = Velmora::Crypto::FromHex(hex);
    // The length is tested only to choose the message; the result is what FromHex gave.
    if (hex.size() % 2 != 0) {
        LogError("Hex string must have an even length.  string length:{}", hex.size());
    } else if (!bytes) {
        LogError("GooglePlayInstallReferrer->a text is not hexadecimal");
    }
    return bytes;
}

std::optional<std::string> GooglePlayInstallReferrer::Decrypt(std::string_view ciphertext, std::string_view nonce,
                                                              std::string_view key) {
    // GCM checks a tag, so a wrong key or altered data raises an error instead of giving garbled
    // text. The error is turned into an absent result, which Unseal reports.
    try {
        return Velmora::Crypto::DecryptGcm(ciphertext, nonce, key);
    } catch (const Velmora::Crypto::CipherError& error) {
        LogInfo("{}", error.what());
        return std::nullopt;
    }
}

void GooglePlayInstallReferrer::Init() {
    Delay(nullptr, kQueryDelay, GetInstallReferrer);
}

// Needs at least one Facebook app id, and hands the first to the plugin.
void GooglePlayInstallReferrer::GetInstallReferrer() {
    const auto settings = LoadConfigAsset<FacebookSettings>("FacebookSettings");
    if (!settings) return LogInfo("===FacebookSettings 类型未找到。");
    if (!settings->appIds) return LogInfo("===Fb appIds 属性未找到。");
    if (settings->appIds->empty()) return LogInfo("===FacebookSettings appIds 私有属性未找到。");
    LogInfo("===Fb AppID:{}", settings->appIds->front());
    Bridge::Call(PluginClass::kInstallReferrer, "Init", {settings->appIds->front()});
}

void GooglePlayInstallReferrer::Parse(const std::string& referrer) {
    Note("Parse:", referrer);
    if (referrer.empty()) return LogInfo("=== referrer is NULL");
    if (!Prefs::GetString(kHandledKey).empty()) return LogInfo("=== install referrer is sended");

    const Sealed sealed = FindSealedContent(referrer);
    // Covers each way in which FindSealedContent can fail, as well as fields that are present but
    // empty.
    if (sealed.data.empty() || sealed.nonce.empty()) return Note("Parse cipher Or nonce is NULL");
    const auto asset = LoadConfigAsset<FBInstallReferrerAsset>("FBInstallReferrerAsset");
    if (!asset || asset->FB_Install_Referrer_Decryption_Key.empty())
        return Log::w("===未配置 FB_Install_Referrer_Decryption_Key");

    const std::optional<std::string> plain = Unseal(sealed, asset->FB_Install_Referrer_Decryption_Key);
    if (!plain) return;
    // Decryption can succeed and still give an empty text, which is told apart here from the
    // failure above.
    if (plain->empty()) return Note("Decrypt Error 1");
    const Json json = Engine::ParseOutsideJson(*plain);
    if (!json.is_object()) return;

    const Campaign campaign = ReadCampaign(json);
    InstallReferrerSend::SetInstallReferrerInfo(campaign);
    V_SDK::EventCenter::SendEvent(V_SDK::EventCenterName::InstallReferrer, campaign);
    // Comes last on purpose: each earlier return leaves the key unset, so a later call starts
    // afresh.
    Prefs::SetString(kHandledKey, referrer);
}

namespace InstallReferrerSend {
namespace {

constexpr float kSendDelay = 3;
constexpr float kPropertyGap = .5f;
// Firebase limits the length of a user property's name and value, so both are cut to fit. The
// prefix "at_" counts too and leaves 21 characters of the key: "campaign_group_id" becomes a name
// of 20 and stays whole.
constexpr int kMaxNameLength = 24;
constexpr int kMaxValueLength = 36;

// A type of its own, so that this flag has a Global to itself.
struct FirebaseState {
    bool isStarted = false;
};

void SetUserProperty(const std::string& key, const std::string& value) {
    if (!Bridge::HasClass(PluginClass::kFirebaseAnalytics)) return Note(" assmbly is null");
    const std::string name = CharRange("at_" + key, 0, kMaxNameLength);
    if (!Bridge::Call(PluginClass::kFirebaseAnalytics, "SetUserProperty",
                      {name, CharRange(value, 0, kMaxValueLength)})) {
        return Note(" method is null");
    }
    LogInfo("===Firebase SetUserProperty key:{} value:{}", name, value);
}

// Takes the campaign by value, because the coroutine goes on after its caller has returned.
Routine SendUserProperties(Campaign campaign) {
    LogInfo("===isFirebaseInitSuc{}", IsFirebaseStarted());
    // Waits without a time limit; until the flag is set, no property is sent.
    const Wait firebase = Wait::Until(IsFirebaseStarted);
    co_await firebase;
    for (const auto& [key, value] : campaign) {
        SetUserProperty(key, value);
        // Spaces the calls out: three pairs take at least 1.5 seconds, with a pause after the last
        // as well.
        co_await Wait::Seconds(kPropertyGap);
    }
}

void OnEvent(const std::string& actionId, const Campaign& parameters) {
    if (!Bridge::HasClass(PluginClass::kFirebaseAnalytics))
        return LogError("FirebaseAnalytics or Parameter type not found.");
    // The bridge gets one flat list, the event name followed by keys and values in turn: name,
    // key1, value1, key2, value2.
    Bridge::Args args{actionId};
    for (const auto& [key, value] : parameters) args.insert(args.end(), {key, value});
    if (!Bridge::Call(PluginClass::kFirebaseAnalytics, "LogEvent", args)) return LogError("LogEvent method not found.");
    LogInfo("Successfully called LogEvent using reflection.");
}

}  // namespace

// Returns a reference, so the code that starts Firebase can set the flag through it.
bool& IsFirebaseStarted() {
    return Global<FirebaseState>().isStarted;
}

void SetInstallReferrerInfo(Campaign dic) {
    // The closure owns the campaign, since it runs three seconds later. The coroutine gets a copy,
    // which leaves dic intact for the event that follows.
    DelayCallAction::DelayAction(nullptr, kSendDelay, [dic = std::move(dic)] {
        LogInfo("===SendUserProperty");
        DelayCallAction::AddCoroutine(nullptr, "gppay_SendUserProperty", SendUserProperties(dic));
        OnEvent("install_referrer", dic);
    });
}

}  // namespace InstallReferrerSend
