#include "core/config/settings.h"
#include "core/sdk/android_java_class_mgr.h"
#include "engine/base/json.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/prefs.h"
#include "engine/scene/node.h"
#include "platform/desktop/phone/dialogs.h"
#include "platform/desktop/phone/plugins.h"
#include "services/publisher/config/load_asset.h"
#include "services/publisher/quor/protocol.h"

namespace Desktop {
namespace {

using namespace Engine;
using namespace QuorSDK;

struct Shown {
    Ref<Node> video;
    Ref<Node> exitDialog;
};

void Reply(FromAndroid type, const std::string& msg) {
    const Json message{{"type", static_cast<int>(type)}, {"msg", msg}};
    Bridge::SendToNode(std::string(kReceiverNode), std::string(kReceiverOperation), message.dump());
}

void ReportVideo(int status) {
    Reply(FromAndroid::onAdResult, Json{{"adType", AdParams::AD_TYPE_VIDEO}, {"adStatus", status}}.dump());
}

void PlayVideo() {
    Ref<Node>& video = Global<Shown>().video;
    if (video) return;
    video = VideoCard::Play([](bool wasWatched) {
        Reply(FromAndroid::onResult, wasWatched ? "1" : "0");
        ReportVideo(AdParams::AD_CLOSE);
    });
    ReportVideo(video ? AdParams::AD_SHOW_SUCCESS : AdParams::AD_SHOW_FAILED);
}

/// The gold that a code is worth; each pays once for an installation.
int SpendGiftCode(const std::string& code) {
    const auto goldByCode = LoadConfigAsset<std::map<std::string, int>>("Phone/GiftCodes");
    const std::string usedKey = "GiftCodeUsed_" + code;
    if (!goldByCode || !goldByCode->contains(code) || Prefs::Has(usedKey)) return 0;
    Prefs::SetInt(usedKey, 1);
    return goldByCode->at(code);
}

void Redeem(const std::string& code) {
    Reply(FromAndroid::onRedeemResult,
          Json{{"propNumber", SpendGiftCode(code)}, {"propType", "golds"}, {"msg", ""}}.dump());
}

/// One press of the back key asks twice.
void AskToExit() {
    Ref<Node>& dialog = Global<Shown>().exitDialog;
    if (dialog) return;
    dialog = PhoneDialog::ShowTemplate("Phone/ExitDialog", [](int button) {
        if (button == 1) GetHost().Quit();
    });
}

void Receive(CallArgs args) {
    switch (static_cast<SendAndroid>(args.Get<std::int64_t>(0))) {
        case SendAndroid::Login: return Reply(FromAndroid::LoginSuccess, "local-player");
        case SendAndroid::ShowRewardedVideo: return PlayVideo();
        case SendAndroid::Gift: return Redeem(args.Text(1));
        case SendAndroid::Exit: return AskToExit();
        default: return;
    }
}

}  // namespace

void InstallPublisher() {
    ProvideClass(AndroidJavaClassMgr::kActivityClass,
                 {
                     {kRequestMethod, Receive},
                     {"getPackageName", [] { return Settings::Text("app.packageName"); }},
                     {"getVideoFlag", Answer(true)},
                     {"getIntersFlag", Answer(false)},
                     {"getHiddenVideoFlag", Answer(false)},
                     {"getBigNativeFlag", Answer(false)},
                     {"getFloatIconFlag", Answer(false)},
                     {"getNativeLucencyFlag", Answer(false)},
                     {"isSupportExit", Answer(false)},
                     {"isSingleGame", Answer(false)},
                     {"getCustomSwitch", Answer(false)},
                     {"requestChannelValue", Answer(0)},
                     {"getNewTime", Answer(0)},
                     {"requestDeviceID", Answer("")},
                 });
}

}  // namespace Desktop
