#pragma once

#include "tools/packer/tables.h"

namespace Packer {

/// Adds a screenplay's paragraphs, lines and answer texts to the tables.
void ReadDialogues(const std::string& file, std::string_view text, Tables& tables);

}  // namespace Packer
