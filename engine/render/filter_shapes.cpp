/*
 * Turns filter settings into textured quads and meshes on a draw list. The static questions tell
 * which inputs a frame needs, such as the scene as a texture, or a blurred copy of it for glow.
 * AddScene puts the scene down first, then tears, then glow, and AddOverlays adds vignette and
 * grain. Chance is seeded from the time alone, so equal times give equal pictures, and the only
 * state kept is two overlay textures made on first use.
 */
#include "engine/render/filter_shapes.h"

#include <random>

#include "engine/base/lists.h"

namespace Engine {
namespace {

// The look of each filter at full strength. Lengths are parts of the stage.
constexpr Int2 kWobbleCells{16, 10};
constexpr float kWobbleReach = 0.018f;
constexpr int kTearBands = 40;
constexpr float kTearReach = 0.03f, kTearChance = 0.22f;
constexpr float kColorSpread = 0.007f;
constexpr float kGlowReach = 0.004f, kGlowLight = 0.4f;
constexpr int kGrainTile = 256;
constexpr float kGrainAlpha = 0.11f;

bool Shows(const ScreenFilter& filter) {
    return filter.enabled && filter.strength > 0;
}

/// Chance of its own, the same throughout one flicker: drawing must not use up the game's random numbers.
class Flicker {
public:
    // Times within one fifteenth of a second share a seed: 2.00 and 2.06 give 30 and 30.9, both
    // cut to 30, so both seed with 31.
    explicit Flicker(double seconds)
        : m_Engine(static_cast<unsigned>(seconds * FilterShapes::kFlickersPerSecond) + 1) {}
    float Next() { return std::uniform_real_distribution<float>()(m_Engine); }

private:
    std::mt19937 m_Engine;
};

Rect OnStage(const Rect& uv) {
    return {(uv.min - .5f) * kStageSize, (uv.max - .5f) * kStageSize};
}

void AddWobbling(DrawList& list, const Paint& paint, Color color, const Rect& view, float strength, double seconds) {
    const auto wave = [&](double speed, float phase) { return static_cast<float>(std::sin(seconds * speed + phase)); };
    const float reach = kWobbleReach * strength;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int y = 0; y <= kWobbleCells.y; ++y) {
        for (int x = 0; x <= kWobbleCells.x; ++x) {
            const Vec2 at = Vec2(x, y) / Vec2(kWobbleCells);
            // The sway is centred on a view shrunk by `reach` at each side, so uv stay within 0 to
            // 1: the left edge moves between 0 and twice `reach`, the right edge between 1 less
            // that and 1.
            const Vec2 swayed = reach + at * (1 - 2 * reach) + reach * Vec2(wave(3.1, at.y * 7), wave(2.3, at.x * 9));
            // Rows hold 17 vertices, one more than the cells. For the first cell `here` is 18 and
            // `below` is 1, giving triangles 0, 1, 18 and 0, 18, 17.
            const int here = Count(vertices), below = here - kWobbleCells.x - 1;
            vertices.push_back({(at - .5f) * kStageSize, view.min + swayed * view.Size(), color});
            if (x > 0 && y > 0) indices.insert(indices.end(), {below - 1, below, here, below - 1, here, here - 1});
        }
    }
    list.AddMesh(paint, {}, vertices, indices);
}

void AddTears(DrawList& list, const TextureRef& scene, float strength, double seconds) {
    Flicker flicker(seconds);
    for (int band = 0; band < kTearBands; ++band) {
        // All three numbers are drawn before a band may be skipped, so the strength does not
        // change which numbers the later bands get.
        const float chance = flicker.Next(), thickness = flicker.Next(),
                    shift = (flicker.Next() * 2 - 1) * kTearReach * strength;
        if (chance > kTearChance * strength) continue;
        const Rect strip{{0, float(band) / kTearBands}, {1, (band + thickness) / kTearBands}};
        const Color tint = shift > 0 ? Color{1, .9f, .9f} : Color{.88f, 1, 1};
        // Only the shape is shifted, not its uv, so the strip shows its own part of the scene
        // moved sideways by up to 0.03 of the stage.
        list.AddQuad({scene}, {.origin = {shift * kStageSize.x, 0}}, OnStage(strip), tint, strip);
    }
}

TextureRef MakeGrain() {
    Bitmap bitmap{Int2(kGrainTile)};
    Flicker flicker(0);
    for (Pixel& pixel : bitmap.pixels) {
        const float speck = flicker.Next() * 2 - 1;
        pixel = Pixel::From((speck > 0 ? kWhite : kBlack).WithAlpha(std::abs(speck)));
    }
    return Texture::FromPixels(std::move(bitmap));
}

TextureRef MakeVignette() {
    constexpr int kSize = 128;
    constexpr float kClearRadius = 0.25f, kDarkRadius = 0.72f;
    Bitmap bitmap{Int2(kSize)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The distance from the centre is eased from clear at 0.25 to full at 0.72. Halfway
            // along an edge it is 0.5, so t is about 0.53 and alpha about 0.55. The texels are
            // white so that the filter's colour can tint them.
            const float t =
                Clamp01((Length(Vec2(x, y) / (kSize - 1.f) - .5f) - kClearRadius) / (kDarkRadius - kClearRadius));
            bitmap.At(x, y) = Pixel::From(kWhite.WithAlpha(t * t * (3 - 2 * t)));
        }
    }
    return Texture::FromPixels(std::move(bitmap));
}

}  // namespace

bool FilterShapes::NeedsScene(const ScreenFilters& filters) {
    return Shows(filters.wobble) || Shows(filters.artefact) || Shows(filters.glow) || Shows(filters.chromatic);
}

bool FilterShapes::NeedsBlur(const ScreenFilters& filters) {
    return Shows(filters.glow);
}

// The vignette has no strength to ask about here: its colour alone sets how dense it is.
bool FilterShapes::HasOverlays(const ScreenFilters& filters) {
    return filters.vignette.enabled || Shows(filters.grain);
}

bool FilterShapes::Flickers(const ScreenFilters& filters) {
    return Shows(filters.grain) || Shows(filters.artefact);
}

bool FilterShapes::Sways(const ScreenFilters& filters) {
    return Shows(filters.wobble);
}

void FilterShapes::AddBlur(DrawList& list, const TextureRef& scene) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const Vec2 shift = Vec2(x, y) * kGlowReach * kStageSize.x / kStageSize;
            // Nine copies at a ninth each add up to an average, so the target must be black
            // beforehand. The vertical shift is scaled by the stage's proportions to be as long as
            // the horizontal one.
            list.AddQuad({scene, nullptr, Blend::Additive}, {}, kStageRect, kWhite.WithAlpha(1 / 9.f),
                         {shift, shift + 1.f});
        }
    }
}

void FilterShapes::AddScene(DrawList& list, const ScreenFilters& filters, const TextureRef& scene,
                            const TextureRef& blurred, double seconds) {
    const auto addLayer = [&](Blend blend, Color channels, float inset) {
        const Paint paint{scene, nullptr, blend};
        const Rect view{Vec2(inset), Vec2(1 - inset)};
        if (Shows(filters.wobble)) {
            AddWobbling(list, paint, channels, view, filters.wobble.strength, seconds);
        } else {
            list.AddQuad(paint, {}, kStageRect, channels, view);
        }
    };
    if (Shows(filters.chromatic)) {
        addLayer(Blend::Normal, {0, 1, 1}, 0);
        // The first layer leaves red empty and this one adds it. Its narrower view enlarges red
        // slightly, so the colours part towards the edges and meet at the centre.
        addLayer(Blend::Additive, {1, 0, 0}, kColorSpread * filters.chromatic.strength);
    } else {
        addLayer(Blend::Normal, kWhite, 0);
    }
    // Tears are cut from the plain scene, so they show it without wobble or parted colours.
    if (Shows(filters.artefact)) AddTears(list, scene, filters.artefact.strength, seconds);
    if (Shows(filters.glow))
        list.AddQuad({blurred, nullptr, Blend::Additive}, {}, kStageRect,
                     kWhite.WithAlpha(kGlowLight * filters.glow.strength));
}

void FilterShapes::AddOverlays(DrawList& list, const ScreenFilters& filters, double seconds) {
    if (filters.vignette.enabled) {
        if (!m_Vignette) m_Vignette = MakeVignette();
        list.AddQuad({m_Vignette}, {}, kStageRect, filters.vignette.color);
    }
    if (!Shows(filters.grain)) return;
    if (!m_Grain) m_Grain = MakeGrain();
    Flicker flicker(seconds);
    // The tiling starts up to 255 whole units before the stage's corner, so the grain jumps with
    // each flicker and still leaves no gap there.
    const Vec2 start =
        kStageRect.min - Vec2{std::floor(flicker.Next() * kGrainTile), std::floor(flicker.Next() * kGrainTile)};
    const Color color = kWhite.WithAlpha(kGrainAlpha * filters.grain.strength / ScreenFilters::kFullGrain);
    for (Vec2 corner = start; corner.y < kStageRect.max.y; corner.y += kGrainTile) {
        for (corner.x = start.x; corner.x < kStageRect.max.x; corner.x += kGrainTile)
            list.AddQuad({m_Grain}, {}, {corner, corner + float{kGrainTile}}, color);
    }
}

}  // namespace Engine
