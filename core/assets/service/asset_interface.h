/*
 * Sets the contract through which the facade drives a loader. Init comes first, LoadABAsync
 * answers through its callbacks, LoadAsset reads from archives that are already loaded, and Update
 * gives the loader a turn in each frame.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/base/action.h"

namespace Velmora::Asset {

/// A loader behind the facade `Asset`. Archive names are in lower case.
class IAssetInterface {
public:
    // The facade owns its loader through a pointer to this type, so deleting it needs a virtual
    // destructor.
    virtual ~IAssetInterface() = default;

    virtual void Init() = 0;
    virtual bool IsAnyLoading() const = 0;
    virtual bool IsLoading(const std::string& sAbName) const = 0;
    virtual bool HasAb(const std::string& abName) const = 0;
    virtual void LoadABAsync(const std::string& sAbName, bool isShowLoad, Engine::Action onComplete,
                             Engine::Action onFiald) = 0;
    virtual Engine::AnyAsset LoadAsset(const std::string& sAbName, Engine::AssetKind kind,
                                       const std::string& assetName) const = 0;
    virtual void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) = 0;
    // A loader with no work to do per frame can leave this as it is.
    virtual void Update() {}
    virtual std::vector<std::string> GetLoadedABNames() const = 0;
    virtual void RegisterAB(const std::string& abName, Engine::ArchiveRef bundle) = 0;
    virtual Engine::ArchiveRef GetAssetBundle(const std::string& abName) const = 0;

    /// Finishes in a later frame too.
    void LoadAB(const std::string& sAbName, Engine::Action onComplete, Engine::Action onFiald) {
        LoadABAsync(sAbName, false, std::move(onComplete), std::move(onFiald));
    }
};

}  // namespace Velmora::Asset
