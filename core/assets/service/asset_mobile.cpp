/*
 * Loads archives through a queue that limits how many requests run at once. LoadABAsync puts a
 * request in both the map and the queue, StartNextIfRoom takes it off the queue and starts it, and
 * AssetRequestDone removes it from the map, registers the archive and answers the callers. A
 * request in both containers is waiting; one in the map alone is running.
 */
#include "core/assets/service/asset_mobile.h"

#include "engine/base/log.h"

namespace Velmora::Asset {
namespace {

constexpr size_t kMaxBuiltinRequests = 200;

}  // namespace

void AssetMobile::Init() {
    if (AssetConfig::Get().requestType == AssetRequestEnum::Builtin) maxReqCount = kMaxBuiltinRequests;
}

void AssetMobile::LoadABAsync(const std::string& sAbName, bool isShowLoad, Engine::Action onComplete,
                              Engine::Action onFiald) {
    if (HasAb(sAbName)) return Engine::Run(onComplete);
    // A second load of a pending archive joins the first request instead of fetching the archive
    // twice.
    if (const auto pending = _AssetRequests.find(sAbName); pending != _AssetRequests.end()) {
        pending->second->Chain(std::move(onComplete), std::move(onFiald));
        return Engine::LogInfo("=={} 正在加载中...", sAbName);
    }
    AssetConfig& config = AssetConfig::Get();
    if (!config.GetAbConfig(sAbName)) return Engine::LogInfo("未发现 AB:[{}]的映射文件", sAbName);

    AssetRequestBase* request = AssetRequestBase::alloc(config.requestType);
    request->Create(sAbName, isShowLoad, std::move(onComplete), std::move(onFiald));
    // Has to be set before the queue is served, as StartNextIfRoom may start this very request.
    request->OnDone = [this](AssetRequestBase& done) { AssetRequestDone(done); };
    _AssetRequests[sAbName] = request;
    assetReqList.push_back(request);
    StartNextIfRoom();
}

void AssetMobile::StartNextIfRoom() {
    // Each queued request is in the map too, so the difference cannot fall below zero. With a
    // limit of 200 and 203 requests, 3 of them queued, 200 run and there is no room; when one
    // ends, 202 less 3 is 199 and the next starts.
    const size_t running = _AssetRequests.size() - assetReqList.size();
    if (assetReqList.empty() || running >= maxReqCount) return;
    AssetRequestBase* next = assetReqList.front();
    // Taken off before it starts, so that it already counts as running if LoadAB leads back here.
    assetReqList.pop_front();
    next->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& abRequest) {
    const std::string& name = abRequest.abName;
    // Frees the slot for the next request. It also lets a failure callback load the same name anew
    // instead of joining this finished request.
    _AssetRequests.erase(name);
    StartNextIfRoom();
    if (abRequest.isError()) {
        Engine::LogError("==AssetBundle [{}] 未能加载成功!", name);
        return abRequest.OnFiald();
    }
    // Comes before the callbacks, since they may look the archive up by name.
    RegisterAB(name, abRequest.assetBundle());
    abRequest.OnComplete();
    if (AssetConfig::Get().ShowLog) Engine::LogInfo("AssetBundle:[{}] 加载成功 耗时:{}ms", name, abRequest.useTime);
}

Engine::AnyAsset AssetMobile::LoadAsset(const std::string& sAbName, Engine::AssetKind kind,
                                        const std::string& assetName) const {
    if (assetName.empty()) {
        Engine::LogError("==加载的资源名称为[空]");
        return {};
    }
    const auto named = _ABLoaded.find(sAbName);
    // The name is known but its holder is gone. This ends the call, with no look into the other
    // archives.
    if (named != _ABLoaded.end() && !named->second) {
        Engine::LogError("==AB[{}]未加载", sAbName);
        return {};
    }

    try {
        Engine::AnyAsset asset =
            named == _ABLoaded.end() ? Engine::AnyAsset{} : named->second->LoadAsset(kind, assetName);
        // Keeps the first asset found. A name that is not loaded is therefore reported only when
        // no loaded archive has the asset.
        for (const auto& [name, holder] : _ABLoaded) {
            if (IsNone(asset) && holder) asset = holder->LoadAsset(kind, assetName);
        }
        if (IsNone(asset) && named == _ABLoaded.end()) Engine::LogError("==AB 资源[{}]还未加载!", sAbName);
        return asset;
    } catch (const std::exception& error) {
        Engine::LogError("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", sAbName, assetName, error.what());
        return {};
    }
}

void AssetMobile::Unload(const std::string& sAbName, bool unloadAllLoadedObjects) {
    // Takes the entry out first, so the name is forgotten even when its holder is gone. For an
    // unknown name the handle is empty and nothing happens.
    const auto entry = _ABLoaded.extract(sAbName);
    if (entry && entry.mapped()) entry.mapped()->Unload(unloadAllLoadedObjects);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const {
    std::vector<std::string> names;
    for (const auto& [name, holder] : _ABLoaded) names.push_back(name);
    return names;
}

void AssetMobile::RegisterAB(const std::string& abName, Engine::ArchiveRef bundle) {
    Engine::Ref<ABObject>& holder = _ABLoaded[abName];
    // Registering a name again replaces its archive, and the node of the earlier holder has to go
    // with it.
    Engine::Destroy(holder ? holder->GetNode() : nullptr);
    holder = ABObject::Create(abName, std::move(bundle));
}

Engine::ArchiveRef AssetMobile::GetAssetBundle(const std::string& abName) const {
    const auto found = _ABLoaded.find(abName);
    return found != _ABLoaded.end() && found->second ? found->second->bundle : nullptr;
}

}  // namespace Velmora::Asset
