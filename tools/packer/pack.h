#pragma once

#include "tools/packer/support.h"

namespace Packer {

struct PackJob {
    fs::path data;
    fs::path fixtures;
    fs::path output;  ///< the folder that the game reads
    Cache cache;
};

/// Brings the archives up to date, and gives what is wrong with the data. An archive is written without its broken
/// assets, so that one fault does not hide the next, and is packed again by the next run.
std::vector<std::string> Pack(const PackJob& job);

}  // namespace Packer
