#include "engine/render/opacity.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

/// 128 pixels square, clear but for an opaque ring from 16 to 48 pixels in from each edge.
Bitmap Ring() {
    Bitmap ring({128, 128});
    for (int y = 16; y < 112; ++y) {
        for (int x = 16; x < 112; ++x) {
            const bool isInside = x >= 48 && x < 80 && y >= 48 && y < 80;
            if (!isInside) ring.At(x, y) = {10, 20, 30, 255};
        }
    }
    return ring;
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST(Opacity, FindsTheLargestOpaqueAndClearPartsOfWhatIsAskedAbout) {
    const Opacity ring(Ring());
    EXPECT_FALSE(ring.IsWhole());
    constexpr float kTexel = 1.f / 128;
    const struct {
        Rect asked, opaque;
        float least;  ///< of the area found, as a share of `opaque`
    } cases[] = {
        {{{0, 0}, {0.25f, 1}}, {{16 * kTexel, 16 * kTexel}, {32 * kTexel, 112 * kTexel}}, 0.85f},
        // Upside down, as a flipped quad asks.
        {{{0.25f, 1}, {0, 0}}, {{16 * kTexel, 16 * kTexel}, {32 * kTexel, 112 * kTexel}}, 0.85f},
        {{{0.4f, 0.4f}, {0.6f, 0.6f}}, {}, 0},
        {{{0, 0}, {0.1f, 0.1f}}, {}, 0},
    };
    for (const auto& [asked, opaque, least] : cases) {
        const Rect found = ring.OpaqueWithin(asked);
        if (opaque.IsEmpty()) {
            EXPECT_TRUE(found.IsEmpty());
            continue;
        }
        EXPECT_TRUE(Within(found, opaque));
        EXPECT_GE(found.Size().x * found.Size().y, least * opaque.Size().x * opaque.Size().y);
        // The same answer, from what it remembers.
        EXPECT_EQ(ring.OpaqueWithin(asked), found);
    }
    // Of the whole, one of the ring's four sides.
    const Rect whole = ring.OpaqueWithin(kWholeTexture);
    EXPECT_TRUE(Within(whole, {{16 * kTexel, 16 * kTexel}, {112 * kTexel, 112 * kTexel}}));
    EXPECT_FALSE(whole.Overlaps({{48 * kTexel, 48 * kTexel}, {80 * kTexel, 80 * kTexel}}));
    EXPECT_GE(whole.Size().x * whole.Size().y, 0.85f * 96 * 32 * kTexel * kTexel);

    // Clear: the hole in the middle, or a strip of the edge around the ring, and never a painted pixel.
    const Rect hole{{48 * kTexel, 48 * kTexel}, {80 * kTexel, 80 * kTexel}};
    const Rect middle = ring.ClearWithin({{0.3f, 0.3f}, {0.7f, 0.7f}});
    EXPECT_TRUE(Within(middle, hole));
    EXPECT_GE(middle.Size().x * middle.Size().y, 0.7f * hole.Size().x * hole.Size().y);
    const Rect edge = ring.ClearWithin(kWholeTexture);
    EXPECT_FALSE(edge.Overlaps({{16 * kTexel, 16 * kTexel}, {112 * kTexel, 112 * kTexel}}));
    EXPECT_GE(edge.Size().x * edge.Size().y, 0.85f * 128 * 16 * kTexel * kTexel);
    EXPECT_TRUE(ring.ClearWithin({{0.2f, 0.2f}, {0.3f, 0.8f}}).IsEmpty());
}

TEST(Opacity, APictureOpaqueThroughoutIsWholeAndOneWithAClearPixelIsNot) {
    Bitmap bitmap({300, 7}, {1, 2, 3, 255});
    EXPECT_TRUE(Opacity(bitmap).IsWhole());
    bitmap.At(299, 6).a = 254;
    const Opacity opacity(bitmap);
    EXPECT_FALSE(opacity.IsWhole());
    // The last block, which is short, holds the clear pixel.
    EXPECT_LT(opacity.OpaqueWithin(kWholeTexture).max.x, 299.f / 300);
    EXPECT_TRUE(Opacity().OpaqueWithin(kWholeTexture).IsEmpty());
}

}  // namespace
}  // namespace Engine
