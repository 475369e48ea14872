#include "core/sdk/channel.h"
#include "engine/scene/type.h"

namespace {

/// Shows its node on the chosen channels only.
class ChannelActive : public Engine::Component {
public:
    static void Describe(Engine::Type<ChannelActive>& type) {
        type.Field<&ChannelActive::Oppo>()
            .Field<&ChannelActive::Vivo>()
            .Field<&ChannelActive::HuaWei>()
            .Field<&ChannelActive::Xiaomi>()
            .Field<&ChannelActive::M4399>()
            .Field<&ChannelActive::TapTap>()
            .Field<&ChannelActive::HYKB>()
            .Field<&ChannelActive::IOS_EN>()
            .Field<&ChannelActive::IOS_CN>()
            .Field<&ChannelActive::GooglePlay>()
            .Field<&ChannelActive::KZW>()
            .Field<&ChannelActive::TX>()
            .Field<&ChannelActive::UC>()
            .Field<&ChannelActive::MZ>()
            .Field<&ChannelActive::Samsung>()
            .Field<&ChannelActive::Baidu>()
            .Field<&ChannelActive::Nubia>()
            .Field<&ChannelActive::Qihoo360>()
            .Field<&ChannelActive::YYH>()
            .Field<&ChannelActive::YLH>();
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
