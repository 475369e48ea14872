/*
 * Turns loads into objects that are polled through IsDown. The asset operation reads inside that
 * poll, so it needs someone to run it, while the level operation schedules its work when
 * constructed and the poll only reports it.
 */
#include "core/assets/load_operation.h"

#include "core/scene/scene_objects.h"
#include "engine/scene/instantiate.h"
#include "engine/time/delay.h"

Engine::Routine LoadOperationBase::Run(std::shared_ptr<LoadOperationBase> operation) {
    while (operation && !operation->IsDown()) co_await Engine::Wait::NextFrame();
}

LoadAssetOperation::LoadAssetOperation(Engine::ArchiveRef archive, Engine::AssetKind kind, std::string name,
                                       LoadFinishCallBack callBack)
    : m_Archive(std::move(archive)), m_Kind(kind), m_Name(std::move(name)), m_CallBack(std::move(callBack)) {}

bool LoadAssetOperation::IsDown() {
    if (Engine::Time::Frame() == m_StartFrame) return false;
    // The exchange empties the archive, so a repeated call does not read again.
    if (m_Archive) m_Asset = std::exchange(m_Archive, nullptr)->Load(m_Kind, m_Name);
    Engine::Run(m_CallBack, m_Asset);
    return true;
}

float LoadAssetOperation::GetPrograss() const {
    return Engine::Time::Frame() == m_StartFrame ? 0.f : 1.f;
}

LoadLevelOperation::LoadLevelOperation(std::string sceneName, LoadSceneMode mode, Engine::Action callBack)
    : m_CallBack(std::move(callBack)) {
    // The flag is shared instead of reached through the operation, so the delayed build can still
    // write it if the operation is gone by then.
    Engine::DelayFrames(nullptr, 1, [sceneName = std::move(sceneName), mode, isLoaded = m_IsLoaded] {
        // Walks a copy, since destroying nodes changes the list of children.
        for (Engine::Node* node : std::vector(Engine::Node::Root()->Children())) {
            if (mode == LoadSceneMode::Single && !SceneObjects::SurvivesSceneLoads(node)) Engine::DestroyNow(node);
        }
        Engine::Instantiate(sceneName);
        *isLoaded = true;
    });
}

bool LoadLevelOperation::IsDown() {
    if (*m_IsLoaded) Engine::Run(m_CallBack);
    return *m_IsLoaded;
}
