#pragma once

#include "core/sdk/channel.h"

/// The stores outside China, where the maker's services speak English and use their overseas hosts.
inline bool IsInternationalChannel() {
    const V_SDK::ChannelID channel = V_SDK::Tools::Channel();
    return channel == V_SDK::ChannelID::GooglePlay || channel == V_SDK::ChannelID::IOS_EN;
}
