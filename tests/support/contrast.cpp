#include "tests/support/contrast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_filters.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/text.h"

namespace Testing {

using namespace Engine;

namespace {

double Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

Bitmap DrawStage() {
    DrawList list;
    DrawScene(list);
    return RenderOffscreen(list, Global<ScreenFilters>(), Int2(kStageSize), Time::Now());
}

/// The pixels of the stage's picture that a canvas rectangle covers. Both have their origin below, the canvas at the
/// stage's centre and the picture at its corner.
struct PixelBox {
    int left, top, right, bottom;

    PixelBox(const Rect& canvas, Int2 size)
        : left(std::max(0, static_cast<int>(std::floor(canvas.min.x + size.x * .5f)))),
          top(std::max(0, static_cast<int>(std::floor(canvas.min.y + size.y * .5f)))),
          right(std::min(size.x, static_cast<int>(std::ceil(canvas.max.x + size.x * .5f)))),
          bottom(std::min(size.y, static_cast<int>(std::ceil(canvas.max.y + size.y * .5f)))) {}
};

/// A glyph's core is where the text changes the picture most; its edges are blended with what lies behind.
constexpr double kCore = 0.9;
constexpr float kArrived = 0.99f;
/// A layer at least this opaque is a shade.
constexpr float kLeastShade = 0.3f;
/// Less change than this is no text to be read.
constexpr double kLeastMark = 0.02;

/// A layer that darkens the whole stage beneath it, as a modal window or the tutorial does, or a panel that darkens a
/// close-up, puts what it covers out of play. What it holds, such as the tutorial's spotlight and words, is seen
/// through it.
struct Shade {
    const Node* node;
    int order;
    bool wholeStage;
};

void Walk(const Node* node, std::map<const Node*, int>& order) {
    order.emplace(node, static_cast<int>(order.size()));
    for (const Node* child : node->Children()) Walk(child, order);
}

/// As drawn, through the groups that hold it.
float AlphaOf(const Graphic& graphic) {
    float alpha = graphic.GetColor().a * graphic.Tint().a;
    for (const Node* node = graphic.GetNode(); node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->Alpha();
    }
    return alpha;
}

bool CoversStage(const Node* node) {
    const Rect bounds = node->CanvasBounds();
    return bounds.Contains(kStageSize * -.49f) && bounds.Contains(kStageSize * .49f);
}

/// A stage-wide layer, or a panel of plain colour such as a game-over panel laid over a close-up.
bool IsShade(const Image& image) {
    const float alpha = AlphaOf(image);
    return image.IsEnabled() && image.GetNode()->IsActiveInTree() && alpha >= kLeastShade && alpha < 1 &&
           (CoversStage(image.GetNode()) || !image.GetSprite());
}

/// Where the glyphs may lie: a text with no size of its own spreads from its pivot, and one whose lines stand out of
/// its rectangle reaches as far as they do (as laid out: a best fit's lines may be smaller than it would ask for).
Rect GlyphBounds(const Text& text) {
    const Rect bounds = text.GetNode()->CanvasBounds();
    const Vec2 scale = text.GetNode()->WorldScale();
    std::optional<Rect> lines;
    for (const TextLayout::Line& line : text.Layout().Lines())
        lines = lines ? lines->Including(line.bounds.min).Including(line.bounds.max) : line.bounds;
    const float height = lines ? lines->Size().y * std::abs(scale.y) : text.PreferredHeight() * std::abs(scale.y);
    // A text that wraps within a width of its own keeps to it; one with no width spreads as its glyphs do.
    const bool keepsWidth = text.Style().wrap && bounds.Size().x > 0;
    const Vec2 size{keepsWidth ? bounds.Size().x : std::max(bounds.Size().x, text.PreferredWidth() * std::abs(scale.x)),
                    std::max(bounds.Size().y, height)};
    return Rect::Around(bounds.Center(), size);
}

/// Drawn under a shade, and not wholly where the shade lets light through.
bool IsOutOfPlay(const Node* node, const std::vector<Shade>& shades, const std::map<const Node*, int>& order) {
    const Rect bounds = node->CanvasBounds();
    return std::ranges::any_of(shades, [&](const Shade& shade) {
        const Rect shaded = shade.node->CanvasBounds();
        const bool covers = shade.wholeStage || (shaded.Contains(bounds.min) && shaded.Contains(bounds.max));
        return order.at(node) < shade.order && covers &&
               std::ranges::none_of(shade.node->Children(), [&](const Node* held) {
                   return held->IsActiveInTree() && held->CanvasBounds().Contains(bounds.min) &&
                          held->CanvasBounds().Contains(bounds.max);
               });
    });
}

}  // namespace

double ContrastOf(Color one, Color other) {
    const auto [dark, light] = std::minmax(Luminance(one), Luminance(other));
    return (light + 0.05) / (dark + 0.05);
}

std::vector<DrawnText> MeasureTexts() {
    std::map<const Node*, int> order;
    Walk(Node::Root(), order);
    std::vector<Shade> shades;
    for (const Image* image : Node::Root()->GetAllInChildren<Image>()) {
        if (IsShade(*image))
            shades.push_back({image->GetNode(), order.at(image->GetNode()), CoversStage(image->GetNode())});
    }
    std::vector<Text*> texts;
    for (Text* text : Node::Root()->GetAllInChildren<Text>()) {
        // A text on its way in or out is measured once it has arrived.
        if (text->IsEnabled() && text->GetNode()->IsActiveInTree() && !text->GetText().empty() &&
            AlphaOf(*text) >= kArrived && !IsOutOfPlay(text->GetNode(), shades, order))
            texts.push_back(text);
    }
    const Bitmap with = DrawStage();
    for (Text* text : texts) text->SetEnabled(false);
    const Bitmap without = DrawStage();
    for (Text* text : texts) text->SetEnabled(true);

    std::vector<DrawnText> drawn;
    for (const Text* text : texts) {
        const PixelBox box(GlyphBounds(*text), with.size);
        double most = 0;
        const auto change = [&](int x, int y) {
            return std::abs(Luminance(with.At(x, y).ToColor()) - Luminance(without.At(x, y).ToColor()));
        };
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) most = std::max(most, change(x, y));
        }
        if (most < kLeastMark) continue;
        double glyphs = 0, behind = 0;
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                if (change(x, y) < most * kCore) continue;
                glyphs += Luminance(with.At(x, y).ToColor());
                behind += Luminance(without.At(x, y).ToColor());
                ++count;
            }
        }
        // Means of luminance, taken back to the contrast formula's terms.
        const double light = std::max(glyphs, behind) / count, dark = std::min(glyphs, behind) / count;
        drawn.push_back({text->GetNode()->Path(), text->GetText(), (light + 0.05) / (dark + 0.05)});
    }
    return drawn;
}

}  // namespace Testing
