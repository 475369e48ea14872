#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/scene_data.h"
#include "game/flow/window_name.h"

namespace Hollowmere {

class WindowBase;

/// Creates, finds and destroys the windows. `T` is the class that belongs to the identity.
class WindowManager : public Component {
public:
    static WindowManager& Instance();

    /// Starts loading every template and returns at once.
    void Init();

    /// Creates the window if need be, then runs its `Open`. Logs an error and gives null when it has no template.
    WindowBase* OpenWindow(WindowName name);
    /// The registered window, even if it has hidden itself. Logs a warning and gives null when there is none.
    WindowBase* GetWindow(WindowName name) const;
    /// The same without the warning, for callers that act only on a window that happens to be there.
    WindowBase* FindWindow(WindowName name) const;
    /// Runs the window's `Close` and destroys it. Logs a warning when there is none.
    void CloseWindow(WindowName name);
    void CloseIfOpen(WindowName name);
    /// Destroys the window, if there is one, without running its `Close`.
    void Discard(WindowName name);

    template <class T>
    T* OpenWindow(WindowName name) {
        return dynamic_cast<T*>(OpenWindow(name));
    }
    template <class T>
    T* GetWindow(WindowName name) const {
        return dynamic_cast<T*>(GetWindow(name));
    }
    template <class T>
    T* FindWindow(WindowName name) const {
        return dynamic_cast<T*>(FindWindow(name));
    }

private:
    WindowBase* Create(WindowName name);

    std::map<WindowName, Ref<WindowBase>> m_WindowDic;
    std::map<WindowName, SceneRef> m_WindowPrefabDic;
};

}  // namespace Hollowmere
