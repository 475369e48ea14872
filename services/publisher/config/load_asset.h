#pragma once

// Brings in the whole JSON library: include it from source files only.

#include <typeinfo>

#include "core/io/json_util.h"
#include "core/util/type_name.h"
#include "engine/assets/assets.h"
#include "services/publisher/config/config_asset.h"

/// A configuration asset: a JSON resource read as a record. Nothing when it is missing or malformed.
template <class T>
std::optional<T> LoadConfigAsset(std::string_view resourceName) {
    return Velmora::Core::JsonUtil::FromJson<T>(Engine::Assets::ResourceText(resourceName).value_or(""));
}

/// An advert network's asset, and in `jsonStr` the text to hand to its plugin.
template <class T>
std::optional<T> LoadNetworkConfig(std::string_view assetName, std::string& jsonStr) {
    using namespace Velmora::Core;
    std::optional<T> asset = JsonUtil::FromJson<T>(ReadNetworkAsset(assetName, FullTypeName(typeid(T))).value_or(""));
    jsonStr = asset ? JsonUtil::ToJson(*asset) : "{}";
    return asset;
}
