#include "engine/render/gl_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
/// A software rasterizer wakes each of its threads for every picture. Most pictures draw a small change, which a few
/// threads draw as fast, and waking one for each core costs more processor time than the drawing itself.
constexpr unsigned kMostRasterizerThreads = 4;

/// With no display, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnOffscreen() {
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver;
}

std::runtime_error NoOpenGl() {
    return std::runtime_error(std::string("OpenGL ES 3 is needed, and the graphics driver does not give it: ") +
                              SDL_GetError());
}

/// While it lives, a request that the X server refuses just fails. Xlib would end the program with a cryptic message.
class QuietXErrors {
public:
    QuietXErrors() {
        if (m_SetHandler) m_Previous = m_SetHandler([](void*, void*) { return 0; });
    }
    ~QuietXErrors() {
        if (m_SetHandler) m_SetHandler(m_Previous);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using Setter = Handler (*)(Handler);

    Setter m_SetHandler = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
    Handler m_Previous = nullptr;
};

/// The driver stays loaded after the last window: it is slow to load, and leaks each time it is unloaded.
void StartVideo() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostRasterizerThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);  // unless the player chose
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnOffscreen())
        throw std::runtime_error("No display could be opened.");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const QuietXErrors quiet;
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw NoOpenGl();
}

}  // namespace

GlWindow::GlWindow(const std::string& title, Int2 size, Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo();

    const QuietXErrors quiet;
    const Uint32 flags = kind == Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        const std::runtime_error error = NoOpenGl();
        Close();
        throw error;
    }
    if (kind == Kind::Resizable) FindCopyPart();
}

void GlWindow::FindCopyPart() {
    // Only a GLX context answers these; elsewhere the window is shown whole.
    const auto currentDisplay = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "glXGetCurrentDrawable"));
    const auto extensions =
        reinterpret_cast<const char* (*)(void*, int)>(dlsym(RTLD_DEFAULT, "glXQueryExtensionsString"));
    const auto defaultScreen = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "XDefaultScreen"));
    const auto address = reinterpret_cast<void* (*)(const unsigned char*)>(dlsym(RTLD_DEFAULT, "glXGetProcAddressARB"));
    if (!currentDisplay || !currentDrawable || !extensions || !defaultScreen || !address) return;
    m_Display = currentDisplay();
    m_Drawable = currentDrawable();
    if (!m_Display || !m_Drawable) return;
    const char* names = extensions(m_Display, defaultScreen(m_Display));
    if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return;
    m_CopyPart = reinterpret_cast<CopyPart>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
}

GlWindow::~GlWindow() {
    Close();
}

Int2 GlWindow::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

void GlWindow::Present() {
    if (!m_CopyPart) return SDL_GL_SwapWindow(m_Window);
    const Int2 size = PixelSize();
    m_CopyPart(m_Display, m_Drawable, 0, 0, size.x, size.y);
}

void GlWindow::Present(std::span<const Viewport> areas) {
    if (!m_CopyPart) return Present();
    for (const Viewport& area : areas)
        m_CopyPart(m_Display, m_Drawable, area.origin.x, area.origin.y, area.size.x, area.size.y);
}

void GlWindow::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
}

}  // namespace Engine
