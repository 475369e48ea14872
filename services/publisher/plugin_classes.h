/*
 * Collects the strings that tie this program to its plugins in both directions: class names for
 * calls going out, and node names for messages coming back. Nothing at compile time checks a
 * string against the class or node it names, so a misspelt one shows up only when the call or
 * message fails to arrive.
 */
#pragma once

#include <string_view>

/// The names under which the bridge reaches the phone's plugins, and the nodes that they answer to.
namespace PluginClass {

inline constexpr std::string_view kAppTools = "com.velmora.sdk.AppTools";
inline constexpr std::string_view kAnalytics = "com.velmora.talkingdata.TalkingDataAG";
inline constexpr std::string_view kCrashReporter = "com.velmora.bugly.CrashReport";
inline constexpr std::string_view kInstallReferrer = "com.velmora.google.installreferrer.GooglePlayInstallReferrer";
inline constexpr std::string_view kFirebaseAnalytics = "Firebase.Analytics.FirebaseAnalytics";
inline constexpr std::string_view kTapTap = "com.velmora.taptap.TapTapLogin";
inline constexpr std::string_view kGoogleLogin = "com.velmora.googleauth.GoogleLogin";
inline constexpr std::string_view kUserFile = "com.velmora.archive.UserFile";
inline constexpr std::string_view kStoreReview = "com.velmora.google.review.ReviewManager";

}  // namespace PluginClass

namespace ReceiverNode {

// These are null-terminated `const char*`, unlike the `string_view` class names above, so they
// also fit an interface that takes C strings.
inline constexpr const char* kFacade = "V_SDK";
inline constexpr const char* kNativeCallBack = "NativeCallBack";
inline constexpr const char* kTapTap = "TapTap";
inline constexpr const char* kGoogleLogin = "GoogleAuthAdapter";

}  // namespace ReceiverNode
