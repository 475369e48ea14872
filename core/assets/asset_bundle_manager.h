#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/assets/load_operation.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

/// The base archives, each in the file of its name.
enum class AssetBundleNames { hm_gamedatas, hm_textures, hm_sounds, hm_others, hm_prefabs };

struct LoadedAssetBundle {
    Engine::ArchiveRef m_AssetBundle;  ///< null when the load failed
};

/// The game's way to its content: keeps the loaded archives by name and hands out their assets.
/// `T` is `TextAsset`, `Sprite`, `SceneData` or `AudioClip`. An asset that an archive lacks is null, with no log.
class AssetBundleManager : public Engine::Component {
public:
    /// Lives on the game's root node.
    static AssetBundleManager& Instance();

    /// Reads the manifest.
    void Init();

    // Loading does nothing for an archive that is loaded or on its way. One that fails is reported and counts as
    // loaded, but empty.

    /// The pending request; null when the archive is loaded already.
    Engine::ArchiveRequestRef LoadAssetBundleAsync(AssetBundleNames name);
    /// Whether any archive is still on its way.
    bool IsLoadAseetBundle() const { return !m_AssetBundleRequests.empty(); }
    /// Takes the name exactly as given.
    void LoadAssetBundleName(const std::string& name);
    void LoadAssetBundle(AssetBundleNames name);
    /// In any case, and after the archives it depends on.
    void LoadAssetBundle(std::string_view name);
    bool GetLoadedAssetBundle(const std::string& AssetBundleName, LoadedAssetBundle& entry) const;

    /// An archive that is not loaded is an error here, and only worth an information line when named by text.
    template <class T>
    std::shared_ptr<const T> LoadAsset(AssetBundleNames archive, std::string_view assetName) const {
        return Engine::AssetAs<T>(Load(NameOf(archive), Engine::KindOf<T>(), assetName, Engine::LogLevel::Error));
    }
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view archive, std::string_view assetName) const {
        return Engine::AssetAs<T>(Load(archive, Engine::KindOf<T>(), assetName, Engine::LogLevel::Info));
    }

    /// An operation for the caller to run; null when the archive is not loaded.
    template <class T>
    std::shared_ptr<LoadAssetOperationBase> LoadAssetAsync(AssetBundleNames archive, std::string assetName,
                                                           LoadFinishCallBack callBack = {}) const {
        const LoadedAssetBundle* entry = Find(NameOf(archive));
        if (!entry) return nullptr;
        return std::make_shared<LoadAssetOperation>(entry->m_AssetBundle, Engine::KindOf<T>(), std::move(assetName),
                                                    std::move(callBack));
    }
    /// Calls back in a later frame; at once, with null, when the archive is not loaded. `Guard` the callback.
    template <class T>
    void LoadAssetAsync(std::function<void(std::shared_ptr<const T>)> OnCall, std::string_view archive,
                        std::string assetName) const {
        LoadLater(archive, Engine::KindOf<T>(), std::move(assetName),
                  [OnCall = std::move(OnCall)](const Engine::AnyAsset& asset) {
                      Engine::Run(OnCall, Engine::AssetAs<T>(asset));
                  });
    }

    static Engine::ClipRef GetAudioClip(std::string_view soundName);
    static Engine::SceneRef GetPrefabs(std::string_view prefabsName);
    static Engine::SpriteRef GetSprite(std::string_view spriteName);

    // An asset lives for as long as something refers to it, so those in use outlast their archive and the others go
    // with it.

    /// Unloads every archive whose name contains "chapter".
    void UnloadMission();
    void UnloadForce();
    void UnloadUnusedAssets() {}

    void OnUpdate() override;
    double SecondsUntilDue() const override;

private:
    static std::string NameOf(AssetBundleNames archive);
    bool IsLoadedOrPending(const std::string& name) const;
    const LoadedAssetBundle* Find(const std::string& name) const;
    const LoadedAssetBundle* FindOrReport(std::string_view archive, std::string_view assetName,
                                          Engine::LogLevel level) const;
    Engine::AnyAsset Load(std::string_view archive, Engine::AssetKind kind, std::string_view assetName,
                          Engine::LogLevel level) const;
    void LoadLater(std::string_view archive, Engine::AssetKind kind, std::string assetName,
                   LoadFinishCallBack done) const;
    void Enter(const std::string& name, Engine::ArchiveRef archive);
    void UnloadContaining(std::string_view part);

    std::optional<Engine::ArchiveManifest> m_AssetBundleManifest;
    std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    std::map<std::string, Engine::ArchiveRequestRef> m_AssetBundleRequests;
};
