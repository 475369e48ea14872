#pragma once

#include <string>
#include <string_view>

// What the packer and the engine agree on. An archive is a zip file with these entries:
//
//   text/<name>     the text
//   scene/<id>      the scene's JSON
//   clip/<name>     Ogg Vorbis
//   sprite/<name>   a line "width height x y pivotX pivotY left bottom right top", then WebP (none for a zone);
//                   a large picture is followed by a second, small WebP: its draft
//   alias/<entry>   the name of the asset of the same kind that this entry stands for

namespace Engine {

enum class AssetKind { Text, Sprite, Scene, Clip };

namespace ArchiveFormat {

inline constexpr float kPixelsPerUnit = 2;

/// The folder of archives within the data folder, and the name of the archive in it that holds the manifest.
inline constexpr std::string_view kPlatform = "Linux";
/// A text asset: a JSON object that gives, for each archive, the list of those it depends on.
inline constexpr std::string_view kManifest = "AssetBundleManifest";
inline constexpr std::string_view kResources = "resources";
inline constexpr std::string_view kTests = "tests";

inline std::string EntryName(AssetKind kind, std::string_view name) {
    constexpr std::string_view kFolders[] = {"text/", "sprite/", "scene/", "clip/"};
    return std::string(kFolders[static_cast<int>(kind)]).append(name);
}

inline std::string AliasName(AssetKind kind, std::string_view name) {
    return "alias/" + EntryName(kind, name);
}

}  // namespace ArchiveFormat
}  // namespace Engine
