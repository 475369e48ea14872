#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/scene/mono_singleton.h"
#include "engine/assets/archive.h"
#include "engine/time/routine.h"

namespace Engine {
class Image;
}

namespace Velmora::Asset {

/// The maker's loader of archives, shipped or downloaded, independent of the game's `AssetBundleManager`.
/// Until `Init` has run, which the game never asks for, nothing is loaded and loads do nothing.
/// Archive names may be in any case.
class Asset : public Core::MonoSingleton<Asset> {
public:
    using Action = Engine::Action;
    using Names = std::vector<std::string>;
    template <class T>
    using Receiver = std::function<void(std::shared_ptr<const T>)>;

    static Engine::Routine Init();

    /// For a loading indicator: raised when a download starts and when any request ends, with its `isShowLoad`.
    static std::function<void(bool)>& OnShowResLoad();
    static std::function<void(bool)>& OnHideResLoad();

    static bool IsAnyLoading();
    static bool IsLoading(std::string_view sAbName);
    static bool HasAb(std::string_view abName);
    static Names GetLoadedABNames();
    static Engine::ArchiveRef GetAssetBundle(std::string_view abName);
    static void RegisterAB(std::string_view abName, Engine::ArchiveRef bundle);
    static void Unload(std::string_view abName, bool unloadAllLoadedObjects);
    /// The cache takes the name exactly as given.
    static void DeleteCacheAB(const std::string& abName, bool UnloadAb);

    /// Calls back at once for an archive that is loaded. Without `onFiald`, a failure runs `callback` too.
    static void LoadABAsync(std::string_view sAbName, Action callback, Action onFiald = {});
    static void LoadABAsync(std::string_view sAbName, bool isShowLoad, Action callback, Action onFiald = {});
    /// The same for several: one callback when all have come, or `onFiald` at the first failure.
    static void LoadABAsync(const Names& abNames, Action callback, Action onFiald = {});
    static void LoadABAsync(const Names& abNames, bool isShowLoad, Action callback, Action onFiald = {});
    /// These end once the loads have, well or badly. They never show the loading indicator.
    static Engine::Routine LoadAb(std::string abName, bool isShowLoad = false);
    static Engine::Routine LoadAb(Names abNames, bool isShowLoad = false);

    /// Looks in all other loaded archives when the named one lacks the asset.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(std::string_view abName, const std::string& assetName) {
        return Engine::AssetAs<T>(LoadAsset(abName, Engine::KindOf<T>(), assetName));
    }

    /// Loads the archive first. What cannot be had arrives as null, or for a sprite as a transparent picture.
    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string assetName, bool isShowLoad, Receiver<T> callbanc) {
        LoadRes({std::string(abName), Engine::KindOf<T>(), std::move(assetName), isShowLoad,
                 [callbanc = std::move(callbanc)](const Engine::AnyAsset& asset) {
                     Engine::Run(callbanc, Engine::AssetAs<T>(asset));
                 }});
    }
    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string assetName, Receiver<T> callbanc) {
        LoadAssetAsync<T>(abName, std::move(assetName), false, std::move(callbanc));
    }
    static void LoadAssetAsync(std::string_view abName, std::string assetName, Engine::Image* img);

    void OnUpdate() override;

private:
    /// One asset on its way to its receiver.
    struct AssetAsync {
        void GetAsset() const;
        void Deliver(Engine::AnyAsset asset) const;

        std::string abName;
        Engine::AssetKind kind;
        std::string fileName;
        bool isShowLoad;
        std::function<void(const Engine::AnyAsset&)> callBack;
    };

    static Engine::AnyAsset LoadAsset(std::string_view abName, Engine::AssetKind kind, const std::string& assetName);
    static void LoadRes(AssetAsync load);
    static Engine::Routine AfterPendingLoad(AssetAsync load);
};

}  // namespace Velmora::Asset
