#include "services/maker/real_name/auth_data.h"

#include "core/config/settings.h"
#include "core/crypto/aes.h"
#include "core/sdk/channel.h"
#include "core/sdk/time_tools.h"
#include "core/sdk/user_data.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/prefs.h"
#include "services/maker/real_name/identity_number.h"
#include "services/publisher/analytics/talking_data.h"

namespace AuthData {
namespace {

using namespace Engine;
namespace Crypto = Velmora::Crypto;
using Velmora::Core::UserData;

constexpr std::string_view kAgreementKey = "IsAgreement";
constexpr std::string_view kVerifiedKey = "AuthenticationSuc";
constexpr std::string_view kNameKey = "AuthenticationName";
constexpr std::string_view kNumberKey = "AuthenticationIdNumber";
constexpr std::string_view kTokenKey = "AuthenticationPi";
constexpr std::string_view kCloudUserKey = "AuthCosGetUser";

/// Marks an enciphered value. One without it is read as it stands.
constexpr std::string_view kSealed = "aes:";

void SetSecret(std::string_view key, const std::string& value) try {
    Prefs::SetString(key, std::string(kSealed) + Crypto::EncryptEcb(value, UserData::RecordKey()));
} catch (const Crypto::CipherError& error) {
    LogError("{} was not stored: {}", key, error.what());
}

std::string GetSecret(std::string_view key) try {
    const std::string stored = Prefs::GetString(key);
    return stored.starts_with(kSealed) ? Crypto::DecryptEcb(stored.substr(kSealed.size()), UserData::RecordKey())
                                       : stored;
} catch (const Crypto::CipherError& error) {
    LogWarning("{} cannot be read: {}", key, error.what());
    return {};
}

}  // namespace

bool IsUseAuthUser() {
    using enum V_SDK::ChannelID;
    constexpr std::array kCheckedElsewhere = {Oppo,   Vivo,       HuaWei, Xiaomi, M233,
                                              IOS_EN, GooglePlay, KWZ,    Honor,  WhiteFree};
    return !Settings::Bool("adverts.carriesMaxSdk") && !Has(kCheckedElsewhere, V_SDK::Tools::Channel());
}

void SaveAgreement(const std::string& status) {
    Prefs::SetString(kAgreementKey, status);
}
bool IsAgreement() {
    return ParseInt(Prefs::GetString(kAgreementKey)).value_or(0) > 0;
}

void SaveAuthentication(const std::string& name, const std::string& idNumber) {
    SetSecret(kNameKey, name);
    SetSecret(kNumberKey, idNumber);
    SaveAgreement("1");
    SaveAuthenticationSuc();
    TalkingDataInit::a(V_SDK::Tools::ChannelName());
}

void SaveAuthentication() {
    SaveAuthentication("TapTap实名", "910000199001010012");
}
void SaveAuthenticationSuc() {
    Prefs::SetString(kVerifiedKey, "1");
}
bool IsAuthenticationSuc() {
    return Prefs::Has(kVerifiedKey);
}
void SavePi(const std::string& pi) {
    SetSecret(kTokenKey, pi);
}

std::string GetName() {
    return GetSecret(kNameKey);
}
std::string GetIDNumber() {
    return GetSecret(kNumberKey);
}
std::string GetPi() {
    return GetSecret(kTokenKey);
}
int CalculateAge() {
    return IdentityNumber::CalculateAge(GetIDNumber());
}
std::int64_t GetServerTime() {
    return V_SDK::Tools::GetNowTimeStamp();
}

bool IsGetCosUser() {
    return !IsUseAuthUser() || Prefs::GetInt(kCloudUserKey) > 0;
}
void SaveGetCosUserState() {
    Prefs::SetInt(kCloudUserKey, 1);
}

}  // namespace AuthData
