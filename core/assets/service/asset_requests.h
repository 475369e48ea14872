#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/assets/service/asset_config.h"
#include "engine/assets/assets.h"
#include "engine/net/web_request.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace Velmora::Asset {

/// Fetches one archive, on a node under "[AssetRequest]". It always finishes, in a later frame, with the archive or
/// without. A failed download is not tried again.
class AssetRequestBase : public Engine::Component {
public:
    static AssetRequestBase* alloc(AssetRequestEnum kind);

    void Create(const std::string& sbName, bool isShowLoadUI, Engine::Action onComplete, Engine::Action fiald);
    /// Adds a caller, who is answered after the earlier ones.
    void Chain(Engine::Action onComplete, Engine::Action onFiald);
    void LoadAB();

    const Engine::ArchiveRef& assetBundle() const { return _assetBundle; }
    bool isDone() const { return m_IsDone; }
    bool isError() const { return m_IsDone && !_assetBundle; }

    /// Both end the request and answer its callers. After a failure, one who gave no failure callback gets the other.
    void OnComplete() { Answer(true); }
    void OnFiald() { Answer(false); }

    void OnDestroy() override;

    std::string abName;
    double useTime = 0;  ///< milliseconds
    /// The service's finishing step.
    std::function<void(AssetRequestBase&)> OnDone;

protected:
    /// Leaves the archive, if it can be had, in `_assetBundle`.
    virtual Engine::Routine Fetch() = 0;

    Engine::Routine LoadFile(std::string path);
    /// Leaves the response in `webRequest`, and the archive only if the bytes open as one.
    Engine::Routine Download();
    void RaiseShowResLoad() const;
    static void Log(const std::string& text);

    std::string realName;
    std::string md5;
    Engine::ArchiveRef _assetBundle;
    std::shared_ptr<Engine::WebTransfer> webRequest;

private:
    struct Caller {
        Engine::Action onComplete;
        Engine::Action onFiald;
    };

    Engine::Routine IWait();
    void Answer(bool hasArrived);

    std::vector<Caller> m_Callers;
    bool isShowLoad = false;
    bool m_IsDone = false;
};

/// From the shipped archives, or in an app bundle from the store's asset pack.
class AssetRequest_Builtin : public AssetRequestBase {
public:
    /// The phone's class that delivers packs: "retrievePack"(name, listener) answers "onRetrieved"(folder) or
    /// "onError"(code).
    static constexpr std::string_view kPackDeliveryClass = "com.velmora.sdk.AssetPacks";

    static Engine::Routine LoadGoogleAppBundlePack();

private:
    Engine::Routine Fetch() override;
};

/// From the download cache, else from the shipped archives, else from the content server. A version tag that the
/// cache does not know rules out both local copies.
class AssetRequest_AppRemote : public AssetRequestBase {
private:
    Engine::Routine Fetch() override;
};

/// As a browser build would: from the content server through a cache by version, or from the build's own files.
class AssetRequest_WebGL : public AssetRequestBase {
private:
    Engine::Routine Fetch() override;
};

/// Keeps one loaded archive, on a node under "[ABGroup]".
class ABObject : public Engine::Component {
public:
    static ABObject* Create(const std::string& abname, Engine::ArchiveRef abundle);

    /// Assets that are in use stay valid either way.
    void Unload(bool unloadAllLoadedObjects);
    Engine::AnyAsset LoadAsset(std::string_view name) const {
        return bundle ? bundle->LoadAny(name) : Engine::AnyAsset{};
    }
    Engine::AnyAsset LoadAsset(Engine::AssetKind kind, std::string_view name) const {
        return bundle ? bundle->Load(kind, name) : Engine::AnyAsset{};
    }
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view name) const {
        return Engine::AssetAs<T>(LoadAsset(Engine::KindOf<T>(), name));
    }

    std::string abName;
    Engine::ArchiveRef bundle;
};

}  // namespace Velmora::Asset
