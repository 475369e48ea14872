#pragma once

#include <string_view>

/// The web pages that windows link to. All addresses are settings; where one is empty, the player is told so.
namespace Hollowmere::OutsideLinks {

/// Opens the address of the setting "links.<name>".
void Open(std::string_view name);
/// The game's page, and the maker's, on the store that this build belongs to.
void OpenRating();
void OpenMoreGames();

}  // namespace Hollowmere::OutsideLinks
