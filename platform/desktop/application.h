#pragma once

#include <string>

#include "engine/base/action.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/window_input.h"

namespace Desktop {

/// The engine running in a window.
class Application {
public:
    /// Throws `std::runtime_error`, with a message for the player, when the window cannot be had.
    explicit Application(const std::string& title);

    /// Runs frames on the real clock until the window is closed, a signal ends it, or the game quits. With
    /// HOLLOWMERE_SCREENSHOT set to a path, SIGUSR1 has the picture on screen saved there as PNG before the game
    /// quits; it is how the game is looked at where nobody watches.
    void Run();
    /// Takes in the window's events, runs that many frames of logic, and draws if anything changed; tells if it drew.
    bool Step(int frames = 1);

private:
    void PollEvents();
    bool Draw();
    void TakeScreenshot(const std::string& path);

    Engine::GlWindow m_Window;
    DesktopHost m_Host;
    Engine::Runtime m_Runtime;
    Engine::Renderer m_Renderer;
    WindowInput m_Input;
    Engine::DrawList m_List;
    Engine::ScreenFilters m_DrawnFilters;
    Engine::Int2 m_PixelSize{0};
    std::string m_ScreenshotPath;
};

/// Runs a program's whole life: opens the window, makes sure that the archives are there, calls `start` and runs to
/// the end. Gives the exit status, after printing what went wrong.
int RunApplication(const std::string& title, const Engine::Action& start);

}  // namespace Desktop
