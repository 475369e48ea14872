/*
 * Runs every archive fetch as a coroutine on a scene node of its own. A request is allocated by
 * kind, filled by `Create` and started by `LoadAB`; `IWait` then awaits the subclass's `Fetch` and
 * passes the request to `OnDone`. `LoadFile` and `Download` both put their result in
 * `_assetBundle`, and a null archive there is what marks a failure. `OnComplete` or `OnFiald` ends
 * the request by answering its callers and destroying the node. In an app bundle,
 * `LoadGoogleAppBundlePack` has to finish before a builtin request starts, because it fills the
 * shared `AssetPack` record that the request reads.
 */
#include "core/assets/service/asset_requests.h"

#include <filesystem>

#include "core/assets/service/asset.h"
#include "core/config/build_setting.h"
#include "core/crypto/digest.h"
#include "core/crypto/encoding.h"
#include "core/http/transport.h"
#include "core/io/file_util.h"
#include "core/scene/scene_objects.h"
#include "core/util/shield.h"
#include "engine/bridge.h"

namespace Velmora::Asset {
namespace {

using Engine::Node;
using Engine::Routine;
using Engine::Wait;

constexpr float kDownloadSeconds = 30;
constexpr std::string_view kPackName = "pack";

struct AssetPack {
    bool isDone = false;
    std::string folder;  ///< empty unless it was retrieved
    std::string error;
};

void RetrievePack() {
    // Clears the previous result first, otherwise a second retrieval would look done at once.
    Engine::Global<AssetPack>() = {};
    // Captures nothing and looks the record up when called, so it can still answer after this
    // function has returned.
    const Engine::Bridge::Proxy listener = [](std::string_view method, const std::vector<std::string>& args) {
        AssetPack& pack = Engine::Global<AssetPack>();
        (method == "onRetrieved" ? pack.folder : pack.error) = args.empty() ? "" : args.front();
        pack.isDone = true;
    };
    if (!Engine::Bridge::Call(AssetRequest_Builtin::kPackDeliveryClass, "retrievePack",
                              {std::string(kPackName), listener})) {
        // A call that cannot be made is answered here, so that the routine polling `isDone` does
        // not wait forever.
        listener("onError", {"ApiNotAvailable"});
    }
}

// With the `error_code` overload a missing or unreadable path counts as no file instead of
// throwing.
bool IsFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Node* NodeInGroup(std::string_view group, std::string_view name) {
    return Node::Create(name, SceneObjects::FindSceneObject(group, true, true));
}

}  // namespace

// The node has no name until `Create` gives it the archive's. Kinds without a case of their own,
// such as `Webgl_weixin`, share the last class.
AssetRequestBase* AssetRequestBase::alloc(AssetRequestEnum kind) {
    Node* node = NodeInGroup("[AssetRequest]", "");
    switch (kind) {
        case AssetRequestEnum::Builtin: return node->Add<AssetRequest_Builtin>();
        case AssetRequestEnum::Remote: return node->Add<AssetRequest_AppRemote>();
        default: return node->Add<AssetRequest_WebGL>();
    }
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, Engine::Action onComplete,
                              Engine::Action fiald) {
    abName = sbName;
    GetNode()->SetName(abName);
    isShowLoad = isShowLoadUI;
    Chain(std::move(onComplete), std::move(fiald));
    // An archive without a config entry keeps an empty `realName` and `md5`; an empty `md5` means
    // that no version is checked.
    if (const ABConfig* config = AssetConfig::Get().GetAbConfig(abName)) {
        realName = config->RealName;
        md5 = config->Md5;
    }
}

void AssetRequestBase::Chain(Engine::Action onComplete, Engine::Action onFiald) {
    m_Callers.push_back({std::move(onComplete), std::move(onFiald)});
}

void AssetRequestBase::LoadAB() {
    Engine::StartRoutine(this, IWait());
}

Routine AssetRequestBase::IWait() {
    const double startTime = AssetUtility::NowTime();
    const std::int64_t startFrame = Engine::Time::Frame();
    // A name that fails the folder check is never fetched, and the request finishes without an
    // archive, as an error.
    if (Core::FileUtil::StaysInFolder(realName)) co_await Fetch();
    // If `Fetch` ended within the starting frame, one more frame passes, so `OnDone` never runs
    // inside the call to `LoadAB`.
    if (Engine::Time::Frame() == startFrame) co_await Wait::NextFrame();

    useTime = AssetUtility::NowTime() - startTime;
    // Must precede `OnDone`, because `isError` reports nothing until this is set.
    m_IsDone = true;
    Engine::Run(OnDone, *this);
}

// The path is taken by value so that the coroutine owns it while it is suspended.
Routine AssetRequestBase::LoadFile(std::string path) {
    const Engine::ArchiveRequestRef load = Engine::Assets::LoadArchiveAsync(std::move(path));
    while (!load->isDone) co_await Wait::NextFrame();
    _assetBundle = load->archive;
}

Routine AssetRequestBase::Download() {
    std::string server = AssetConfig::Get().cdnUrl_AppRemote;
    // Without a server `webRequest` stays null. Callers may therefore read the response only after
    // they have seen an archive in `_assetBundle`.
    if (server.empty()) co_return;
    if (!server.ends_with('/')) server += '/';

    Engine::WebRequest request;
    // For platform "Android" and `realName` "ui.ab" the part after the server is
    // "StreamingAssets/Android/ui.ab".
    request.url = server + "StreamingAssets/" + AssetUtility::GetPlatformName() + "/" + realName;
    request.timeout = kDownloadSeconds;
    webRequest = Core::SendRequest(std::move(request));
    while (!webRequest->IsDone()) co_await Wait::NextFrame();

    const Engine::WebResponse& response = webRequest->Response();
    if (response.Succeeded()) _assetBundle = Engine::Assets::LoadArchiveFromBytes(abName, response.body);
}

void AssetRequestBase::RaiseShowResLoad() const {
    Engine::Run(Asset::OnShowResLoad(), isShowLoad);
}

void AssetRequestBase::Log(const std::string& text) {
    if (AssetConfig::Get().ShowLog) Engine::LogInfo("{}", text);
}

// Members are still used after `Destroy`, so the node has to outlive this call. The hide event is
// raised for every request, even one served from a local file that raised no show event.
void AssetRequestBase::Answer(bool hasArrived) {
    Engine::Destroy(GetNode());
    LogFailureOf([this] { Engine::Run(Asset::OnHideResLoad(), isShowLoad); });
    // Taking the list out first means that a second answer reaches nobody. Each callback is
    // wrapped on its own, so one that fails does not keep the later callers from their answer.
    for (const Caller& caller : std::exchange(m_Callers, {})) {
        LogFailureOf([&] { Engine::Run(hasArrived || !caller.onFiald ? caller.onComplete : caller.onFiald); });
    }
}

void AssetRequestBase::OnDestroy() {
    // Stops a download whose node is destroyed midway. A finished transfer is still held at this
    // point and gets the same call.
    if (webRequest) std::exchange(webRequest, nullptr)->Abort();
}

// A failed retrieval is only logged and the routine ends normally; the empty folder it leaves
// behind makes later builtin requests fail. Outside an app bundle it just waits one frame.
Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
    if (Core::BuildSetting::IsAppBundle()) {
        RetrievePack();
        const AssetPack& pack = Engine::Global<AssetPack>();
        while (!pack.isDone) co_await Wait::NextFrame();
        if (pack.folder.empty()) {
            Engine::LogError("==Couldn't load google bundle {} : {}", kPackName, pack.error);
        } else {
            Engine::LogWarning("====Pack 资源加载成功");
        }
    } else {
        Engine::LogInfo("====is not aab");
    }
    co_await Wait::NextFrame();
}

Routine AssetRequest_Builtin::Fetch() {
    Log("AssetRequest_Builtin->开始加载AB:" + realName);
    const std::string& pack = Engine::Global<AssetPack>().folder;
    const bool isAppBundle = Core::BuildSetting::IsAppBundle();
    // An app bundle does not fall back to the shipped path when its pack was not retrieved.
    if (isAppBundle && pack.empty()) co_return;
    const std::string path = isAppBundle ? pack + "/" + realName : AssetUtility::GetAbPath(realName);
    co_await LoadFile(path);
}

Routine AssetRequest_AppRemote::Fetch() {
    // An empty `md5` is never stale. With `md5` "b2" and a cached tag "b1" both local branches are
    // skipped and the archive is downloaded.
    const bool isStale = !md5.empty() && md5 != DownloadCache::TagOf(abName);
    const std::string cached = DownloadCache::PathOf(abName);
    const std::string shipped = AssetUtility::GetAbPath(abName);
    if (!isStale && IsFile(cached)) {
        Log("AssetRequest_AppRemote->开始加载缓存AB:" + abName);
        co_await LoadFile(cached);
        // This request still ends without an archive, but removing the unreadable copy keeps the
        // next one from choosing it again.
        if (!_assetBundle) DownloadCache::Delete(abName);
    } else if (!isStale && IsFile(shipped)) {
        Log("AssetRequest_AppRemote->开始加载内部AB:" + realName);
        co_await LoadFile(shipped);
    } else {
        Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
        RaiseShowResLoad();
        co_await Download();
        // Stored only once the bytes have opened as an archive, and under the tag that the stale
        // check compares next time.
        if (_assetBundle) DownloadCache::Store(abName, webRequest->Response().body, md5);
    }
}

Routine AssetRequest_WebGL::Fetch() {
    Log("AssetRequest_WebGL->开始加载AB->:" + abName);
    RaiseShowResLoad();

    const AssetConfig& config = AssetConfig::Get();
    const Engine::Folders& folders = Engine::GetHost().GetFolders();
    const bool isWeixin = config.requestType == AssetRequestEnum::Webgl_weixin;
    // These two cases load straight from a path and use neither the cache nor the server.
    if (isWeixin || config.cdnUrl_AppRemote.empty()) {
        const std::string path = isWeixin ? AssetUtility::GetAbPath(realName) : folders.data + "/WebGL/" + realName;
        co_await LoadFile(path);
        co_return;
    }

    // Hashing gives a folder name of 32 hexadecimal digits whatever the tag contains. A new tag
    // leads to a new folder, so an older copy is not found; without a tag the folder depends on
    // the name alone.
    const std::string version = Crypto::ToHex(Crypto::Md5(md5.empty() ? realName : md5));
    const std::string cached = folders.cache + "/archives/" + version + "/" + realName;
    if (IsFile(cached)) co_await LoadFile(cached);
    // A cached copy that does not open falls through to the download, which is then written to the
    // same path.
    if (_assetBundle) co_return;
    co_await Download();
    if (_assetBundle) Core::FileUtil::WriteFileToByte(cached, webRequest->Response().body);
}

ABObject* ABObject::Create(const std::string& abname, Engine::ArchiveRef abundle) {
    auto* holder = NodeInGroup("[ABGroup]", abname)->Add<ABObject>();
    holder->abName = abname;
    holder->bundle = std::move(abundle);
    return holder;
}

// The flag has no effect. `bundle` is emptied before the node goes, so a later `LoadAsset` gives
// an empty asset.
void ABObject::Unload(bool /*unloadAllLoadedObjects*/) {
    Engine::Assets::Unload(std::exchange(bundle, nullptr));
    Engine::Destroy(GetNode());
}

}  // namespace Velmora::Asset
