#include "engine/render/renderer.h"

#include <tuple>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/filter_shapes.h"
#include "engine/render/gl_window.h"
#include "engine/render/list_painter.h"

namespace Engine {
namespace {

constexpr Int2 kBlurSize = Int2(kStageSize) / 8;
/// Shaders count time in single floats, which would grow coarse in a long game.
constexpr double kShaderTimeWrap = 3600;
constexpr double kNever = std::numeric_limits<double>::infinity();

bool HasSnow(const DrawList& list) {
    return std::ranges::any_of(list.Commands(), [](const DrawList::Command& command) {
        return command.paint.material && command.paint.material->GetShader() == Shader::Snow;
    });
}

/// Each part shown costs a round trip to the display server, which costs as much as copying some ten thousand pixels:
/// parts that one rectangle holds with little to spare are shown as one, those that waste least first.
void JoinAreas(std::vector<Viewport>& areas) {
    constexpr long kMostWaste = 16384;
    const auto pixels = [](Int2 size) { return static_cast<long>(size.x) * size.y; };
    const auto joined = [](const Viewport& a, const Viewport& b) {
        const Int2 min{std::min(a.origin.x, b.origin.x), std::min(a.origin.y, b.origin.y)};
        const Int2 end{std::max(a.origin.x + a.size.x, b.origin.x + b.size.x),
                       std::max(a.origin.y + a.size.y, b.origin.y + b.size.y)};
        return Viewport{min, end - min};
    };
    for (;;) {
        std::size_t first = 0, second = 0;
        long least = kMostWaste + 1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long waste =
                    pixels(joined(areas[i], areas[j]).size) - pixels(areas[i].size) - pixels(areas[j].size);
                if (waste < least) std::tie(least, first, second) = std::tuple(waste, i, j);
            }
        }
        if (least > kMostWaste) return;
        areas[first] = joined(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

/// Parts of the stage as pixels of the window, a pixel larger all round than the scissor that drew them.
std::vector<Viewport> AreasInWindow(const std::vector<Rect>& changes, const Viewport& stage) {
    std::vector<Viewport> areas;
    for (const Rect& change : changes) {
        const auto toPixel = [&](Vec2 point) {
            return Int2((point / kStageSize + .5f) * Vec2(stage.size) + .5f) + stage.origin;
        };
        const Int2 low = toPixel(change.min) - 1, high = toPixel(change.max) + 1, end = stage.origin + stage.size;
        const Int2 min{std::max(low.x, stage.origin.x), std::max(low.y, stage.origin.y)},
            max{std::min(high.x, end.x), std::min(high.y, end.y)};
        if (min.x < max.x && min.y < max.y) areas.push_back({min, max - min});
    }
    JoinAreas(areas);
    return areas;
}

/// When an unchanged list next looks different.
double NextChange(const DrawList& list, const ScreenFilters& filters, double seconds) {
    if (FilterShapes::Sways(filters) || HasSnow(list)) return seconds;
    if (FilterShapes::Flickers(filters))
        return (std::floor(seconds * FilterShapes::kFlickersPerSecond) + 1) / FilterShapes::kFlickersPerSecond;
    return kNever;
}

}  // namespace

Viewport Viewport::Letterboxed(Int2 window) {
    const float scale = std::min(window.x / kStageSize.x, window.y / kStageSize.y);
    const Int2 size{std::max(1, static_cast<int>(kStageSize.x * scale + .5f)),
                    std::max(1, static_cast<int>(kStageSize.y * scale + .5f))};
    return {(window - size) / 2, size};
}

class Renderer::Passes {
public:
    Passes(Redraw redraw, std::shared_ptr<TextureCache> textures, bool isFrameShared)
        : redraw(redraw), sharedTextures(std::move(textures)), isFrameShared(isFrameShared) {}

    void Draw(const DrawList& list, const ScreenFilters& filters, double seconds) {
        const ListPainter::Surface screen{nullptr, Viewport::Letterboxed(window)};
        m_Seconds = static_cast<float>(std::fmod(seconds, kShaderTimeWrap));
        if (!isFrameShared) textures.BeginFrame(screen.viewport.size.y / kStageSize.y);

        changes.assign(1, kStageRect);
        windowAreas.reset();
        // In real time, a picture that has nothing decoded yet, as each of a window's new ones as it opens, is not
        // waited for: the window goes on showing the last picture for a frame, while the pictures and their drafts
        // decode, and the next frame draws the list, waiting for what is still missing.
        const bool mayHold = isWindowKept && m_ShownWindow == window && !std::exchange(isHeld, false);
        const bool isStraight = isWindowKept && redraw == Redraw::Changes && !FilterShapes::NeedsScene(filters) &&
                                !FilterShapes::HasOverlays(filters);
        if (!isStraight) m_KeptWindow.reset();
        if (isStraight) {
            // Drawn over what the window shows; where that is not the last picture drawn so, all of it again.
            if (m_KeptWindow != window) {
                m_Painter.Clear(screen);
                m_Painter.ForgetDrawn();
            }
            changes = m_Painter.DrawChanges(list, screen, m_Seconds, mayHold && m_KeptWindow == window);
            if (Hold()) return;
            if (m_KeptWindow == window) windowAreas = AreasInWindow(changes, screen.viewport);
            m_KeptWindow = window;
            m_ShownWindow = window;
            return;
        } else if (redraw == Redraw::Whole && !FilterShapes::NeedsScene(filters)) {
            m_Painter.Clear(screen);
            m_Painter.Draw(list, screen, m_Seconds);
        } else {
            // The stage is kept in a texture, in which only what changed is drawn again; the filters and overlays
            // are laid over a copy of it.
            const Int2 size = screen.viewport.size;
            const ListPainter::Surface stage{&textures.Target(m_Scene, size), {{0, 0}, size}};
            stage.texture->isOpaque = true;
            if (redraw == Redraw::Whole) m_Painter.ForgetDrawn();
            changes = m_Painter.DrawChanges(list, stage, m_Seconds, mayHold);
            if (Hold()) return;
            if (FilterShapes::NeedsBlur(filters)) {
                FilterShapes::AddBlur(m_FilterList, m_Scene);
                DrawInto(m_Blurred, kBlurSize, m_FilterList);
                m_FilterList.Clear();
            }
            FilterShapes::AddScene(m_FilterList, filters, m_Scene, m_Blurred, seconds);
            // The copy of the stage covers all of it, so a window that is kept needs clearing only beside it.
            if (redraw == Redraw::Whole || screen.viewport.size != window) m_Painter.Clear(screen);
        }
        m_Filters.AddOverlays(m_FilterList, filters, seconds);
        m_Painter.Draw(m_FilterList, screen, m_Seconds);
        m_FilterList.Clear();
        if (isWindowKept) m_ShownWindow = window;
    }

    void ForgetDrawn() {
        m_Painter.ForgetDrawn();
        m_KeptWindow.reset();
        m_ShownWindow.reset();
        isHeld = false;
    }
    const PaintTally& Tallied() const { return m_Painter.Tallied(); }

    Redraw redraw = Redraw::Changes;
    bool isWindowKept = false;
    std::optional<std::vector<Viewport>> windowAreas;
    /// With any renderer made to draw with the same copies.
    const std::shared_ptr<TextureCache> sharedTextures;
    TextureCache& textures = *sharedTextures;
    /// Drawn within the frames of the renderer whose textures it shares.
    const bool isFrameShared;
    Int2 window{0};
    double nextChange = kNever;
    std::vector<Rect> changes;
    /// Whether the last `Draw` drew and showed nothing, to wait for a picture.
    bool isHeld = false;

private:
    /// Whether the painter held the picture back, which then changes nothing in the window.
    bool Hold() {
        isHeld = m_Painter.IsHeld();
        if (isHeld) {
            changes.clear();
            windowAreas.emplace();
        }
        return isHeld;
    }

    void DrawInto(const TextureRef& texture, Int2 size, const DrawList& list) {
        const ListPainter::Surface surface{&textures.Target(texture, size), {{0, 0}, size}};
        surface.texture->isOpaque = true;
        m_Painter.Clear(surface);
        m_Painter.Draw(list, surface, m_Seconds);
    }

    /// The window's size, while it holds the last picture drawn straight into it.
    std::optional<Int2> m_KeptWindow;
    /// The window's size, while it shows the last picture drawn, as a window that is kept does.
    std::optional<Int2> m_ShownWindow;
    ListPainter m_Painter{textures};
    FilterShapes m_Filters;
    DrawList m_FilterList;
    // These have no pixels of their own: they name pictures that exist only on the device.
    TextureRef m_Scene = Texture::FromPixels({});
    TextureRef m_Blurred = Texture::FromPixels({});
    float m_Seconds = 0;
};

Renderer::Renderer(Redraw redraw)
    : m_Passes(std::make_unique<Passes>(redraw, std::make_shared<TextureCache>(), false)) {}

Renderer::Renderer(Redraw redraw, const Renderer& other)
    : m_Passes(std::make_unique<Passes>(redraw, other.m_Passes->sharedTextures, true)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, const ScreenFilters& filters, Int2 window, double seconds) {
    m_Passes->window = window;
    m_Passes->nextChange = NextChange(list, filters, seconds);
    m_Passes->Draw(list, filters, seconds);
}

const std::vector<Rect>& Renderer::DrawnAgain() const {
    return m_Passes->changes;
}

void Renderer::SetWindowKept(bool isKept) {
    m_Passes->isWindowKept = isKept;
    m_Passes->ForgetDrawn();
}

const std::optional<std::vector<Viewport>>& Renderer::ChangedWindowAreas() const {
    return m_Passes->windowAreas;
}

void Renderer::ForgetDrawn() {
    m_Passes->ForgetDrawn();
}

bool Renderer::IsStale(double seconds) const {
    return seconds > m_Passes->nextChange || m_Passes->textures.HasImproved() || IsHeld();
}

bool Renderer::IsHeld() const {
    return m_Passes->isHeld;
}

const PaintTally& Renderer::Tallied() const {
    return m_Passes->Tallied();
}

bool Renderer::IsDecoding() const {
    return m_Passes->textures.IsDecoding();
}

bool Renderer::Update() {
    return m_Passes->textures.Update();
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap(m_Passes->window);
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Bitmap RenderOffscreen(const DrawList& list, const ScreenFilters& filters, Int2 window, double seconds) {
    const GlWindow context("", window, GlWindow::Kind::Offscreen);
    Renderer renderer(Renderer::Redraw::Whole);
    renderer.Draw(list, filters, window, seconds);
    return renderer.ReadPixels();
}

}  // namespace Engine
