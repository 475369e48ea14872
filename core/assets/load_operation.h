#pragma once

#include <functional>
#include <string>

#include "engine/assets/archive.h"
#include "engine/base/action.h"
#include "engine/time/routine.h"

/// A load that is asked once a frame whether it has finished.
class LoadOperationBase {
public:
    virtual ~LoadOperationBase() = default;

    /// Once the load has finished, every call runs the operation's callback.
    virtual bool IsDown() = 0;
    virtual float GetPrograss() const = 0;

    /// Asks until the load has finished: `StartRoutine(host, LoadOperationBase::Run(operation))`. Null ends at once.
    static Engine::Routine Run(std::shared_ptr<LoadOperationBase> operation);
};

using LoadFinishCallBack = std::function<void(const Engine::AnyAsset&)>;

class LoadAssetOperationBase : public LoadOperationBase {
public:
    /// Null before the load has finished, and for an asset that is missing or not a `T`.
    template <class T>
    std::shared_ptr<const T> GetAsset() const {
        return Engine::AssetAs<T>(m_Asset);
    }

protected:
    Engine::AnyAsset m_Asset;
};

/// Reads one asset, in a frame after the one that asked for it.
class LoadAssetOperation : public LoadAssetOperationBase {
public:
    LoadAssetOperation(Engine::ArchiveRef archive, Engine::AssetKind kind, std::string name,
                       LoadFinishCallBack callBack = {});

    bool IsDown() override;
    float GetPrograss() const override;

private:
    Engine::ArchiveRef m_Archive;  ///< null once read
    Engine::AssetKind m_Kind;
    std::string m_Name;
    LoadFinishCallBack m_CallBack;
    std::int64_t m_StartFrame = Engine::Time::Frame();
};

/// `Single` first destroys the top-level nodes that are not kept across scene loads.
enum class LoadSceneMode { Single, Additive };

/// Builds a scene at the top of the tree in the next frame.
class LoadLevelOperation : public LoadOperationBase {
public:
    LoadLevelOperation(std::string sceneName, LoadSceneMode mode, Engine::Action callBack = {});

    bool IsDown() override;
    float GetPrograss() const override { return *m_IsLoaded ? 1.f : 0.f; }

private:
    std::shared_ptr<bool> m_IsLoaded = std::make_shared<bool>(false);
    Engine::Action m_CallBack;
};
