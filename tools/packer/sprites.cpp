/*
 * Turns the layers of an SVG drawing into WebP pictures cut to their visible area, and packs or
 * previews them. A layer is drawn with librsvg onto a cairo canvas, trimmed, encoded by libwebp
 * and kept in the cache. Packing and previewing both start from that cutout: one puts a line of
 * numbers before the picture, the other decodes the pictures and paints them on one page. Boxes
 * are in drawing units; the canvas turns them into pixels.
 */
#include "tools/packer/sprites.h"

#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/assets/archive_format.h"

namespace Packer {
namespace {

/// Part of every cache key: change it when the same layer should give other pixels.
constexpr std::string_view kVersion = "sprite 1";
constexpr double kScale = Engine::ArchiveFormat::kPixelsPerUnit;
/// A rough, quick drawing finds where a layer is, so that only that area is drawn in full.
constexpr double kSurveyScale = .5;
/// Drawn around the wanted area, for filters that pull pixels in from outside it.
constexpr double kMargin = 12;
// WebP allows no longer side, so a larger canvas is refused before memory is taken for it.
constexpr int kMaxPixels = 16383;
// In pixels: 256 by 256 is still lossless, 300 by 300 (90000) is lossy.
constexpr int kMaxLosslessArea = 256 * 256;
constexpr float kQuality = 90;
/// In square units: a picture larger than this takes more than a few milliseconds to decode.
constexpr double kMaxAreaWithoutDraft = 200 * 200;
constexpr int kDraftReduction = 4;
constexpr float kDraftQuality = 75;

// Makes a C library's release function the deleter of a unique_ptr, so that objects are also freed
// when Fail throws.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

Box Grown(const Box& box, double by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// Boxes that do not meet give a negative width or height, not an empty box.
Box Intersection(const Box& a, const Box& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

/// Premultiplied ARGB pixels that show an area of a drawing.
class Canvas {
public:
    // The surface draws straight into m_Pixels, which must not be resized after this. The pixels
    // start as zero, that is, clear.
    Canvas(const Box& area, double scale)
        : m_Area(area), m_Scale(scale), m_Width(Pixels(area.width)), m_Height(Pixels(area.height)) {
        if (std::max(m_Width, m_Height) > kMaxPixels) Fail("it is too large");
        m_Pixels.resize(static_cast<std::size_t>(m_Width) * m_Height);
        m_Surface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_Pixels.data()),
                                                            CAIRO_FORMAT_ARGB32, m_Width, m_Height, m_Width * 4));
    }

    cairo_surface_t* Surface() const { return m_Surface.get(); }

    // The viewBox is measured back from the rounded pixel counts, so that the scale stays exact.
    // At a scale of .5, an area 101 units wide gets 51 pixels and is drawn as 102 units.
    void Draw(std::string_view svg) {
        // The renderer's cost follows the outermost viewport, so the area is made that viewport.
        const std::string document =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(viewBox="{} {} {} {}">{}</svg>)",
                        m_Area.x, m_Area.y, m_Width / m_Scale, m_Height / m_Scale, svg);
        GError* error = nullptr;
        const Owned<RsvgHandle, g_object_unref> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(Surface()));
        const RsvgRectangle viewport{0, 0, static_cast<double>(m_Width), static_cast<double>(m_Height)};
        if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
            const Owned<GError, g_error_free> reason(error);
            Fail("{}", Trim(reason->message));
        }
        // Cairo must finish pending drawing before m_Pixels is read directly.
        cairo_surface_flush(Surface());
    }

    // Fills a canvas that was made with the picture's own box and scale, as libwebp refuses a
    // buffer that is too small. MODE_bgrA gives premultiplied bytes in the order of cairo's ARGB32
    // on a little-endian machine.
    void Decode(std::string_view webp) {
        WebPDecoderConfig config;
        WebPInitDecoderConfig(&config);
        config.output.colorspace = MODE_bgrA;
        config.output.is_external_memory = 1;
        config.output.u.RGBA = {reinterpret_cast<uint8_t*>(m_Pixels.data()), m_Width * 4, m_Pixels.size() * 4};
        if (WebPDecode(reinterpret_cast<const uint8_t*>(webp.data()), webp.size(), &config) != VP8_STATUS_OK) {
            Fail("its cached picture is damaged");
        }
        cairo_surface_mark_dirty(Surface());
    }

    /// The part of `within` that is not clear, in whole units.
    Box Trimmed(const Box& within) const {
        const Window window = WindowOn(within);
        int left = m_Width, right = -1, top = m_Height, bottom = -1;
        for (int y = window.y; y < window.y + window.height; ++y) {
            for (int x = window.x; x < window.x + window.width; ++x) {
                if (At(x, y) >> 24 == 0) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
        }
        if (right < 0) Fail("it draws nothing inside the viewBox");
        // Rounds outwards to whole units from the area's corner. At a scale of .5, pixels 3 to 7
        // cover units 6 to 16: 3 / .5 is 6 and (7 + 1) / .5 is 16, with the 1 added because
        // `right` is itself a drawn pixel.
        const double x = std::floor(left / m_Scale), y = std::floor(top / m_Scale);
        const Box found{m_Area.x + x, m_Area.y + y, std::ceil((right + 1) / m_Scale) - x,
                        std::ceil((bottom + 1) / m_Scale) - y};
        return Intersection(found, within);
    }

    // WebP takes colours that are not multiplied by alpha, so the pixels are first converted into
    // a copy.
    std::string Encode(const Box& part) const {
        const Window window = WindowOn(part);
        std::vector<std::uint32_t> straight;
        straight.reserve(static_cast<std::size_t>(window.width) * window.height);
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) straight.push_back(Straight(At(window.x + x, window.y + y)));
        }

        WebPConfig config;
        WebPPicture picture;
        WebPMemoryWriter output;
        if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) || !WebPPictureInit(&picture)) {
            Fail("libwebp is of the wrong version");
        }
        config.method = 2;
        if (window.width * window.height <= kMaxLosslessArea) WebPConfigLosslessPreset(&config, 2);
        WebPMemoryWriterInit(&output);
        picture.use_argb = 1;
        // The pixels are only lent: WebPPictureFree leaves them alone, and `straight` must outlive
        // the encoding.
        picture.argb = straight.data();
        picture.width = picture.argb_stride = window.width;
        picture.height = window.height;
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &output;
        const bool isEncoded = WebPEncode(&config, &picture);
        // The result is copied and libwebp's memory released before the check for failure, since
        // Fail throws.
        std::string webp(output.mem, output.mem + output.size);
        WebPPictureFree(&picture);
        WebPMemoryWriterClear(&output);
        if (!isEncoded) Fail("it cannot be encoded (WebP error {})", static_cast<int>(picture.error_code));
        return webp;
    }

private:
    struct Window {
        int x, y, width, height;
    };

    // Undoes the multiplication by alpha, rounding to nearest. With alpha 128, a channel of 64
    // becomes (64 * 255 + 64) / 128 = 128. The early return also avoids a division by zero.
    static std::uint32_t Straight(std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) return pixel;
        const auto channel = [&](int shift) {
            return std::min(255u, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
        };
        return alpha << 24 | channel(16) | channel(8) | channel(0);
    }

    int Pixels(double units) const { return std::max(1, static_cast<int>(std::lround(units * m_Scale))); }
    std::uint32_t At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }

    // The size is cut off at the canvas's far edges, which separate rounding of corner and size
    // can overstep. The corner is not checked, so `part` must begin inside the area.
    Window WindowOn(const Box& part) const {
        const int x = static_cast<int>(std::lround((part.x - m_Area.x) * m_Scale));
        const int y = static_cast<int>(std::lround((part.y - m_Area.y) * m_Scale));
        return {x, y, std::min(Pixels(part.width), m_Width - x), std::min(Pixels(part.height), m_Height - y)};
    }

    Box m_Area;
    // Declared before the sizes, which are computed from it during construction.
    double m_Scale;
    int m_Width, m_Height;
    std::vector<std::uint32_t> m_Pixels;
    // Declared after the pixels it points into, so that it is destroyed before them.
    Owned<cairo_surface_t, cairo_surface_destroy> m_Surface;
};

// The margin makes up for detail lost at this scale, and the page limits it: a shape from 20 to 40
// on a page from 0 to 100 gives 8 to 52.
Box Survey(const Layer& layer) {
    Canvas canvas(layer.page, kSurveyScale);
    canvas.Draw(layer.svg);
    return Intersection(Grown(canvas.Trimmed(layer.page), kMargin), layer.page);
}

/// The box's bytes, then the picture.
std::string Render(const Layer& layer) {
    // A box given by the layer is kept as it is, clear edges included; a surveyed area is trimmed
    // again at full scale.
    const Box area = layer.box ? *layer.box : Survey(layer);
    Canvas canvas(Grown(area, kMargin), kScale);
    canvas.Draw(layer.svg);
    const Box box = layer.box ? area : canvas.Trimmed(area);
    // The box is stored as raw memory and CutOut reads it back the same way, so a change to Box's
    // layout calls for a new kVersion.
    return std::string(reinterpret_cast<const char*>(&box), sizeof box) + canvas.Encode(box);
}

// The pointers lead into `drawing`, which must outlive them. Layers that are named may repeat, and
// may be hidden or zones.
std::vector<const Layer*> ChooseLayers(const Drawing& drawing, const std::vector<std::string>& ids) {
    std::vector<const Layer*> chosen;
    for (const std::string& id : ids) {
        const auto found = std::ranges::find(drawing.layers, id, &Layer::id);
        if (found == drawing.layers.end()) Fail("there is no layer {}", id);
        chosen.push_back(&*found);
    }
    for (const Layer& layer : drawing.layers) {
        if (ids.empty() && !layer.isHiddenInPreview && !layer.IsZone()) chosen.push_back(&layer);
    }
    if (chosen.empty()) Fail("there is no layer to show");
    return chosen;
}

// Expects a context measured in drawing units. A cutout without a picture shows as a magenta
// outline.
void Paint(cairo_t* context, const Cutout& cutout) {
    const Box& box = cutout.box;
    cairo_save(context);
    if (cutout.webp.empty()) {
        cairo_set_source_rgb(context, 1, 0, 1);
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
        cairo_stroke(context);
    } else {
        Canvas picture(box, kScale);
        picture.Decode(cutout.webp);
        cairo_translate(context, box.x, box.y);
        cairo_scale(context, 1 / kScale, 1 / kScale);
        cairo_set_source_surface(context, picture.Surface(), 0, 0);
        cairo_paint(context);
    }
    cairo_restore(context);
}

/// A small copy of a large picture, which the game can show while the picture itself is being decoded.
std::string DraftOf(const std::string& webp) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    const auto* bytes = reinterpret_cast<const uint8_t*>(webp.data());
    WebPGetFeatures(bytes, webp.size(), &config.input);
    config.options.use_scaling = 1;
    // A picture of 1000 by 600 pixels becomes 250 by 150. The lower bound keeps very thin ones
    // from vanishing.
    config.options.scaled_width = std::max(config.input.width / kDraftReduction, 1);
    config.options.scaled_height = std::max(config.input.height / kDraftReduction, 1);
    config.output.colorspace = MODE_RGBA;
    if (WebPDecode(bytes, webp.size(), &config) != VP8_STATUS_OK) Fail("its cached picture is damaged");
    const WebPDecBuffer& small = config.output;
    uint8_t* encoded = nullptr;
    const std::size_t size =
        WebPEncodeRGBA(small.u.RGBA.rgba, small.width, small.height, small.u.RGBA.stride, kDraftQuality, &encoded);
    std::string draft(encoded, encoded + size);
    WebPFree(encoded);
    WebPFreeDecBuffer(&config.output);
    return draft;
}

}  // namespace

Cutout CutOut(const Layer& layer, const Cache& cache) {
    if (layer.IsZone()) return {.box = *layer.box};
    const std::string kept = cache.Get(std::string(kVersion) + layer.svg, [&] { return Render(layer); });
    Cutout cutout{.webp = kept.substr(sizeof(Box))};
    // Copied bytewise, as the string's memory need not be aligned for a Box.
    std::memcpy(static_cast<void*>(&cutout.box), kept.data(), sizeof(Box));
    return cutout;
}

// SVG's y runs down, the entry's runs up. On a page of 200 by 100 at 0, 0, a box of 40 by 20 at
// 20, 10 has its centre at 40, 20, which gives the offset -60, 30 from the page's centre. The
// pivot is a fraction of the box, counted from its lower left corner, and is .5, .5 if the layer
// has none.
std::string PackSprite(const Layer& layer, const Cache& cache) {
    const Cutout cutout = CutOut(layer, cache);
    const auto& [box, webp] = cutout;
    // A box of 200 by 200 units gets no draft, one of 300 by 200 does.
    const bool hasDraft = !webp.empty() && box.width * box.height > kMaxAreaWithoutDraft;
    const Box& page = layer.page;
    const double x = box.x + box.width / 2, y = box.y + box.height / 2;
    const auto [pivotX, pivotY] = layer.pivot.value_or(std::array{x, y});
    const auto [left, bottom, right, top] = layer.border;
    if (left + right > box.width || bottom + top > box.height) Fail("its data-border is larger than it is");
    return fmt::format("{} {} {} {} {} {} {} {} {} {}\n", box.width, box.height, x - page.x - page.width / 2,
                       page.y + page.height / 2 - y, (pivotX - box.x) / box.width, 1 - (pivotY - box.y) / box.height,
                       left, bottom, right, top) +
           webp + (hasDraft ? cache.Get("draft 1" + webp, [&] { return DraftOf(cutout.webp); }) : "");
}

void WritePreview(const Drawing& drawing, const std::vector<std::string>& layerIds, const fs::path& png,
                  const Cache& cache) {
    const std::vector<const Layer*> layers = ChooseLayers(drawing, layerIds);
    std::vector<Cutout> cutouts(layers.size());
    std::vector<std::string> errors(layers.size());
    ForEachInParallel(layers.size(), [&](std::size_t i) {
        // No exception may leave a worker thread, so each call stores its message at its own
        // index. All failures are then reported together, in layer order.
        try {
            cutouts[i] = CutOut(*layers[i], cache);
        } catch (const std::exception& error) {
            errors[i] = fmt::format("layer {}: {}", layers[i]->id, error.what());
        }
    });
    std::erase(errors, "");
    if (!errors.empty()) Fail("{}", Join(errors, "\n"));

    constexpr double kLargestEnlargedSide = 700;
    const Box& page = layers[0]->page;
    // A page of 640 by 480 is shown at kScale, one of 1280 by 720 at one pixel per unit.
    const double scale = std::max(page.width, page.height) > kLargestEnlargedSide ? 1 : kScale;
    const Canvas canvas(page, scale);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(canvas.Surface()));
    cairo_set_source_rgb(context.get(), .42, .44, .45);
    cairo_paint(context.get());
    // After these two steps Paint can use the page's own coordinates.
    cairo_scale(context.get(), scale, scale);
    cairo_translate(context.get(), -page.x, -page.y);
    for (const Cutout& cutout : cutouts) Paint(context.get(), cutout);
    if (cairo_surface_write_to_png(canvas.Surface(), png.c_str())) Fail("cannot write {}", png.string());
}

}  // namespace Packer
