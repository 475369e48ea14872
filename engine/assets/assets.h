#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"

namespace Engine {

/// A load in the background. It finishes at the start of a frame; on a virtual clock, always the next one.
struct ArchiveRequest {
    bool isDone = false;
    ArchiveRef archive;  ///< null when the load failed

    float Progress() const { return isDone ? 1.f : 0.f; }
};
using ArchiveRequestRef = std::shared_ptr<const ArchiveRequest>;

/// The game's content: the loaded archives and the resources. Main thread only.
/// What is not there comes back as null with no log line, since the caller knows who asked for it.
class Assets {
public:
    /// The file of a shipped archive: "<data folder>/Linux/<name>".
    static std::string PathOf(std::string_view archiveName);
    static ArchiveRef LoadArchive(const std::string& path);
    /// Whether the archive at `path` holds an asset of that name, asked without loading it for the game. An override
    /// answers for it, as in every archive.
    static bool ArchiveHolds(const std::string& path, AssetKind kind, std::string_view name);
    static ArchiveRef LoadArchiveFromBytes(std::string name, std::string bytes);
    static ArchiveRequestRef LoadArchiveAsync(std::string path);
    /// Assets that are in use stay valid. Null is ignored.
    static void Unload(const ArchiveRef& archive);
    /// In the order of loading, without the resources.
    static std::vector<ArchiveRef> LoadedArchives();
    /// Lets go of the parsed scenes that the archives keep (one held elsewhere lives on with its holder). A scene is
    /// parsed once and kept, so that the many uses of one template while a chapter is built parse it once; built, its
    /// nodes need none of them, and a scene asked for again is read and parsed anew.
    static void ForgetParsedScenes();

    // These search the loaded archives, the latest first, and then the resources.
    static SpriteRef FindSprite(std::string_view name);
    static SceneRef FindScene(std::string_view idOrTemplateName);
    static ClipRef FindClip(std::string_view name);

    // What `data/resources` holds, by relative name.
    static std::optional<std::string> ResourceText(std::string_view name);
    static SceneRef ResourceScene(std::string_view name);
    static SpriteRef ResourceSprite(std::string_view name);
    /// Null when the data folder has none.
    static ArchiveRef Resources();

    // For tests. An override answers for that name in the resources and in every archive; null makes it missing.
    static void Override(AssetKind kind, std::string_view name, AnyAsset asset);
    static void OverrideText(std::string_view name, std::optional<std::string> text);
    /// Makes every asset of the archive an override, so that the game finds fixtures where it looks for its own.
    static void OverrideWith(ArchiveRef archive);

private:
    friend class Archive;
    struct State;

    static std::optional<AnyAsset> FindOverride(AssetKind kind, std::string_view name);
    static AnyAsset Find(AssetKind kind, std::string_view name);
    static AnyAsset Resource(AssetKind kind, std::string_view name);
};

/// Says which archives each archive needs.
class ArchiveManifest {
public:
    /// Reads the manifest that the archive named like the platform holds; nothing when it has none.
    static std::optional<ArchiveManifest> From(Archive& archive);

    std::vector<std::string> Archives() const;
    /// Empty for an unknown name.
    std::vector<std::string> DependenciesOf(const std::string& archiveName) const;

private:
    std::map<std::string, std::vector<std::string>> m_Dependencies;
};

}  // namespace Engine
