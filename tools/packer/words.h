#pragma once

#include <optional>

#include "tools/packer/support.h"

namespace Packer {

/// One text in the game's four languages.
struct Words {
    std::string english, simplified, japanese, traditional;
};

/// Reads "English | 简体 | 日本語", with or without a fourth piece for traditional Chinese.
Words ParseWords(std::string_view text);
/// Cuts a leading "id =" off the text, if it has one.
std::optional<std::string> TakeId(std::string_view& text);

}  // namespace Packer
