#include "core/sdk/channel.h"
#include "engine/scene/type.h"

namespace {

/// Shows its node on the chosen channels only.
class ChannelActive : public Engine::Component {
public:
    static void Describe(Engine::Type<ChannelActive>& type) {
        type.Field("Oppo", &ChannelActive::Oppo)
            .Field("Vivo", &ChannelActive::Vivo)
            .Field("HuaWei", &ChannelActive::HuaWei)
            .Field("Xiaomi", &ChannelActive::Xiaomi)
            .Field("M4399", &ChannelActive::M4399)
            .Field("TapTap", &ChannelActive::TapTap)
            .Field("HYKB", &ChannelActive::HYKB)
            .Field("IOS_EN", &ChannelActive::IOS_EN)
            .Field("IOS_CN", &ChannelActive::IOS_CN)
            .Field("GooglePlay", &ChannelActive::GooglePlay)
            .Field("KZW", &ChannelActive::KZW)
            .Field("TX", &ChannelActive::TX)
            .Field("UC", &ChannelActive::UC)
            .Field("MZ", &ChannelActive::MZ)
            .Field("Samsung", &ChannelActive::Samsung)
            .Field("Baidu", &ChannelActive::Baidu)
            .Field("Nubia", &ChannelActive::Nubia)
            .Field("Qihoo360", &ChannelActive::Qihoo360)
            .Field("YYH", &ChannelActive::YYH)
            .Field("YLH", &ChannelActive::YLH);
    }

    void OnCreate() override { SetActive(IsChosen(V_SDK::Tools::Channel())); }

private:
    bool IsChosen(V_SDK::ChannelID channel) const {
        switch (channel) {
            case V_SDK::ChannelID::Oppo: return Oppo;
            case V_SDK::ChannelID::Vivo: return Vivo;
            case V_SDK::ChannelID::HuaWei: return HuaWei;
            case V_SDK::ChannelID::Xiaomi: return Xiaomi;
            case V_SDK::ChannelID::M4399: return M4399;
            case V_SDK::ChannelID::TapTap: return TapTap;
            case V_SDK::ChannelID::HYKB: return HYKB;
            case V_SDK::ChannelID::IOS_EN: return IOS_EN;
            case V_SDK::ChannelID::IOS_CN: return IOS_CN;
            case V_SDK::ChannelID::GooglePlay: return GooglePlay;
            default: return false;
        }
    }

    bool Oppo = false, Vivo = false, HuaWei = false, Xiaomi = false, M4399 = false, TapTap = false, HYKB = false,
         IOS_EN = false, IOS_CN = false, GooglePlay = false;
    // Scene data may set these, but the node stays hidden on their channels.
    bool KZW = false, TX = false, UC = false, MZ = false, Samsung = false, Baidu = false, Nubia = false,
         Qihoo360 = false, YYH = false, YLH = false;
};

}  // namespace

REGISTER_COMPONENT(ChannelActive);
