#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/action.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/window_input.h"

namespace Desktop {

/// Sets up the heap for a game whose threads decode pictures and rasterize beside the game's own: to be called before
/// any of them starts, as `Application` does.
void SetUpHeap();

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
    /// Sleeps until a frame of logic is due, and gives how many frames of time have passed since the last. While
    /// anything moves that is the next 1/60 s; while nothing does, it waits for the window's next event or the next
    /// thing due, a quarter of a second at most, so that a still screen costs next to nothing.
    int Wait();
    /// Runs what `Wait` found: after a still stretch, that stretch as one frame of logic at the real time that
    /// passed, then, if events ended it, one more frame that takes them in; else up to six frames of a stall.
    bool StepAfterWait(int frames);
    /// Whether the last `Wait` found the screen still, rather than a machine running late.
    bool WasStill() const { return m_WasStill; }
    const Engine::PaintTally& Tallied() const { return m_Renderer.Tallied(); }
    Engine::Int2 PixelSize() const { return m_PixelSize; }

private:
    void PollEvents();
    /// The end of a step: draws if anything changed, and tells if it did.
    bool EndStep();
    /// Frames until the picture on screen would change with nothing else happening, up to `longest`.
    int FramesUntilStale(int longest) const;
    bool Draw();
    /// Gives the heap's free pages back to the system.
    void TrimHeap();
    void TakeScreenshot(const std::string& path);

    /// First, so that the heap is set up before the window starts the rasterizer's threads.
    struct HeapSetUp {
        HeapSetUp() { SetUpHeap(); }
    } m_HeapSetUp;
    Engine::GlWindow m_Window;
    DesktopHost m_Host;
    Engine::Runtime m_Runtime;
    Engine::Renderer m_Renderer;
    WindowInput m_Input;
    Engine::DrawList m_List;
    Engine::ScreenFilters m_DrawnFilters;
    Engine::Int2 m_PixelSize{0};
    std::string m_ScreenshotPath;
    /// When the next frame of logic is due at the full pace.
    std::chrono::steady_clock::time_point m_Due = std::chrono::steady_clock::now();
    std::int64_t m_DrawnFrame = 0;
    /// The frame at which the heap last gave back its free pages.
    std::int64_t m_TrimmedFrame = std::numeric_limits<std::int64_t>::min() / 2;
    /// The frame from which the heap gives back what the last pictures' decoding freed, or 0.
    std::int64_t m_TrimDueFrame = 0;
    bool m_WasStill = false;
};

/// Throws `std::runtime_error`, with a message for the player, when an archive of the game is missing or damaged.
void RequireArchives();

/// Runs a program's whole life: opens the window, makes sure that the archives are there, calls `start` and runs to
/// the end. Gives the exit status, after printing what went wrong.
int RunApplication(const std::string& title, const Engine::Action& start);

}  // namespace Desktop
