#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/archive_format.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_data.h"

namespace Engine {

struct TextAsset {
    std::string name;
    std::string text;
};
using TextRef = std::shared_ptr<const TextAsset>;

/// An asset of any kind, or none.
using AnyAsset = std::variant<std::monostate, TextRef, SpriteRef, SceneRef, ClipRef>;

inline bool IsNone(const AnyAsset& asset) {
    return std::holds_alternative<std::monostate>(asset);
}

/// Null unless the asset is a `T`.
template <class T>
std::shared_ptr<const T> AssetAs(const AnyAsset& asset) {
    const auto* held = std::get_if<std::shared_ptr<const T>>(&asset);
    return held ? *held : nullptr;
}

template <class T>
constexpr AssetKind KindOf() {
    if constexpr (std::is_same_v<T, TextAsset>) return AssetKind::Text;
    if constexpr (std::is_same_v<T, Sprite>) return AssetKind::Sprite;
    if constexpr (std::is_same_v<T, SceneData>) return AssetKind::Scene;
    return AssetKind::Clip;
}

class Archive;
using ArchiveRef = std::shared_ptr<Archive>;

/// An open archive; `Assets` loads them. An asset is read when it is first asked for, and is independent of the
/// archive from then on; a text is read anew each time, and lives only as long as its holder. A picture of an archive
/// read from a file keeps only its draft in memory, and reads the rest from the file whenever it is decoded.
class Archive {
public:
    ~Archive();

    /// The file's name.
    const std::string& Name() const { return m_Name; }
    /// False once unloaded, when it holds nothing any more.
    bool IsOpen() const { return m_Zip != nullptr; }

    /// `T` is `TextAsset`, `Sprite`, `SceneData` or `AudioClip`. Null, with no log line, when there is none.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        return AssetAs<T>(Load(KindOf<T>(), name));
    }
    AnyAsset Load(AssetKind kind, std::string_view name);
    AnyAsset LoadAny(std::string_view name);

    /// Each asset once, under its own name: a sprite's full name, a scene's id.
    std::vector<std::string> Names(AssetKind kind) const;
    std::vector<std::string> Names() const;
    /// The second names: template names, and the bare ids of a sheet's sprites.
    std::vector<std::string> Aliases(AssetKind kind) const;

private:
    friend class Assets;
    class Zip;

    Archive(std::string name, std::unique_ptr<Zip> zip);
    /// Safe on any thread. Null when missing or damaged.
    static ArchiveRef Open(const std::string& path);
    static ArchiveRef Open(std::string name, std::string bytes);
    AnyAsset LoadOwn(AssetKind kind, std::string_view name);
    void ForgetScenes();
    void Close();

    std::string m_Name;
    /// Shared with the pictures that read their bytes again from the file, which outlive an unload.
    std::shared_ptr<Zip> m_Zip;
    std::map<std::string, AnyAsset> m_Loaded;
};

}  // namespace Engine
