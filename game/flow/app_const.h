#pragma once

#include <string>

#include "game/data/namespace.h"

/// The game's rating page and the maker's page, on the store that this build belongs to.
namespace Hollowmere::AppConst {

std::string LikeUrl();
std::string MoreGameUrl();

}  // namespace Hollowmere::AppConst
