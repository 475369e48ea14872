#pragma once

#include <string>
#include <string_view>

#include "game/data/namespace.h"

/// The save files, by bare name in the persistent data folder. Failures are logged as errors and never thrown.
namespace Hollowmere::FileManager {

/// Replaces the file whole or not at all, with a byte-order mark before the text. `isBase64` has no effect.
bool WriteFile(std::string_view fileName, std::string_view text, bool isBase64 = false);
/// Empty for a missing file. A file that is Base64 throughout is decoded; one that cannot be read is set aside.
std::string ReadFile(std::string_view fileName);
bool IsBase64String(std::string_view text);
void DeleteFile(std::string_view fileName);
/// Renames a file that cannot be used, so that the next save does not overwrite what may still be recovered.
void SetAside(std::string_view fileName);

}  // namespace Hollowmere::FileManager
