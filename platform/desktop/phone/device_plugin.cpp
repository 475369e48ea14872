/*
 * Provides the phone's device plugin on a desktop, as a table from the names of its methods to
 * functions here. Calls are served by the host, the settings or a dialog drawn by the game. What
 * the player picks in a dialog goes back as a message to the facade's node, since the call itself
 * has returned by then.
 */
#include <cstdlib>
#include <filesystem>

#include "core/config/settings.h"
#include "core/sdk/android_java_class_mgr.h"
#include "core/sdk/text_tools.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/scene/node.h"
#include "platform/desktop/phone/dialogs.h"
#include "platform/desktop/phone/plugins.h"
#include "services/publisher/plugin_classes.h"
#include "services/web_address.h"

namespace Desktop {
namespace {

using namespace Engine;

// Holds the one progress dialog that may be open, so that a later call can find and close it.
struct ProgressState {
    Ref<Node> dialog;
};

void TellFacade(const char* operation, std::string text) {
    Bridge::SendToNode(ReceiverNode::kFacade, operation, std::move(text));
}

// Where a call's first argument is the activity, the others start at 1.

void ShowAlert(CallArgs args) {
    // The words are title, message, first and second button; the answer arrives as the text "1" or
    // "2".
    PhoneDialog::Show({args.Text(1), args.Text(2), args.Text(3), args.Text(4)},
                      [](int button) { TellFacade("AlertCallBack", std::to_string(button)); });
}

void ShowPrivacyDialog(CallArgs args) {
    // No activity comes first here, so the arguments start at 0. The two parts of the message are
    // joined by a line break, and the second button, left without words, is hidden.
    PhoneDialog::Show({args.Text(0), args.Text(1) + "\n" + args.Text(2), args.Text(3)},
                      [](int) { TellFacade("PrivacyCall", ""); });
}

void HideProgress() {
    // The state is emptied in the same step, so hiding twice does not destroy the same node again.
    Destroy(std::exchange(Global<ProgressState>().dialog, nullptr));
}

void ShowProgress(CallArgs args) {
    // The dialog before must go first: its reference is about to be overwritten, and with both
    // buttons hidden the player could not close it.
    HideProgress();
    Global<ProgressState>().dialog = PhoneDialog::Show({args.Text(0), args.Text(1)});
}

void ShowWeb(CallArgs args) {
    if (IsWebAddress(args.Text(0))) GetHost().OpenLink(args.Text(0));
}

std::string FreeMegabytes() {
    std::error_code error;
    // Shifting by 20 bits turns bytes into megabytes of 1,048,576: 5,368,709,120 bytes give
    // "5120". On an error the count is no real size, so "0" is told instead.
    const std::uintmax_t bytes = std::filesystem::space(GetHost().GetFolders().saves, error).available;
    return std::to_string(error ? 0 : bytes >> 20);
}

}  // namespace

void InstallDevicePlugin(Action startAgain) {
    // The action is copied into the closure, which outlives this call. Quit only sets a flag that
    // the loop checks, so the frame under way still finishes.
    const auto restart = [startAgain] {
        Run(startAgain);
        GetHost().Quit();
    };
    // The start time is read once, when the table is built, while the entries with a function work
    // out their answer at each call. The UUID is a hash of the saves folder's path, so it stays
    // the same between runs until that path changes.
    ProvideClass(AndroidJavaClassMgr::kPluginClass,
                 {
                     {"getCurApplication", Answer("application")},
                     {"packageName", [] { return Settings::Text("app.packageName"); }},
                     {"appVer", [] { return Settings::Text("app.version"); }},
                     {"versionCode", [] { return std::int64_t{Settings::Int("app.versionCode")}; }},
                     {"getStartTime", Answer(GetHost().UnixMillis())},
                     {"GetUUID", [] { return V_SDK::Tools::md5(GetHost().GetFolders().saves); }},
                     {"GetInternalPath", [] { return GetHost().GetFolders().config; }},
                     {"getInternalFreeSpace", FreeMegabytes},
                     {"ShowAlert", ShowAlert},
                     {"ShowPrivacyDialog", ShowPrivacyDialog},
                     {"showProgressDialog", ShowProgress},
                     {"hideProgressDialog", HideProgress},
                     {"ShowWeb", ShowWeb},
                     {"CopyTextToClipboard", [](CallArgs args) { GetHost().SetClipboard(args.Text(1)); }},
                     {"exitGame", [] { GetHost().Quit(); }},
                     {"reStart", restart},
                     {"TestCrash", [] { std::abort(); }},
                     // What a desktop has no use for.
                     {"getIMEI", Answer("")},
                     {"getAndroidID", Answer("")},
                     {"isAppInstalled", Answer(false)},
                     {"IsNotificationOpen", Answer(true)},
                     {"OpenNotificationSetting", Accept()},
                     {"getPermisions", Answer("")},
                     {"requestPermissions", Accept()},
                     {"InitSelfCrash", Accept()},
                 });
}

}  // namespace Desktop
