#pragma once

#include <map>

#include "tools/packer/support.h"

namespace Packer {

enum class SourceKind { Drawing, Scene, Music, Effects, Rows, FixtureRows, Text };

struct Source {
    SourceKind kind;
    fs::path path;
    /// A scene's id, or the name of a text, drawing or tune.
    std::string name;
};

/// The sources of each archive, in the order they are read.
using ArchivePlan = std::map<std::string, std::vector<Source>>;

inline fs::path SchemaIn(const fs::path& data) {
    return data / "tables.json";
}
inline fs::path SharedDrawingIn(const fs::path& data) {
    return data / "common/art/shared.svg";
}

/// Sorts the files of the game's data folder and of the tests' (which need not exist) into archives.
ArchivePlan PlanArchives(const fs::path& data, const fs::path& fixtures);
bool HoldsTables(std::string_view archive);
/// The text of the manifest.
std::string DescribeDependencies(const ArchivePlan& plan);

}  // namespace Packer
