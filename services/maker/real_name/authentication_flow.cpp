#include "services/maker/real_name/authentication_flow.h"

#include <memory>

#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/platform.h"
#include "core/util/shield.h"
#include "engine/time/routine.h"
#include "services/maker/login/tap_tap.h"
#include "services/maker/overlay/permissions_pop.h"
#include "services/maker/real_name/auth_data.h"
#include "services/maker/real_name/authentication_asset.h"
#include "services/maker/real_name/identity_number.h"
#include "services/maker/real_name/identity_pops.h"
#include "services/maker/real_name/nonage_tip.h"
#include "services/publisher/config/service_assets.h"

namespace Authentication_Flow {
namespace {

using namespace Engine;
using V_SDK::ChannelID;
using V_SDK::Tools::Channel;

constexpr int kSettingsWaitSeconds = 10;

bool IsTapTapChannel() {
    return Channel() == ChannelID::TapTap || Channel() == ChannelID::IOS_CN;
}

int WholeSeconds() {
    return static_cast<int>(Time::Now(Clock::Real));
}

Routine IFlow(Action privacyAgreementCB) {
    const auto hasAgreed = std::make_shared<bool>(false);
    ShowPrivacyPop([hasAgreed, privacyAgreementCB] {
        *hasAgreed = true;
        IgnoreFailureOf([&] { Run(privacyAgreementCB); });
    });
    do {
        co_await Wait::NextFrame();
    } while (!*hasAgreed);

    const int start = WholeSeconds();
    while (!AuthenticationAsset::isReqAuthenticationOk() && WholeSeconds() - start <= kSettingsWaitSeconds) {
        co_await Wait::NextFrame();
    }
    ShowAuthenticationPop(nullptr, true);
}

}  // namespace

void Init(Action endCall) {
    if (IsEn()) return Run(endCall);
    // On Android the store has asked for the agreement.
    if (V_SDK::Platform::IsRuntimeAndroid()) AuthData::SaveAgreement("1");
    CreateRootTransform();
    if (IsTapTapChannel()) TapTap::Instance()->TapTapInit(AntiAddictionAsset::getTapTapClientID());
    StartRoutine(nullptr, IFlow(std::move(endCall)));
}

void ShowPrivacyPop(Action endCall, bool) {
    const bool isAndroid = V_SDK::Platform::IsRuntimeAndroid();
    if (IsEn() || isAndroid || AuthData::IsAgreement()) {
        if (isAndroid) AuthData::SaveAgreement("1");
        return Run(endCall);
    }
    Pop_PermissionsRequest::Open(std::move(endCall));
}

void ShowAuthenticationPop(Action endCall, bool showQuickService) {
    if (IsEn() || (isAuth() && !isNonage())) return Run(endCall);
    if (!AuthenticationAsset::isUseSelf() && isTapTapInstalled())
        return TapTap::Instance()->TapTapAnti(std::move(endCall));

    const Action letPlay = [endCall] {
        Run(endCall);
        DestroyRoot();
    };
    Pop_Authentication::IfNeedOpen([letPlay] { Pop_NonageTip::IfNeedOpen(letPlay); }, showQuickService);
}

bool isAuth() {
    const ChannelID channel = Channel();
    return channel == ChannelID::GooglePlay || channel == ChannelID::KWZ || channel == ChannelID::WhiteFree ||
           AuthData::IsAuthenticationSuc();
}

bool isNonage() {
    return AuthData::CalculateAge() < IdentityNumber::kAdultAge;
}

bool IsEn() {
    if (AuthData::IsUseAuthUser()) return false;
    AuthData::SaveAuthentication();
    return true;
}

bool isTapTapInstalled() {
    return TapTap::Instance()->isInit && (IsTapTapChannel() || V_SDK::Tools::isAppInstalled("com.taptap"));
}

}  // namespace Authentication_Flow
