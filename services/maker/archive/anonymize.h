#pragma once

#include <string>

/// Takes the player's real name and identity number out of a copy of the save folder that is about to leave the
/// machine. A file that may hold them and cannot be read is deleted. Throws `std::runtime_error`.
void AnonymizeSaves(const std::string& copiedFolder);
