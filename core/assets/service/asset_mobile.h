#pragma once

#include <deque>
#include <map>

#include "core/assets/service/asset_interface.h"
#include "core/assets/service/asset_requests.h"

namespace Velmora::Asset {

/// Loads archives through requests of the configured kind, a limited number at a time, and keeps them.
class AssetMobile : public IAssetInterface {
public:
    void Init() override;
    bool IsAnyLoading() const override { return !_AssetRequests.empty(); }
    bool IsLoading(const std::string& sAbName) const override { return _AssetRequests.contains(sAbName); }
    bool HasAb(const std::string& abName) const override { return _ABLoaded.contains(abName); }
    void LoadABAsync(const std::string& sAbName, bool isShowLoad, Engine::Action onComplete,
                     Engine::Action onFiald) override;
    Engine::AnyAsset LoadAsset(const std::string& sAbName, Engine::AssetKind kind,
                               const std::string& assetName) const override;
    void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) override;
    std::vector<std::string> GetLoadedABNames() const override;
    void RegisterAB(const std::string& abName, Engine::ArchiveRef bundle) override;
    Engine::ArchiveRef GetAssetBundle(const std::string& abName) const override;

private:
    void StartNextIfRoom();
    void AssetRequestDone(AssetRequestBase& abRequest);

    /// The running and the waiting ones.
    std::map<std::string, AssetRequestBase*> _AssetRequests;
    std::deque<AssetRequestBase*> assetReqList;  ///< waiting, in the order they came
    std::map<std::string, Engine::Ref<ABObject>> _ABLoaded;
    size_t maxReqCount = 3;
};

}  // namespace Velmora::Asset
