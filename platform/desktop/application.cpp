#include "platform/desktop/application.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <malloc.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "engine/time/uptime.h"
#include "engine/ui/scene_walk.h"
#include "platform/desktop/window_place.h"

namespace Desktop {

using namespace Engine;

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr SteadyClock::duration kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// After a longer stall the game goes on from where it was, and does not race to catch up.
constexpr int kMostFramesAtOnce = 6;
/// The longest a still screen waits without a frame of logic. Work posted to the main thread ends the wait at once;
/// what the disk and the decoders of prefetched pictures hand over is taken in by then.
constexpr int kLongestWaitFrames = Time::kFramesPerSecond;
/// The same while pictures are being decoded, which come in sooner.
constexpr int kLongestWaitWhileDecodingFrames = Time::kFramesPerSecond / 4;
/// Frames at the full pace after each picture while pictures are being decoded: a sharper copy of one may be on its
/// way.
constexpr int kSettleFrames = Time::kFramesPerSecond / 2;
constexpr Int2 kSmallestWindow = Int2(kStageSize) / 2;
constexpr std::string_view kPlaceFile = "window.txt";
/// Blocks of this size go straight back to the system when freed, or decoded pictures would pile up in the heap.
constexpr int kLargeBlockBytes = 256 << 10;
/// Heaps that all the threads share: the game's, the decoders, the rasterizer's, the sound and the disk. Left to
/// itself, the C library gives each thread a heap of its own (up to eight a core), and each of those keeps the blocks
/// that its thread freed, where no other thread can use them.
constexpr int kMostHeaps = 2;
/// The heap gives back what the frames drawn since freed at most this often, in a still moment between pictures.
constexpr std::int64_t kFramesBetweenTrims = Time::kFramesPerSecond;
/// From the moment nothing is left decoding, longer than a room, close-up or window takes to open.
constexpr std::int64_t kFramesBeforeTrim = Time::kFramesPerSecond;

/// Unlike the steady clock, this goes on while the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

[[noreturn]] void RefuseArchive(std::string_view name) {
    const std::string path = Assets::PathOf(name);
    throw std::runtime_error(fmt::format("The game's data is incomplete: {} is {}. ./run.sh builds it.", path,
                                         std::filesystem::exists(path) ? "damaged" : "missing"));
}

void RequireArchive(std::string_view name) {
    const ArchiveRef archive = Assets::LoadArchive(Assets::PathOf(name));
    if (!archive) RefuseArchive(name);
    Assets::Unload(archive);
}

volatile std::sig_atomic_t isScreenshotAsked = 0;

void AskForScreenshot(int /*signal*/) {
    isScreenshotAsked = 1;
}

}  // namespace

void RequireArchives() {
    const ArchiveRef index = Assets::LoadArchive(Assets::PathOf(ArchiveFormat::kPlatform));
    const std::optional<ArchiveManifest> manifest = index ? ArchiveManifest::From(*index) : std::nullopt;
    Assets::Unload(index);
    if (!manifest) RefuseArchive(ArchiveFormat::kPlatform);
    for (const std::string& name : manifest->Archives()) RequireArchive(name);
    RequireArchive(ArchiveFormat::kResources);
}

void SetUpHeap() {
    mallopt(M_ARENA_MAX, kMostHeaps);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

Application::Application(const std::string& title)
    : m_Window(title, Int2(kStageSize), GlWindow::Kind::Resizable),
      m_Host(m_Window.Handle()),
      m_Runtime(m_Host),
      m_Input(m_Window) {
    SDL_SetWindowMinimumSize(m_Window.Handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    m_Renderer.SetWindowKept(m_Window.KeepsPicture());
    WindowPlace::Load(std::filesystem::path(m_Host.GetFolders().saves) / kPlaceFile).ApplyTo(m_Window.Handle());
    if (const char* path = std::getenv("HOLLOWMERE_SCREENSHOT"); path && *path) {
        m_ScreenshotPath = path;
        std::signal(SIGUSR1, AskForScreenshot);
    }
}

void Application::Run() {
    m_Due = SteadyClock::now();
    const double startedAt = SecondsSinceBoot() - Time::Uptime();
    while (!m_Host.HasQuit()) {
        const int frames = Wait();
        Time::ReportUptime(SecondsSinceBoot() - startedAt);
        StepAfterWait(frames);
        if (isScreenshotAsked) {
            TakeScreenshot(m_ScreenshotPath);
            m_Host.Quit();
        }
    }
    WindowPlace::Of(m_Window.Handle()).Save(std::filesystem::path(m_Host.GetFolders().saves) / kPlaceFile);
}

void Application::TakeScreenshot(const std::string& path) {
    m_Renderer.Draw(m_List, Global<ScreenFilters>(), m_PixelSize, Time::Now(Clock::Real));
    if (!m_Renderer.ReadPixels().SavePng(path)) LogError("Cannot save the screenshot {}", path);
    m_Window.Present();
}

bool Application::Step(int frames) {
    PollEvents();
    for (int i = 0; i < frames && !m_Host.HasQuit(); ++i) m_Runtime.Tick();
    return EndStep();
}

int Application::Wait() {
    const bool isDecoding = m_Renderer.IsDecoding();
    const bool isSettling = Time::Frame() - m_DrawnFrame < kSettleFrames && isDecoding;
    const int longest = isDecoding ? kLongestWaitWhileDecodingFrames : kLongestWaitFrames;
    const int stillFrames = isScreenshotAsked || isSettling ? 0 : FramesUntilStale(longest);
    m_WasStill = stillFrames > 1;
    if (m_WasStill && m_DrawnFrame > m_TrimmedFrame && Time::Frame() - m_TrimmedFrame >= kFramesBetweenTrims) {
        // What a picture's lists, a closed close-up or a finished sound freed stays resident in the heap's holes
        // until the heap gives it back, and counts as the game's memory; a still screen has the time to.
        TrimHeap();
    }
    if (m_WasStill) {
        // Only what the window sends can change anything before then.
        const SteadyClock::time_point wake = m_Due + (stillFrames - 1) * kFrame;
        for (SteadyClock::time_point now = SteadyClock::now(); now < wake; now = SteadyClock::now()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - now);
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()))) break;
        }
    }
    // Events are taken in on the beat of frames, as while things move.
    std::this_thread::sleep_until(m_Due);
    const int frames = 1 + static_cast<int>((SteadyClock::now() - m_Due) / kFrame);
    m_Due += frames * kFrame;
    return std::min(frames, m_WasStill ? longest + kMostFramesAtOnce : kMostFramesAtOnce);
}

bool Application::StepAfterWait(int frames) {
    if (!m_WasStill || frames <= 1) return Step(frames);
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        // What the events start must begin at the full pace, not a stretch into its motion.
        m_Runtime.Tick(frames - 1);
        return Step(1);
    }
    PollEvents();
    m_Runtime.Tick(frames);
    return EndStep();
}

int Application::FramesUntilStale(int longest) const {
    const double seconds = m_Runtime.SecondsUntilDue();
    if (seconds < Time::kFrameSeconds) return 0;
    const int due =
        static_cast<int>(std::min<double>(std::ceil(seconds * Time::kFramesPerSecond - Time::kTolerance), longest));
    // An effect of the screen that moves by itself.
    const double now = Time::Now(Clock::Real);
    for (int frames = 0; frames < due; ++frames) {
        if (m_Renderer.IsStale(now + static_cast<double>(frames) / Time::kFramesPerSecond)) return frames;
    }
    return due;
}

bool Application::EndStep() {
    m_Input.PlaceInputMethod();
    const bool hasDrawn = Draw();
    if (hasDrawn) m_DrawnFrame = Time::Frame();
    // Decoding leaves the heap full of holes, which would count as the game's memory until they were used again.
    // Giving them back takes some milliseconds, which wait until what opened the pictures has finished its motion;
    // pictures that keep coming in the meantime do not put it off again.
    if (m_Renderer.Update() && m_TrimDueFrame == 0) m_TrimDueFrame = Time::Frame() + kFramesBeforeTrim;
    if (m_TrimDueFrame > 0 && Time::Frame() >= m_TrimDueFrame) TrimHeap();
    return hasDrawn;
}

void Application::TrimHeap() {
    malloc_trim(0);
    m_TrimmedFrame = Time::Frame();
    m_TrimDueFrame = 0;
}

void Application::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        m_Input.Handle(event);
        if (event.type == SDL_QUIT) m_Host.Quit();  // also what SDL makes of SIGTERM and SIGINT
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: m_Runtime.SetPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: m_Runtime.SetPaused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // Nothing is drawn until it is restored, nor a held picture waited for.
                m_Renderer.ForgetDrawn();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
                m_Renderer.ForgetDrawn();
                Invalidate();
                break;
        }
    }
    if (m_PixelSize != m_Window.PixelSize()) {
        m_PixelSize = m_Window.PixelSize();
        Screen::SetSize(Viewport::Letterboxed(m_PixelSize).size);
    }
}

bool Application::Draw() {
    if (SDL_GetWindowFlags(m_Window.Handle()) & SDL_WINDOW_MINIMIZED) return false;
    const ScreenFilters& filters = Global<ScreenFilters>();
    const double seconds = Time::Now(Clock::Real);
    if (m_Runtime.TakeRedrawRequest()) {
        DrawScene(m_List);
        m_Runtime.TakeRedrawRequest();  // what the walk itself changed, such as new glyphs, is in this picture
    } else if (filters == m_DrawnFilters && !m_Renderer.IsStale(seconds)) {
        return false;
    }
    m_DrawnFilters = filters;
    m_Renderer.Draw(m_List, filters, m_PixelSize, seconds);
    if (m_Renderer.IsHeld()) return false;  // the window shows the picture before for a frame more
    if (const auto& areas = m_Renderer.ChangedWindowAreas()) {
        m_Window.Present(*areas);
    } else {
        m_Window.Present();
    }
    return true;
}

int RunApplication(const std::string& title, const Action& start) {
    int status = EXIT_SUCCESS;
    try {
        Application application(title);
        RequireArchives();
        start();
        application.Run();
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{} cannot run. {}\n", title, error.what());
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}

}  // namespace Desktop
