/*
 * Static front for a single loader kept in a global; without one, queries answer empty and loads
 * do nothing. An asset request takes two stages: LoadRes waits out a load of the same archive that
 * is already under way, then GetAsset loads the archive if needed and Deliver hands the result to
 * the receiver. Loads of several archives are counted down in one shared record. OnUpdate passes
 * the frame on to the loader.
 */
#include "core/assets/service/asset.h"

#include "core/assets/service/asset_mobile.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/ui/image.h"

namespace Velmora::Asset {
namespace {

using Engine::Routine;
using Engine::ToLower;
using Engine::Wait;

constexpr int kConnectionsPerHost = 200;
constexpr std::string_view kTransparentSprite = "VelmoraMask_a";

struct Service {
    std::unique_ptr<IAssetInterface> loader;
    std::function<void(bool)> onShowResLoad;
    std::function<void(bool)> onHideResLoad;
};

// Null until Init has made the loader, so the methods below test it first.
IAssetInterface* Loader() {
    return Engine::Global<Service>().loader.get();
}

/// Several loads that answer as one.
struct MultipleAbLoad {
    void OneDone() {
        // With three archives the count goes 3, 2, 1, 0 and only the last report runs onComplete.
        // A failure that goes to onFiald does not count, so onComplete then does not run.
        if (--pending == 0) Engine::RunOnce(onComplete);
    }

    size_t pending;
    Engine::Action onComplete;
    Engine::Action onFiald;
};

}  // namespace

Routine Asset::Init() {
    Instance();
    if (AssetConfig::Get().requestType == AssetRequestEnum::Builtin)
        co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
    co_await Wait::NextFrame();

    // The loader turns requests away while GetAbConfig returns null, so the map has to exist
    // before the first load.
    AssetConfig::Get().Parse();
    // Requests under way report to their loader, so a second start keeps the first one.
    if (!Loader()) Engine::Global<Service>().loader = std::make_unique<AssetMobile>();
    Loader()->Init();
    Engine::Network::SetConnectionLimitPerHost(kConnectionsPerHost);
    co_await Wait::NextFrame();
}

std::function<void(bool)>& Asset::OnShowResLoad() {
    return Engine::Global<Service>().onShowResLoad;
}
std::function<void(bool)>& Asset::OnHideResLoad() {
    return Engine::Global<Service>().onHideResLoad;
}

bool Asset::IsAnyLoading() {
    return Loader() && Loader()->IsAnyLoading();
}
bool Asset::IsLoading(std::string_view sAbName) {
    return Loader() && Loader()->IsLoading(ToLower(sAbName));
}
bool Asset::HasAb(std::string_view abName) {
    return Loader() && Loader()->HasAb(ToLower(abName));
}
Asset::Names Asset::GetLoadedABNames() {
    return Loader() ? Loader()->GetLoadedABNames() : Names{};
}
Engine::ArchiveRef Asset::GetAssetBundle(std::string_view abName) {
    return Loader() ? Loader()->GetAssetBundle(ToLower(abName)) : nullptr;
}

void Asset::RegisterAB(std::string_view abName, Engine::ArchiveRef bundle) {
    if (Loader()) Loader()->RegisterAB(ToLower(abName), std::move(bundle));
}

void Asset::Unload(std::string_view abName, bool unloadAllLoadedObjects) {
    if (Loader()) Loader()->Unload(ToLower(abName), unloadAllLoadedObjects);
}

void Asset::DeleteCacheAB(const std::string& abName, bool UnloadAb) {
    DownloadCache::Delete(abName);
    if (UnloadAb) Unload(abName, false);
}

void Asset::LoadABAsync(std::string_view sAbName, Action callback, Action onFiald) {
    LoadABAsync(sAbName, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(std::string_view sAbName, bool isShowLoad, Action callback, Action onFiald) {
    if (Loader()) Loader()->LoadABAsync(ToLower(sAbName), isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const Names& abNames, Action callback, Action onFiald) {
    LoadABAsync(abNames, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const Names& abNames, bool isShowLoad, Action callback, Action onFiald) {
    if (!Loader()) return;
    Names names = abNames;
    // An empty name stands for no archive and must not be counted. If nothing is left the callback
    // runs here, as no load would bring the count to zero.
    std::erase(names, "");
    if (names.empty()) return Engine::Run(callback);

    // The count is complete before the first load starts, because an archive that is already
    // loaded calls back inside the loop below.
    const auto load =
        std::make_shared<MultipleAbLoad>(MultipleAbLoad{names.size(), std::move(callback), std::move(onFiald)});
    // Stays empty when the caller gave no onFiald. A failed archive then reports through OneDone
    // like a loaded one, and the whole still completes.
    Action oneFailed;
    if (load->onFiald) oneFailed = [load] { Engine::RunOnce(load->onFiald); };
    for (const std::string& name : names)
        LoadABAsync(
            name, isShowLoad, [load] { load->OneDone(); }, oneFailed);
}

Routine Asset::LoadAb(std::string abName, bool isShowLoad) {
    return LoadAb(Names{std::move(abName)}, isShowLoad);
}

Routine Asset::LoadAb(Names abNames, bool /*isShowLoad*/) {
    const auto isLoadOk = std::make_shared<bool>(false);
    // No onFiald is passed, so a failure sets the flag too and ends the wait.
    LoadABAsync(abNames, [isLoadOk] { *isLoadOk = true; });
    // Waits before it tests, so the routine takes at least one frame even when the archives are
    // loaded already.
    do {
        co_await Wait::NextFrame();
    } while (!*isLoadOk);
}

Engine::AnyAsset Asset::LoadAsset(std::string_view abName, Engine::AssetKind kind, const std::string& assetName) {
    if (!Loader()) return {};
    Engine::AnyAsset asset = Loader()->LoadAsset(ToLower(abName), kind, assetName);
    // A miss is logged only with ShowLog on; the caller gets the empty asset either way.
    if (IsNone(asset) && AssetConfig::Get().ShowLog) {
        Engine::LogError("AssetBundle加载 {} [{}]  in AB  [{}]  失败", Engine::EnumName(kind), assetName, abName);
    }
    return asset;
}

void Asset::LoadAssetAsync(std::string_view abName, std::string assetName, Engine::Image* img) {
    LoadAssetAsync<Engine::Sprite>(abName, std::move(assetName),
                                   [image = Engine::Ref(img)](const Engine::SpriteRef& sprite) {
                                       // The image may be destroyed while the sprite is loading;
                                       // the reference is then empty and the sprite is dropped.
                                       if (image) image->SetSprite(sprite);
                                   });
}

void Asset::OnUpdate() {
    if (Loader()) Loader()->Update();
}

void Asset::LoadRes(AssetAsync load) {
    load.abName = ToLower(load.abName);
    // With no load pending, the receiver can be called before this returns, if the archive is
    // loaded already.
    if (!IsLoading(load.abName)) return load.GetAsset();
    Engine::StartRoutine(Instance(), AfterPendingLoad(std::move(load)));
}

Routine Asset::AfterPendingLoad(AssetAsync load) {
    while (IsLoading(load.abName)) co_await Wait::NextFrame();
    // The load that was waited for may have failed. Testing HasAb keeps this from starting it a
    // second time; the receiver gets an empty asset instead.
    HasAb(load.abName) ? load.GetAsset() : load.Deliver({});
}

// Both callbacks carry a copy of the whole request, since this object may be gone when the archive
// arrives.
void Asset::AssetAsync::GetAsset() const {
    LoadABAsync(
        abName, isShowLoad, [*this] { Deliver(LoadAsset(abName, kind, fileName)); }, [*this] { Deliver({}); });
}

void Asset::AssetAsync::Deliver(Engine::AnyAsset asset) const {
    // Only sprites are replaced, whether the asset is missing or of another type. Other kinds
    // reach the receiver empty.
    if (kind == Engine::AssetKind::Sprite && !Engine::AssetAs<Engine::Sprite>(asset)) {
        Engine::LogInfo("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", fileName, abName);
        asset = Engine::Assets::ResourceSprite(kTransparentSprite);
    }
    callBack(asset);
}

}  // namespace Velmora::Asset
