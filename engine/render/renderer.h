#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/screen_filters.h"

namespace Engine {

/// The part of a window that shows the stage, in pixels from the bottom left corner.
struct Viewport {
    Int2 origin{0}, size{0};

    /// The largest stage that fits in the middle of the window.
    static Viewport Letterboxed(Int2 window);
    bool operator==(const Viewport&) const = default;
};

/// What a painter has asked of the device: for telling where a picture's cost goes.
struct PaintTally {
    std::uint64_t draws = 0;
    /// Pixels that its draws and copies covered, each as often as it was covered.
    std::uint64_t pixels = 0;
};

/// Draws lists with the current OpenGL ES 3 context. It lives within a `Runtime`, one at a time.
class Renderer {
public:
    enum class Redraw {
        /// The stage is kept, and only what changed is drawn again.
        Changes,
        /// Each list is drawn whole, straight into the window: for a single picture.
        Whole,
    };

    explicit Renderer(Redraw redraw = Redraw::Changes);
    /// Draws with the device's copies of the textures that `other` draws with, decoded once for both, and within
    /// `other`'s frames: each `Draw` follows one of `other`'s, and only `other` is updated. What one draws from
    /// scratch then shows the very pictures that the other draws in parts.
    Renderer(Redraw redraw, const Renderer& other);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills a window of that many pixels with the letterboxed stage. `seconds` moves the animated effects.
    void Draw(const DrawList& list, const ScreenFilters& filters, Int2 window, double seconds);
    /// The parts of the stage that the last `Draw` drew again, in canvas units.
    const std::vector<Rect>& DrawnAgain() const;
    /// Tells that the window keeps what was drawn into it from one `Draw` to the next. Then, while no screen filter
    /// needs the stage as a picture of its own, what changed is drawn straight into the window.
    void SetWindowKept(bool isKept);
    /// The parts of the window, in pixels, that the last `Draw` changed; none when it must be shown whole.
    const std::optional<std::vector<Viewport>>& ChangedWindowAreas() const;
    /// Has the next `Draw` draw the whole stage, and the whole window, again.
    void ForgetDrawn();
    /// Whether the last picture would look different by now, with the same list: it holds an animated effect, or a
    /// sharper copy of one of its textures has arrived, or the last `Draw` was held.
    bool IsStale(double seconds) const;
    /// Whether the last `Draw` drew and showed nothing, to give a picture that had nothing decoded yet a frame: the
    /// window still shows the picture before, and the next `Draw` does not hold.
    bool IsHeld() const;
    /// Takes in and hands out background work. Call it every frame, drawn or not. True when it took in the last of
    /// the pictures that were being decoded, so that the memory they needed while decoding is free.
    bool Update();
    /// Whether pictures are still being decoded, of which a sharper copy of one drawn may soon arrive.
    bool IsDecoding() const;
    /// What was last drawn.
    Bitmap ReadPixels() const;
    /// What the stage's painter has asked of the device so far.
    const PaintTally& Tallied() const;

private:
    class Passes;
    std::unique_ptr<Passes> m_Passes;
};

/// Draws with no display, for tests and tools. Throws `std::runtime_error` when there is no OpenGL ES.
Bitmap RenderOffscreen(const DrawList& list, const ScreenFilters& filters = {}, Int2 window = Int2(kStageSize),
                       double seconds = 0);

}  // namespace Engine
