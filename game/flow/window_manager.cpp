/*
 * Builds windows from their templates, keeps one registered instance per name and takes it down
 * again. Init requests the templates in bulk, and a window wanted before its template has arrived
 * fetches it directly. Opening reuses the registered window or builds one, then runs its Open;
 * closing runs Close before the node and its entry are removed. Templates stay cached after their
 * window is gone, so reopening builds from the same one.
 */
#include "game/flow/window_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "game/flow/mission_manager.h"
#include "game/flow/root_component.h"
#include "game/flow/ui_root.h"
#include "game/windows/window_base.h"

namespace Hollowmere {
namespace {

/// These hold callbacks into the chapter, or show what belongs to it, so they and their pending steps end with it.
constexpr WindowName kChapterWindows[] = {
    WindowName::Window_Chat,          WindowName::Window_Negotiate,   WindowName::Window_Consciousness,
    WindowName::Window_AlreadyBuyTip, WindowName::Window_GamesPlayed, WindowName::Window_GetBagItem,
    WindowName::Window_Cue,           WindowName::Window_CueTips,     WindowName::Window_CW,
};

}  // namespace

WindowManager& WindowManager::Instance() {
    return RootComponent<WindowManager>();
}

void WindowManager::Init() {
    for (int value = 0; value <= static_cast<int>(WindowName::Window_Follow); ++value) {
        const auto name = static_cast<WindowName>(value);
        // The enum has gaps at 6, 13 and 32, which have no name and so no template to ask for. The
        // loop ends at Window_Follow, so an enumerator added after it would not be preloaded.
        if (EnumName(name).empty()) continue;
        const auto keep = [this, name](const SceneRef& scene) {
            // A failed load stores nothing, which leaves Create to fetch the template itself. If
            // Create has cached one in the meantime, try_emplace keeps that one.
            if (scene) m_WindowPrefabDic.try_emplace(name, scene);
        };
        AssetBundleManager::Instance().LoadAssetAsync<SceneData>(keep, "hm_prefabs", std::string(EnumName(name)));
    }
}

WindowBase* WindowManager::Create(WindowName name) {
    const auto kept = m_WindowPrefabDic.find(name);
    const SceneRef scene =
        kept != m_WindowPrefabDic.end() ? kept->second : AssetBundleManager::GetPrefabs(EnumName(name));
    if (!scene) {
        LogError("The window {} has no template", EnumName(name));
        return nullptr;
    }
    m_WindowPrefabDic.try_emplace(name, scene);

    const Realm* realm = Has(kChapterWindows, name) ? &MissionManager::Instance().GetRealm() : nullptr;
    // Its layer is known only once it is built; all layers are of one size.
    Node* node = Instantiate(scene, UIRoot::Instance().GetLayer(Depth::Down), realm);
    WindowBase* window = node->Get<WindowBase>();
    if (!window) {
        LogError("The template {} holds no window", EnumName(name));
        DestroyNow(node);
        return nullptr;
    }
    node->SetParent(UIRoot::Instance().GetLayer(window->m_Depth), Keep::LocalPose);
    // Registered before Init runs, so a lookup of this name from inside Init finds this window
    // instead of building a second one.
    m_WindowDic[name] = window;
    window->Init(name);
    return window;
}

WindowBase* WindowManager::OpenWindow(WindowName name) {
    WindowBase* window = FindWindow(name);
    if (!window) window = Create(name);
    if (window) window->Open();
    return window;
}

WindowBase* WindowManager::FindWindow(WindowName name) const {
    const auto found = m_WindowDic.find(name);
    return found == m_WindowDic.end() ? nullptr : found->second.Get();
}

WindowBase* WindowManager::GetWindow(WindowName name) const {
    WindowBase* window = FindWindow(name);
    if (!window) LogWarning("不存在已打开窗口：{}", EnumName(name));
    return window;
}

void WindowManager::CloseWindow(WindowName name) {
    // Absence is only reported; the call below still erases an entry whose reference has become
    // empty.
    if (!FindWindow(name)) LogWarning("不存在可关闭窗口：{}", EnumName(name));
    CloseIfOpen(name);
}

void WindowManager::CloseIfOpen(WindowName name) {
    if (WindowBase* window = FindWindow(name)) window->Close();
    // Discard looks the window up afresh, so a Close that has already removed it does no harm.
    Discard(name);
}

void WindowManager::Discard(WindowName name) {
    if (WindowBase* window = FindWindow(name)) {
        window->SetActive(false);
        Destroy(window->GetNode());
    }
    m_WindowDic.erase(name);
}

}  // namespace Hollowmere
