#pragma once

#include <string>

namespace V_SDK {

/// The store that a build is distributed through. A member's name is also the channel's text name.
enum class ChannelID : int {
    None = 0,
    Oppo = 1,
    Vivo = 2,
    HuaWei = 3,
    Xiaomi = 4,
    TX = 5,
    UC = 6,
    MZ = 7,
    M4399 = 8,
    Samsung = 9,
    Baidu = 10,
    Nubia = 11,
    Qihoo360 = 12,
    YYH = 13,
    TapTap = 14,
    HYKB = 15,
    YLH = 16,
    M233 = 17,
    IOS_EN = 30,
    IOS_CN = 31,
    GooglePlay = 40,
    KWZ = 50,
    Bytedance_Ad = 51,
    Honor = 52,
    HuaWeiMini = 56,
    ByteMini = 60,
    WxMini = 61,
    QQMini = 62,
    VivoMini = 63,
    OppoMini = 64,
    Other = 90,
    WhiteFree = 100,
    YueYu = 300,
};

/// The member's name, or the digits of a value that is no member.
std::string ToString(ChannelID channel);

namespace Tools {

/// The channel that the build settings name. Where they name none that is known, the package name decides.
ChannelID Channel();
inline ChannelID GetChannelID() {
    return Channel();
}
std::string ChannelName();
inline std::string GetChannelStr() {
    return ChannelName();
}
void SetChannelID(ChannelID ID);

/// The channel that the app's package name points to.
ChannelID GetChannel();
/// The store behind the publisher's channel.
std::string GetKWZChannel();

bool IsHardCore();
bool IsMiniGame();
bool IsGooglePlayOrIOS();
bool IsShowLuckyBtn();

}  // namespace Tools
}  // namespace V_SDK
