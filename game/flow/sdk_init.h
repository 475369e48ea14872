#pragma once

#include <string_view>

/// A way to start the service facade without the rest of the game.
namespace Hollowmere::SDK_Init {

inline constexpr std::string_view channel;

void Init();

}  // namespace Hollowmere::SDK_Init
