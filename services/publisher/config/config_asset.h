#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Tells of a fault in the build's configuration, which only a developer can mend.
void AlertDeveloper(const std::string& message);

/// The resource name of an asset that each channel has a copy of: "VSDK/<platform>/<channel>/<asset>".
/// The platform is "Android" wherever the phone's side answers.
std::string ChannelAssetName(std::string_view asset);

/// The JSON text of an advert network's asset: the channel's copy, else the common one. Alerts when there is none.
std::optional<std::string> ReadNetworkAsset(std::string_view assetName, std::string_view typeName);
