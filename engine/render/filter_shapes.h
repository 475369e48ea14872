#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen_filters.h"

namespace Engine {

/// Builds the screen filters out of plain textured shapes, so that each costs only the area it covers and
/// none has a shader to compile at the moment it is switched on.
class FilterShapes {
public:
    /// Grain and artefacts jump this often.
    static constexpr double kFlickersPerSecond = 15;

    /// Whether the scene has to be drawn into a texture first.
    static bool NeedsScene(const ScreenFilters& filters);
    static bool NeedsBlur(const ScreenFilters& filters);
    /// Whether anything is laid over the picture.
    static bool HasOverlays(const ScreenFilters& filters);
    static bool Flickers(const ScreenFilters& filters);
    static bool Sways(const ScreenFilters& filters);

    /// Averages the scene, for drawing into a much smaller texture.
    static void AddBlur(DrawList& list, const TextureRef& scene);
    /// The scene, bent, torn and glowing.
    static void AddScene(DrawList& list, const ScreenFilters& filters, const TextureRef& scene,
                         const TextureRef& blurred, double seconds);
    /// What is only laid over the picture.
    void AddOverlays(DrawList& list, const ScreenFilters& filters, double seconds);

private:
    TextureRef m_Grain;
    TextureRef m_Vignette;
};

}  // namespace Engine
