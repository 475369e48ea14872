#pragma once

// All of the tool box `V_SDK::Tools`.

#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/shuffle.h"
#include "core/sdk/text_tools.h"
#include "core/sdk/time_tools.h"

/// The older tool box, which offers some of the same operations under its own names.
namespace Velmora::SDK::Tools {

using V_SDK::Tools::Base64Decode;
using V_SDK::Tools::Base64Encode;
using V_SDK::Tools::FormatTime;
using V_SDK::Tools::GetDateTime;
using V_SDK::Tools::GetTimeStamp;
using V_SDK::Tools::md5;
using V_SDK::Tools::md5file;
using V_SDK::Tools::RandomSort;
using V_SDK::Tools::RandomString;
using V_SDK::Tools::Str2Int;

inline Engine::Color GetColor(int r, int g, int b, int a = 255) {
    return V_SDK::Tools::GetColor255(r, g, b, a);
}
inline Engine::Color GetColor(float r, float g, float b, float a = 1) {
    return {r, g, b, a};
}
inline std::int64_t Timestamp() {
    return V_SDK::Tools::GetLocalTimestamp();
}

/// Records are values, so a copy shares nothing with its source.
template <class T>
T DeepCopy(const T& value) {
    return value;
}

}  // namespace Velmora::SDK::Tools
