#pragma once

#include "game/flow/window_manager.h"
#include "game/flow/window_name.h"
#include "game/framework/game_base.h"
#include "game/framework/pop_in.h"

namespace Hollowmere {

/// The base of every window. The window manager creates and destroys it; by itself it only shows and hides.
class WindowBase : public GameBase {
public:
    static void Describe(Type<WindowBase>& type);

    using GameBase::Init;
    /// Once, before the first `Open`.
    virtual void Init(WindowName name);
    virtual void Open();
    virtual void Close();
    void Btn_CloseWindow() { Close(); }
    /// For a window that shows them: the gold has changed, or an achievement was earned.
    virtual void RefreshTotalGold() {}
    virtual void UpDatePeople() {}

    Depth m_Depth = Depth::Down;
    WindowName m_WindowName = WindowName::Window_Bag;
    std::string OpenWindowSoundName = "TouchButton";
    std::string CloseWindowSoundName = "TouchButton";
    bool IsOpen = false;
    Node* m_PopScaleTrans = nullptr;
    Image* m_MaskImage = nullptr;

private:
    PopIn m_PopIn;
};

/// Ties a window class to its identity, and gives it the manager's operations as its own.
template <class T, WindowName kName, class Base = WindowBase>
class Window : public Base {
public:
    static T* OpenWindow() { return WindowManager::Instance().OpenWindow<T>(kName); }
    /// The window if it exists, even hidden. `GetWindow` logs a warning when it does not.
    static T* GetWindow() { return WindowManager::Instance().GetWindow<T>(kName); }
    static T* FindWindow() { return WindowManager::Instance().FindWindow<T>(kName); }
    /// Closes and destroys it, if it exists.
    static void CloseWindow() { WindowManager::Instance().CloseIfOpen(kName); }
};

}  // namespace Hollowmere
