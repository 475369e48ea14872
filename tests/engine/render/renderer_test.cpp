#include "engine/render/renderer.h"

#include <gmock/gmock.h>
#include <webp/encode.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "engine/render/gl_window.h"
#include "engine/render/texture_cache.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "tests/support/test_host.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{.5f, .5f, .5f};

MATCHER_P(Looks, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.05f;
}

std::string LosslessWebP(const std::vector<Pixel>& topDown, Int2 size) {
    std::uint8_t* bytes = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(&topDown[0].r, size.x, size.y, size.x * sizeof(Pixel), &bytes);
    std::string webp(bytes, bytes + length);
    WebPFree(bytes);
    return webp;
}

TextureRef Encoded(const std::vector<Pixel>& topDown, Int2 size) {
    return Texture::FromWebP(LosslessWebP(topDown, size), 2);
}

/// Red above, and half-clear blue below.
TextureRef TwoTone(int side) {
    std::vector<Pixel> topDown(side * side, {0, 0, 255, 128});
    std::fill_n(topDown.begin(), side * side / 2, Pixel{255, 0, 0, 255});
    return Encoded(topDown, Int2(side));
}

/// One picture that draws these at their natural size, as the painter does: all asked for, then all taken.
void DrawPicture(TextureCache& cache, std::span<const TextureRef> textures) {
    cache.BeginFrame(1);
    for (const TextureRef& texture : textures) cache.Request(texture, 1);
    for (const TextureRef& texture : textures) cache.Get(*texture);
}

class RendererTest : public testing::Test {
protected:
    /// Twice as tall as the stage, which is thus letterboxed.
    static constexpr Int2 kWindow{568, 640};

    void Draw(double seconds = 0) {
        renderer.Draw(list, filters, kWindow, seconds);
        picture = renderer.ReadPixels();
    }
    Color At(float x, float y) const { return picture.At(kWindow.x / 2 + x / 2, kWindow.y / 2 + y / 2).ToColor(); }
    /// Draws the list in parts and, with `whole`, all of it: the two pictures must not differ by a single pixel.
    void ExpectAsIfWhole(Renderer& whole, std::string_view what) {
        Draw();
        whole.Draw(list, filters, kWindow, 0);
        const Bitmap drawnWhole = whole.ReadPixels();
        int differing = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) differing += picture.pixels[i] != drawnWhole.pixels[i];
        EXPECT_EQ(differing, 0) << what;
    }
    void Fill(const Rect& rect, Color color, MaterialRef material = nullptr) {
        list.AddQuad({.material = material, .frame = rect}, {}, rect, color);
    }

    Testing::TestHost host;
    Runtime runtime{host};
    GlWindow window{"", kWindow, GlWindow::Kind::Offscreen};
    Renderer renderer;
    DrawList list;
    ScreenFilters filters;
    Bitmap picture;
};

TEST_F(RendererTest, DrawsPicturesUprightBlendedAndLetterboxed) {
    const TextureRef texture = TwoTone(400);
    Fill(Rect::Around({0, 0}, {2000, 2000}), kGreen);
    list.AddQuad({texture}, {}, Rect::Around({0, 0}, {200, 200}));
    list.AddQuad({.blend = Blend::Additive}, {}, Rect::Around({300, 0}, {50, 50}), kRed);
    Draw();
    EXPECT_THAT(At(0, 50), Looks(kRed));
    EXPECT_THAT(At(0, -50), Looks(Color{0, .5f, .5f}));
    EXPECT_THAT(At(300, 0), Looks(Color{1, 1, 0}));
    EXPECT_THAT(At(0, 316), Looks(kGreen));
    EXPECT_THAT(At(0, 324), Looks(kBlack));

    EXPECT_NEAR(texture->AlphaAt({.5f, .25f}), .5f, .01f);
    EXPECT_EQ(texture->GetPixel(0, 399), kRed);
    texture->ForgetPixels();
    EXPECT_EQ(texture->GetPixel(0, 399), kRed) << "decoded again";
    texture->SetPixels({0, 200}, Bitmap({200, 200}, Pixel::From(kWhite)));
    texture->ForgetPixels();
    EXPECT_EQ(texture->GetPixel(0, 399), kWhite) << "written pixels are no copy to forget";
    Draw();
    EXPECT_THAT(At(-50, 50), Looks(kWhite));
    EXPECT_THAT(At(50, 50), Looks(kRed));
    EXPECT_EQ(Texture::FromWebP("not a picture"), nullptr);
}

TEST_F(RendererTest, CoverageIsDrawnAsTheSameWhitePicturesAlphaWouldBe) {
    // Every level of coverage, in blocks of odd widths written after the first picture, drawn upright and turned.
    Bitmap first({13, 9}), later({7, 5});
    for (std::size_t i = 0; i < first.pixels.size(); ++i) first.pixels[i] = {255, 255, 255, std::uint8_t(i * 37)};
    for (std::size_t i = 0; i < later.pixels.size(); ++i) later.pixels[i] = {255, 255, 255, std::uint8_t(i * 11 + 3)};
    const TextureRef pixels = Texture::FromPixels(Bitmap({31, 17}));
    const TextureRef coverage = Texture::FromCoverage({31, 17});
    const auto drawBoth = [&] {
        list.Clear();
        Fill(Rect::Around({0, 0}, {1000, 1000}), kGrey);
        for (const auto& [texture, y] : {std::pair{pixels, 150.f}, std::pair{coverage, -150.f}}) {
            list.AddQuad({texture}, {.origin = {-200, y}}, {{0, 0}, {62, 34}}, {1, .5f, 0, .8f});
            list.AddQuad({texture}, {{.96f, .28f}, {-.28f, .96f}, {100, y}}, {{0, 0}, {93, 51}}, kBlue);
        }
        Draw();
        int differing = 0, tinted = 0;
        for (int y = -20; y < 100; y += 2) {
            for (int x = -300; x < 300; x += 2) {
                differing += !(At(x, 150 + y) == At(x, y - 150));
                tinted += !(At(x, 150 + y) == At(-400, 0));
            }
        }
        EXPECT_GT(tinted, 200);
        return differing;
    };
    for (const TextureRef& texture : {pixels, coverage}) texture->SetPixels({1, 2}, first);
    EXPECT_EQ(drawBoth(), 0);
    for (const TextureRef& texture : {pixels, coverage}) texture->SetPixels({15, 11}, later);
    EXPECT_EQ(drawBoth(), 0) << "written after it was first drawn";
    EXPECT_EQ(coverage->GetPixel(15, 11), pixels->GetPixel(15, 11));
    EXPECT_NEAR(coverage->AlphaAt({16 / 31.f, 11.5f / 17}), 14 / 255.f, 1e-6f);
}

TEST_F(RendererTest, CopiesAreNoLargerThanTheWindowNeedsAndTheOldestAreEvicted) {
    TextureCache cache;
    // A copy that is still there is shown until its successor is ready; an evicted one is made afresh.
    const auto widthShown = [&](const TextureRef& texture, float windowScale) {
        cache.BeginFrame(windowScale);
        cache.Request(texture, 1);
        const int width = cache.Get(*texture).Size().x;
        cache.Update();
        return width;
    };
    const TextureRef oldest = TwoTone(64), recent = TwoTone(64);
    EXPECT_EQ(widthShown(oldest, 1), 32);
    std::vector<TextureRef> large;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(widthShown(recent, 1), 32);
        cache.BeginFrame(1);
        cache.Target(large.emplace_back(Texture::FromPixels({})), {1024, 1024});
        cache.Update();
    }
    EXPECT_EQ(widthShown(recent, 3), 32);
    EXPECT_EQ(widthShown(oldest, 3), 64);
}

TEST_F(RendererTest, APictureDueSoonIsDecodedFirstInRoomThatWhatIsDrawnKeeps) {
    TextureCache cache;
    // Each is 4 MiB at the window's scale, a third of the budget: three drawn fill it.
    std::vector<TextureRef> drawn{TwoTone(2048), TwoTone(2048), TwoTone(2048)};
    const TextureRef wished = TwoTone(2048), due = TwoTone(2048), alsoDue = TwoTone(2048);
    // Up to a second of frames, as a fade lasts; what is due is decoded by then.
    const auto play = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            DrawPicture(cache, drawn);
            if (cache.Update()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    play();
    TextureCache::Prefetch(wished);
    TextureCache::Prefetch(due, true);
    play();
    EXPECT_NE(cache.VersionOf(*due), 0u) << "decoded before it is drawn, though ordinary wishes wait for room";
    EXPECT_EQ(cache.VersionOf(*wished), 0u);

    // Beyond the room allowed for a fade from one room to another, what is drawn and what is due stay.
    TextureCache::Prefetch(alsoDue, true);
    play();
    EXPECT_EQ(cache.VersionOf(*alsoDue), 0u);
    EXPECT_NE(cache.VersionOf(*due), 0u);
    for (const TextureRef& texture : drawn) EXPECT_NE(cache.VersionOf(*texture), 0u);

    // What is no longer drawn makes room.
    const TextureRef left = drawn.front();
    drawn.erase(drawn.begin());
    play();
    TextureCache::Prefetch(alsoDue, true);
    play();
    EXPECT_NE(cache.VersionOf(*alsoDue), 0u);
    EXPECT_EQ(cache.VersionOf(*left), 0u);
}

TEST_F(RendererTest, PicturesThatComeAndGoByTurnsStayInUseWhenWhatIsDrawnFillsTheBudget) {
    TextureCache cache;
    // Each is 4 MiB at the window's scale, a third of the budget: the room's two and one light fill it, as behind a
    // close-up whose room has two lights that flicker by turns, a few pictures apart.
    std::vector<TextureRef> room{TwoTone(2048), TwoTone(2048)};
    const TextureRef lights[] = {TwoTone(2048), TwoTone(2048)};
    const auto draw = [&](const TextureRef& light, int pictures = 3) {
        std::vector<TextureRef> drawn = room;
        drawn.push_back(light);
        for (int picture = 0; picture < pictures; ++picture) {
            DrawPicture(cache, drawn);
            cache.Update();
        }
    };
    draw(lights[0]);
    draw(lights[1]);
    const std::uint64_t versions[] = {cache.VersionOf(*lights[0]), cache.VersionOf(*lights[1])};
    for (int flicker = 0; flicker < 4; ++flicker) draw(lights[flicker % 2]);
    EXPECT_EQ(cache.VersionOf(*lights[0]), versions[0]) << "decoded again at every flicker";
    EXPECT_EQ(cache.VersionOf(*lights[1]), versions[1]);

    // Left undrawn for more pictures, one goes back within the budget.
    for (int flicker = 0; flicker < 3; ++flicker) draw(lights[0]);
    EXPECT_EQ(cache.VersionOf(*lights[1]), 0u);
    // On a still screen, what a picture before drew goes once it has been left undrawn for a while.
    draw(lights[1]);
    ASSERT_NE(cache.VersionOf(*lights[0]), 0u);
    Time::Advance(Time::kFramesPerSecond / 2);
    cache.Update();
    EXPECT_EQ(cache.VersionOf(*lights[0]), 0u) << "kept beyond the budget for good";
    EXPECT_NE(cache.VersionOf(*lights[1]), 0u);
    // However many pictures come by turns, what is kept while in use goes beyond the budget by half of it at most.
    const std::vector<TextureRef> burst{TwoTone(2048), TwoTone(2048), TwoTone(2048), TwoTone(2048)};
    for (const TextureRef& texture : burst) draw(texture, 1);
    EXPECT_EQ(std::ranges::count_if(burst, [&](const TextureRef& texture) { return cache.VersionOf(*texture) != 0; }),
              2);

    // Found with no copy under the close-up's veil and zoomed, in real time, a picture comes at the window's size when
    // its full size does not fit beside what is in use, and at its full size when it does.
    Time::Advance(Time::kFramesPerSecond / 2);
    host.isRealTime = true;
    const auto sizeFound = [&] {
        const TextureRef found = TwoTone(1400);
        cache.BeginFrame(1);
        for (const TextureRef& texture : room) cache.Request(texture, 1);
        cache.Request(found, 2, true);
        const Int2 size = cache.Get(*found).Size();
        cache.Update();
        return size;
    };
    EXPECT_EQ(sizeFound(), Int2(700));
    room.pop_back();
    EXPECT_EQ(sizeFound(), Int2(1400)) << "beside one picture of the room in use";
}

TEST_F(RendererTest, ARoomAboutToBeShownTakesThePlaceOfTheOneItFollowsAtOnce) {
    TextureCache cache;
    // Four of 4 MiB each: more than the budget, all in use while they are drawn.
    const std::vector<TextureRef> left{TwoTone(2048), TwoTone(2048), TwoTone(2048), TwoTone(2048)};
    // Outside real time, a picture waits for all it draws.
    DrawPicture(cache, left);
    cache.Update();
    ASSERT_FALSE(cache.IsDecoding());
    // The next picture no longer draws that room, and the one coming in is wished for: it is decoded at once, in room
    // that the room before gives up, though that was drawn a picture ago.
    const TextureRef due = TwoTone(2048);
    TextureCache::Prefetch(due, true);
    cache.BeginFrame(1);
    cache.Update();
    EXPECT_TRUE(cache.IsDecoding());
    EXPECT_LT(std::ranges::count_if(left, [&](const TextureRef& texture) { return cache.VersionOf(*texture) != 0; }),
              4);
}

TEST_F(RendererTest, APictureEnlargedForAMomentGoesBackToTheWindowsSize) {
    TextureCache cache;
    const TextureRef texture = TwoTone(64);
    // Frames drawn at that zoom until the copy is of that width, decoding being done on other threads.
    const auto framesUntil = [&](float zoom, int width, int ticksAPicture = 0) {
        for (int frame = 1; frame <= 1000; ++frame) {
            if (ticksAPicture > 0) Time::Advance(ticksAPicture);
            cache.BeginFrame(1);
            cache.Request(texture, zoom);
            const int shown = cache.Get(*texture).Size().x;
            cache.Update();
            if (shown == width) return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    };
    EXPECT_GT(framesUntil(1, 32), 0);
    EXPECT_GT(framesUntil(2, 64), 0);
    // A zoom that passes, as a room's when the player moves on, is not kept for good, but a dip does not shrink it.
    EXPECT_GT(framesUntil(1, 32), 60);
    // Nor, in a room drawn five times a second, for the many seconds that sixty of its pictures take.
    EXPECT_GT(framesUntil(2, 64), 0);
    EXPECT_LT(framesUntil(1, 32, Time::kFramesPerSecond / 5), 20);
}

TEST_F(RendererTest, APictureShownAtTheWindowsSizeIsEnlargedOnlyOnceItStaysEnlarged) {
    host.isRealTime = true;
    TextureCache cache;
    const TextureRef texture = TwoTone(64);
    // A frame of the game, drawn or not; gives the width drawn.
    const auto frame = [&](std::optional<float> zoom) {
        Time::Advance(1);
        int shown = 0;
        if (zoom) {
            cache.BeginFrame(1);
            cache.Request(texture, *zoom);
            shown = cache.Get(*texture).Size().x;
        }
        cache.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return shown;
    };
    for (int i = 0; i < 100 && frame(1) != 32; ++i) {
    }
    ASSERT_EQ(frame(1), 32);

    // A room that zooms away as the player leaves it, and is gone once the fade is black.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(frame(1.5f), 32);
    cache.BeginFrame(1);
    for (int i = 0; i < 100; ++i) frame({});
    EXPECT_FALSE(cache.IsDecoding());
    EXPECT_EQ(frame(1), 32);

    // A room behind a close-up, which zooms and then stands still: nothing more is drawn, but once the zoom has held
    // the copy comes as large as the zoom shows it, not at its full size, and asks for a picture.
    for (int i = 0; i < 42; ++i) EXPECT_EQ(frame(1.5f), 32);
    const auto improve = [&] {
        bool hasImproved = false;
        for (int i = 0; i < 1000 && !hasImproved; ++i) {
            frame({});
            hasImproved = cache.HasImproved();
        }
        return hasImproved;
    };
    EXPECT_TRUE(improve());
    EXPECT_EQ(frame(1.5f), 48);
    // Zoomed further, it comes at its full size.
    for (int i = 0; i < 1000 && frame(2.f) != 64; ++i) {
    }
    EXPECT_EQ(frame(2.f), 64);
}

TEST_F(RendererTest, APictureEnlargedUnderADenseVeilKeepsItsCopyAtTheWindowsSize) {
    host.isRealTime = true;
    struct Case {
        const char* what;
        std::optional<float> veilAlpha;
        std::vector<Rect> veils{kStageRect};
        bool isAlsoAbove = false;
        bool isEnlarged;
    };
    const Rect top{kStageRect.min, {kStageRect.max.x, kStageRect.min.y + 50}};
    const Rect bottom{{kStageRect.min.x, kStageRect.max.y - 50}, kStageRect.max};
    const Case cases[] = {
        {"a room zoomed toward a close-up with no veil", std::nullopt, {kStageRect}, false, true},
        {"under a light veil", .5f, {kStageRect}, false, true},
        {"under a veil over part of the stage", .8f, {Rect::Around({0, 0}, {600, 600})}, false, true},
        {"between two dense bands that join into one command", 1.f, {top, bottom}, false, true},
        {"under the close-up's veil, and shown above it too", .8f, {kStageRect}, true, true},
        {"under the close-up's veil", .8f, {kStageRect}, false, false},
    };
    for (const Case& tried : cases) {
        // Drawn first at its natural size; its copy is then at the window's size.
        const TextureRef room = TwoTone(64);
        const auto drawRoom = [&](float zoom, bool isVeiled) {
            const Rect shown = Rect::Around({0, 0}, Vec2(32 * zoom));
            list.Clear();
            list.AddQuad({room}, {}, shown);
            if (isVeiled && tried.veilAlpha) {
                for (const Rect& veil : tried.veils) Fill(veil, kBlack.WithAlpha(*tried.veilAlpha));
                if (tried.isAlsoAbove) list.AddQuad({room}, {.origin = {100, 100}}, shown);
            }
            Time::Advance(1);
            Draw();
        };
        drawRoom(1, false);
        for (int i = 0; i < 1000 && renderer.IsDecoding(); ++i) {
            renderer.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(renderer.IsDecoding()) << tried.what;

        // Zoomed and held well beyond the while after which a room behind a close-up is decoded as large as shown.
        bool hasImproved = false;
        for (int frame = 0; frame < 120; ++frame) {
            drawRoom(1.5f, true);
            renderer.Update();
            hasImproved |= renderer.IsStale(0) || renderer.IsDecoding();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(hasImproved, tried.isEnlarged) << tried.what;
    }
}

TEST_F(RendererTest, APictureDecodedForARoomAboutToBeShownGoesOverTheBudgetOnlyForAMoment) {
    TextureCache cache;
    // Each is 4 MiB at the window's scale, a third of the budget: three drawn fill it.
    const std::vector<TextureRef> drawn{TwoTone(2048), TwoTone(2048), TwoTone(2048)};
    const TextureRef due = TwoTone(2048);
    for (int frame = 0; frame < 200 && cache.VersionOf(*drawn.back()) == 0; ++frame) {
        DrawPicture(cache, drawn);
        cache.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    TextureCache::Prefetch(due, true);
    for (int frame = 0; frame < 200 && (cache.VersionOf(*due) == 0 || cache.IsDecoding()); ++frame) {
        cache.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(cache.VersionOf(*due), 0u) << "decoded beside what is drawn, beyond the budget";

    // A still room draws no more pictures: what was due is let go once it has counted as drawn for its while.
    Time::Advance(Time::kFramesPerSecond);
    cache.Update();
    EXPECT_NE(cache.VersionOf(*due), 0u);
    Time::Advance(Time::kFramesPerSecond);
    cache.Update();
    EXPECT_EQ(cache.VersionOf(*due), 0u);
    for (const TextureRef& texture : drawn) EXPECT_NE(cache.VersionOf(*texture), 0u);
}

/// Holds up every reading of a picture's bytes until it opens.
class Gate {
public:
    void Open() {
        const std::lock_guard lock(m_Mutex);
        m_IsOpen = true;
        m_Opened.notify_all();
    }
    void Wait() {
        std::unique_lock lock(m_Mutex);
        m_Opened.wait(lock, [this] { return m_IsOpen; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Opened;
    bool m_IsOpen = false;
};

std::string LosslessWebP(Int2 size, Pixel fill) {
    return LosslessWebP(std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y, fill), size);
}

TEST_F(RendererTest, InRealTimeTheWindowKeepsItsLastPictureForAFrameRatherThanWaitForANewOnesDecoding) {
    host.isRealTime = true;
    renderer.SetWindowKept(true);
    // Read as from an archive, through the gate.
    const auto gated = [](const std::shared_ptr<Gate>& gate, const std::string& bytes) {
        return Texture::FromWebP(bytes, 2, [gate, bytes] {
            gate->Wait();
            return std::optional(bytes);
        });
    };
    // Green, with a blue draft.
    const std::string drafted = LosslessWebP({64, 64}, {0, 255, 0, 255}) + LosslessWebP({16, 16}, {0, 0, 255, 255});
    // Long after a frame would have drawn, if it did not wait.
    const auto openLater = [](const std::shared_ptr<Gate>& gate) {
        return std::jthread([gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            gate->Open();
        });
    };
    const auto settle = [&] {
        for (int i = 0; i < 1000; ++i) {
            renderer.Update();
            if (!renderer.IsDecoding() && !renderer.IsStale(0)) return;
            if (renderer.IsStale(0)) Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const auto addPicture = [&](const TextureRef& texture, float x) {
        list.AddQuad({texture}, {}, Rect::Around({x, 0}, {64, 64}));
    };
    Fill(Rect::Around({0, 0}, {1000, 1000}), kRed);

    // The first picture has nothing before it to keep, and waits.
    const auto first = std::make_shared<Gate>();
    addPicture(gated(first, drafted), -200);
    std::jthread opener = openLater(first);
    Draw();
    EXPECT_THAT(At(-200, 0), testing::Not(Looks(kRed)));
    settle();
    EXPECT_THAT(At(-200, 0), Looks(kGreen));

    // A picture that comes later, as a window's as it opens, leaves the window as it was for a frame.
    const auto later = std::make_shared<Gate>();
    addPicture(gated(later, drafted), 0);
    const Bitmap before = picture;
    Draw();
    EXPECT_TRUE(picture.pixels == before.pixels);
    EXPECT_TRUE(renderer.DrawnAgain().empty());
    ASSERT_TRUE(renderer.ChangedWindowAreas());
    EXPECT_TRUE(renderer.ChangedWindowAreas()->empty());
    EXPECT_TRUE(renderer.IsStale(0)) << "the next frame draws";
    // For a frame only: the next waits for what it still has nothing of.
    later->Open();
    Draw();
    EXPECT_THAT(At(0, 0), testing::Not(Looks(kRed)));
    EXPECT_FALSE(renderer.DrawnAgain().empty());
    settle();
    EXPECT_THAT(At(0, 0), Looks(kGreen));
    // A small picture has no draft and comes first on the decoders: it is waited for, not held.
    const auto small = std::make_shared<Gate>();
    addPicture(gated(small, LosslessWebP({64, 64}, {0, 255, 0, 255})), -400);
    opener = openLater(small);
    Draw();
    EXPECT_THAT(At(-400, 0), Looks(kGreen));
    host.isRealTime = false;
    Renderer whole(Renderer::Redraw::Whole);
    ExpectAsIfWhole(whole, "settled, as drawn outside real time");

    // Outside real time a picture is drawn in the frame that first shows it, whole.
    const auto unreal = std::make_shared<Gate>();
    addPicture(gated(unreal, drafted), 200);
    opener = openLater(unreal);
    Draw();
    EXPECT_THAT(At(200, 0), Looks(kGreen));
}

TEST_F(RendererTest, MasksNestWithEachOtherAndWithClips) {
    const Vertex triangle[] = {{{-200, -200}}, {{200, -200}}, {{-200, 200}}};
    list.BeginMask();
    list.AddMesh({}, {}, triangle, std::array{0, 1, 2});
    list.EndMask();
    Fill(kStageRect, kRed);
    list.BeginMask();
    Fill({{-500, -50}, {500, 50}}, kWhite);
    list.EndMask();
    Fill(kStageRect, kGreen);
    list.PopMask();
    list.PushClip({{-500, -500}, {500, -150}});
    Fill(kStageRect, kBlue);
    list.PopClip();
    list.PopMask();
    Fill(Rect::Around({400, 0}, {20, 20}), kWhite);

    for (bool throughFilter : {false, true}) {
        filters.wobble = {throughFilter, 0.001f};
        Draw();
        EXPECT_THAT(At(-100, -100), Looks(kRed));
        EXPECT_THAT(At(-100, 0), Looks(kGreen));
        EXPECT_THAT(At(100, 0), Looks(kBlack));
        EXPECT_THAT(At(-100, -180), Looks(kBlue));
        EXPECT_THAT(At(-300, -180), Looks(kBlack));
        EXPECT_THAT(At(400, 0), Looks(kWhite));
    }
}

TEST_F(RendererTest, TheSpotlightIsPlacedInItsNodesSpace) {
    const MaterialRef spotlight = Material::Create(Shader::Spotlight);
    spotlight->SetVector("_Center", {100, 50, 0, 0});
    spotlight->SetFloat("_Silder", 60);
    list.AddQuad({.material = spotlight}, {.origin = {30, 0}}, kStageRect, kRed);
    Draw();
    EXPECT_THAT(At(180, 50), Looks(kBlack));
    EXPECT_THAT(At(55, 50), Looks(kRed));
    EXPECT_THAT(At(130, -50), Looks(kRed));
}

TEST_F(RendererTest, DissolvingGoesFromWholeToNothing) {
    const MaterialRef dissolve = Material::Create(Shader::Dissolve);
    Fill(kStageRect, kRed, dissolve);
    const auto shownAt = [&](float factor) {
        dissolve->SetFloat("_Factor", factor);
        Draw();
        return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 0; }) / (568.f * 320);
    };
    EXPECT_EQ(shownAt(0), 1);
    EXPECT_NEAR(shownAt(.5f), .5f, .2f);
    EXPECT_EQ(shownAt(1), 0);
}

TEST_F(RendererTest, ChangesDrawnOverWhatStandsBeneathThemLookAsIfAllWereDrawnAgain) {
    // A backdrop, layers that show through each other, flakes that fall across them, a mask, a lamp that glows, and on
    // top a board that hides one of the layers.
    struct Room {
        Color middle{0, .6f, .2f, .5f}, hidden = kRed, masked = kGreen;
        Vec2 board{-250, -150}, lamp{100, 0};
        float glow = .5f, fall = 0, drift = 0;
    };
    // Each layer has a picture of its own, so that each is a command of its own; the board is plain, and hides.
    std::vector<TextureRef> pictures;
    for (int i = 0; i < 12; ++i) pictures.push_back(Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kWhite))));
    const auto layer = [&](int i, const Rect& rect, Color color) { list.AddQuad({pictures[i]}, {}, rect, color); };
    const auto build = [&](const Room& room) {
        list.Clear();
        Fill(kStageRect, kGrey);
        for (int i = 0; i < 6; ++i) layer(i, Rect::Around({-300.f + 100 * i, 0}, {300, 400}), {.1f * i, .2f, .8f, .4f});
        layer(6, Rect::Around({0, 100}, {200, 120}), room.middle);
        layer(7, Rect::Around({-250, -150}, {120, 120}), room.hidden);
        // A reed that stands across a long ripple, the two drifting together.
        layer(10, Rect::Around({room.drift, -250}, {600, 40}), kGreen.WithAlpha(.6f));
        layer(11, Rect::Around({room.drift - 200, -100}, {40, 300}), kRed.WithAlpha(.6f));
        for (int i = 0; i < 12; ++i)
            layer(9, Rect::Around({-500.f + 90 * i, 250.f - 40 * (i % 5) + room.fall}, {8, 8}), kWhite);
        const Vertex triangle[] = {{{200, -300}}, {{500, -300}}, {{200, 0}}};
        list.BeginMask();
        list.AddMesh({}, {}, triangle, std::array{0, 1, 2});
        list.EndMask();
        Fill(Rect::Around({350, -150}, {300, 300}), room.masked);
        list.PopMask();
        layer(8, Rect::Around(room.lamp, {300, 300}), {1, .9f, .6f, room.glow});
        Fill(Rect::Around(room.board, {200, 200}), kBlue);
    };
    Renderer whole(Renderer::Redraw::Whole);
    Room room;
    const auto expectAsIfWhole = [&](std::string_view what) {
        build(room);
        ExpectAsIfWhole(whole, what);
    };
    const auto glow = [&](int pictures) {
        for (int i = 0; i < pictures; ++i) {
            room.glow = room.glow > .5f ? .4f : .8f;
            expectAsIfWhole("the lamp glows");
        }
    };
    // In a picture of the stage, and straight in the window, where the stage is letterboxed; the other renderer
    // leaves the window as it found it, as long as the two agree.
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "in the window" : "in a stage picture");
        renderer.SetWindowKept(isKept);
        room = {};
        expectAsIfWhole("the first picture");
        glow(4);
        // Hidden, it is not drawn, but what lies beneath the lamp has changed all the same.
        room.hidden = kGreen;
        expectAsIfWhole("a layer changes where the board hides it");
        glow(3);
        room.board = {-250, 150};
        expectAsIfWhole("the board moves away from it");
        glow(3);
        room.middle = kWhite.WithAlpha(.3f);
        expectAsIfWhole("a layer beneath the lamp changes");
        glow(3);
        room.masked = kRed;
        expectAsIfWhole("what a mask shows changes");
        glow(3);
        for (int i = 0; i < 3; ++i) {
            room.lamp.x -= 40;
            expectAsIfWhole("the lamp moves");
        }
        // Around each of them, not across the rectangle that holds them both, and no pixel twice.
        for (int i = 0; i < 3; ++i) {
            room.drift += 5;
            expectAsIfWhole("a reed and a ripple drift");
            const std::vector<Rect>& parts = renderer.DrawnAgain();
            float area = 0;
            for (std::size_t a = 0; a < parts.size(); ++a) {
                area += parts[a].Size().x * parts[a].Size().y;
                for (std::size_t b = a + 1; b < parts.size(); ++b) EXPECT_FALSE(parts[a].Overlaps(parts[b]));
            }
            EXPECT_LT(area, 620 * 60 + 60 * 280);
        }
        // Only around each flake, not across the whole drift.
        for (int i = 0; i < 3; ++i) {
            room.fall -= 6;
            expectAsIfWhole("the flakes fall");
            float area = 0;
            for (const Rect& part : renderer.DrawnAgain()) area += part.Size().x * part.Size().y;
            EXPECT_LT(area, kStageSize.x * kStageSize.y / 50);
        }
    }
}

TEST_F(RendererTest, APictureThatIsMostlyClearIsDrawnAgainOnlyWhereItIsPainted) {
    // Two thin strokes, one of them half clear, far apart in a clear picture, as ripples on water are.
    constexpr Int2 kSize{400, 200};
    std::vector<Pixel> topDown(kSize.x * kSize.y, Pixel{0, 0, 0, 0});
    for (int x = 20; x < 180; ++x) {
        for (int y = 30; y < 34; ++y) topDown[y * kSize.x + x] = {255, 255, 255, 255};
        for (int y = 160; y < 163; ++y) topDown[y * kSize.x + x + 200] = {0, 128, 0, 128};
    }
    const TextureRef ripples = Encoded(topDown, kSize);
    Renderer whole(Renderer::Redraw::Whole);
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "in the window" : "in a stage picture");
        renderer.SetWindowKept(isKept);
        for (int step = 0; step < 4; ++step) {
            list.Clear();
            Fill(kStageRect, kGrey);
            list.AddQuad({ripples}, {}, Rect::Around({3.f * step, -1.5f * step}, Vec2(kSize) / 2.f),
                         kWhite.WithAlpha(1 - .1f * step));
            ExpectAsIfWhole(whole, "the ripples drift");
            if (step == 0) continue;
            float area = 0;
            for (const Rect& part : renderer.DrawnAgain()) area += part.Size().x * part.Size().y;
            EXPECT_LT(area, kSize.x * kSize.y / 4 / 4);
        }
    }
}

TEST_F(RendererTest, AFormThatComesOrGoesIsDrawnAgainOnlyWhereItStands) {
    // One form fading into another beneath a stage-wide veil and a board, while a mark above them all moves: the new
    // form's command comes into the list and the old one's leaves it, which moves every command above them up or down
    // the list.
    const Rect oldForm = Rect::Around({-300, 0}, {80, 80}), newForm = Rect::Around({-300, 20}, {60, 100});
    Renderer whole(Renderer::Redraw::Whole);
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "in the window" : "in a stage picture");
        renderer.SetWindowKept(isKept);
        renderer.ForgetDrawn();
        // Each of its own picture, so that the list keeps them apart.
        std::vector<TextureRef> pictures;
        for (int i = 0; i < 7; ++i) pictures.push_back(Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kWhite))));
        const auto build = [&](float oldAlpha, float newAlpha, float markX) {
            list.Clear();
            list.AddQuad({pictures[0]}, {}, kStageRect, kGrey);
            if (oldAlpha > 0) list.AddQuad({pictures[1]}, {}, oldForm, kRed.WithAlpha(oldAlpha));
            if (newAlpha > 0) list.AddQuad({pictures[2]}, {}, newForm, kGreen.WithAlpha(newAlpha));
            list.AddQuad({pictures[3]}, {}, Rect::Around({200, 0}, {40, 40}), kBlue);
            list.AddQuad({pictures[4]}, {}, kStageRect, kBlack.WithAlpha(.4f));
            list.AddQuad({pictures[5]}, {}, Rect::Around({300, 100}, {200, 200}), kWhite);
            list.AddQuad({pictures[6]}, {}, Rect::Around({markX, -200}, {20, 20}), kRed);
        };
        const std::pair<float, float> steps[] = {{1, 0}, {1, .3f}, {.5f, .6f}, {0, 1}, {.4f, 1}};
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            build(steps[step].first, steps[step].second, 10.f * step);
            ExpectAsIfWhole(whole, "the forms fade into each other");
            if (step == 0) continue;
            float area = 0;
            for (const Rect& part : renderer.DrawnAgain()) area += part.Size().x * part.Size().y;
            // Both forms and the mark's two places, with a margin; never the veil across the stage.
            const Rect both = oldForm.Including(newForm.min).Including(newForm.max);
            EXPECT_LT(area, 2 * (both.Size().x * both.Size().y + 30 * 20)) << "step " << step;
        }
    }
}

TEST_F(RendererTest, ARoomUnderAnOpaqueCoverShowsWhenTheCoverGoes) {
    // A cut scene over a room: an opaque picture across the stage, its own colour changing once and then its rain
    // falling, so that what stands beneath the changes, the room, is kept in a picture of its own. When it fades and
    // goes, the room must be there.
    struct Scene {
        std::optional<Color> cover = kBlue;
        float fall = 0;
    };
    std::vector<TextureRef> pictures;
    for (int i = 0; i < 4; ++i) pictures.push_back(Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kWhite))));
    const auto build = [&](const Scene& scene) {
        list.Clear();
        list.AddQuad({pictures[0]}, {}, kStageRect, kGrey);
        list.AddQuad({pictures[1]}, {}, Rect::Around({-200, 0}, {300, 300}), kRed);
        list.AddQuad({pictures[2]}, {}, Rect::Around({200, 0}, {300, 300}), kGreen.WithAlpha(.5f));
        if (scene.cover) Fill(kStageRect, *scene.cover);
        for (int i = 0; i < 8; ++i)
            list.AddQuad({pictures[3]}, {}, Rect::Around({-400.f + 110 * i, 200 + scene.fall}, {6, 30}), kWhite);
    };
    Renderer whole(Renderer::Redraw::Whole);
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "in the window" : "in a stage picture");
        renderer.SetWindowKept(isKept);
        Scene scene;
        const auto expectAsIfWhole = [&](std::string_view what) {
            build(scene);
            ExpectAsIfWhole(whole, what);
        };
        expectAsIfWhole("the cut scene begins");
        scene.cover = Color{0, 0, .5f};
        expectAsIfWhole("the cut scene darkens");
        for (int i = 0; i < 3; ++i) {
            scene.fall -= 20;
            expectAsIfWhole("the rain falls");
        }
        scene.cover = kBlack.WithAlpha(.5f);
        expectAsIfWhole("the cover fades");
        scene.cover.reset();
        expectAsIfWhole("the cover has gone");
        EXPECT_THAT(At(-200, 0), Looks(kRed));
    }
}

TEST_F(RendererTest, WhatStandsBeneathAFanIsKeptAgainOnceAFlashFarBelowItHasEnded) {
    // A room: a wall, a window that flashes now and then, five things over it, and a fan turning above them all. While
    // the flash lasts, the picture of what stands beneath the changes holds the wall alone; once it has ended, it holds
    // everything beneath the fan again, and the fan's pictures cost what they did before the flash.
    std::vector<TextureRef> pictures;
    for (int i = 0; i < 8; ++i) pictures.push_back(Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kWhite))));
    const auto build = [&](int step, float flash) {
        list.Clear();
        Fill(kStageRect, kGrey);
        list.AddQuad({pictures[7]}, {}, Rect::Around({-300, 0}, {220, 320}), kBlue);
        list.AddQuad({pictures[0]}, {}, Rect::Around({-300, 0}, {200, 300}), kWhite.WithAlpha(flash));
        for (int i = 0; i < 5; ++i)
            list.AddQuad({pictures[1 + i]}, {}, Rect::Around({-60.f + 30 * i, 150}, {520, 160}),
                         Color{.2f * i, .5f, 1 - .2f * i, .6f});
        list.AddQuad({pictures[6]}, {}, Rect::Around({step % 2 ? 20.f : -20.f, 160}, {400, 100}), kRed);
    };
    Renderer whole(Renderer::Redraw::Whole);
    const auto drawsOf = [&](int step, float flash) {
        const std::uint64_t before = renderer.Tallied().draws;
        build(step, flash);
        ExpectAsIfWhole(whole, flash > 0 ? "the window flashes" : "the fan turns");
        return renderer.Tallied().draws - before;
    };
    int step = 0;
    for (; step < 6; ++step) drawsOf(step, 0);
    const std::uint64_t steady = drawsOf(step++, 0);
    for (int flash = 1; flash <= 4; ++flash) drawsOf(step++, .2f * flash);
    std::vector<std::uint64_t> after;
    for (int i = 0; i < 8; ++i) after.push_back(drawsOf(step++, 0));
    EXPECT_GT(after.front(), steady) << "at first, what lies over the window is drawn again with the fan";
    EXPECT_EQ(after.back(), steady);
}

TEST_F(RendererTest, TargetsMovingApartUnderAVeilLookAsIfAllWereDrawnAgain) {
    // A stall: a wall, targets that drift each on its own across it, one of them under an opaque board, a veil across
    // the whole stage above them all, a button, and last a masked counter. The targets change in several parts, which
    // are drawn one command at a time across all of them, up to the mask, and then one part at a time.
    std::vector<TextureRef> pictures;
    for (int i = 0; i < 8; ++i) pictures.push_back(Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kWhite))));
    const auto build = [&](float drift) {
        list.Clear();
        Fill(kStageRect, kGrey);
        list.AddQuad({pictures[0]}, {}, Rect::Around({0, 0}, {900, 500}), kBlue.WithAlpha(.5f));
        const Vec2 places[] = {{-350, 150}, {-50, -120}, {250, 60}, {-250, -180}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 way = i % 2 ? Vec2{-1, 1} : Vec2{1, -1};
            list.AddQuad({pictures[1 + i]}, {}, Rect::Around(places[i] + way * drift, {60, 90}),
                         Color{.2f * i, 1 - .2f * i, .5f, .8f});
        }
        Fill(Rect::Around({-250, -180}, {120, 120}), kGreen);
        list.AddQuad({pictures[5]}, {}, kStageRect, kRed.WithAlpha(.2f));
        list.AddQuad({pictures[6]}, {}, Rect::Around({-330, 170}, {40, 40}), kWhite.WithAlpha(.7f));
        const Vertex triangle[] = {{{300, 200}}, {{450, 200}}, {{300, 300}}};
        list.BeginMask();
        list.AddMesh({}, {}, triangle, std::array{0, 1, 2});
        list.EndMask();
        list.AddQuad({pictures[7]}, {}, Rect::Around({250 + drift, 240}, {200, 100}), kRed);
        list.PopMask();
    };
    Renderer whole(Renderer::Redraw::Whole);
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "in the window" : "in a stage picture");
        renderer.SetWindowKept(isKept);
        for (int step = 0; step < 6; ++step) {
            build(7.f * step);
            ExpectAsIfWhole(whole, "the targets drift");
            if (step > 0) {
                EXPECT_GE(renderer.DrawnAgain().size(), 4u);
            }
        }
    }
}

TEST_F(RendererTest, PartsDrawnAgainCloseTogetherAreShownAsOneAndThoseFarApartEachOnItsOwn) {
    // Two small things move in step over a still wall: a window that keeps its picture is shown only what changed,
    // in as few copies as waste little. Each has a picture of its own, so that the list keeps them apart.
    const TextureRef pictures[] = {Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kRed))),
                                   Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kBlue)))};
    const auto build = [&](float drift, float apart) {
        list.Clear();
        Fill(kStageRect, kGrey);
        list.AddQuad({pictures[0]}, {}, Rect::Around(Vec2{-apart / 2 + drift, -apart / 4}, {40, 40}), kWhite);
        list.AddQuad({pictures[1]}, {}, Rect::Around(Vec2{apart / 2 + drift, apart / 4}, {40, 40}), kWhite);
    };
    Renderer whole(Renderer::Redraw::Whole);
    renderer.SetWindowKept(true);
    for (const auto& [apart, shown] : {std::pair{140.f, 1u}, std::pair{1000.f, 2u}}) {
        SCOPED_TRACE(apart);
        renderer.ForgetDrawn();
        for (int step = 0; step < 3; ++step) {
            build(10.f * step, apart);
            ExpectAsIfWhole(whole, "two things move");
        }
        EXPECT_EQ(renderer.DrawnAgain().size(), 2u);
        ASSERT_TRUE(renderer.ChangedWindowAreas());
        const std::vector<Viewport>& areas = *renderer.ChangedWindowAreas();
        EXPECT_EQ(areas.size(), shown);
        // Each part drawn again is shown.
        for (const Rect& part : renderer.DrawnAgain()) {
            const Vec2 middle = (part.min + part.max) / 2.f / kStageSize + .5f;
            const Viewport stage = Viewport::Letterboxed(kWindow);
            const Vec2 pixel = middle * Vec2(stage.size) + Vec2(stage.origin);
            EXPECT_TRUE(std::ranges::any_of(areas, [&](const Viewport& area) {
                return pixel.x > area.origin.x && pixel.y > area.origin.y && pixel.x < area.origin.x + area.size.x &&
                       pixel.y < area.origin.y + area.size.y;
            }));
        }
    }
}

TEST_F(RendererTest, WhatAnOpaqueBoardHidesIsLeftOutAndTheRestLooksAsIfAllWereDrawnAgain) {
    // A close-up over its room: a lamp that glows and targets that drift in the room, small opaque things over the
    // lamp, a veil, the close-up's board (a picture opaque but for a clear rim), a target that moves over the board, a
    // frame whose middle is clear, and a tint across the whole stage. One target drifts wholly under the board and
    // one across its edge.
    const auto picture = [](Int2 size, int rim, Pixel inside, Pixel outside) {
        std::vector<Pixel> topDown(size.x * size.y, outside);
        for (int y = rim; y < size.y - rim; ++y)
            std::fill_n(topDown.begin() + y * size.x + rim, size.x - 2 * rim, inside);
        return Encoded(topDown, size);
    };
    const TextureRef board = picture({200, 120}, 6, {230, 220, 200, 255}, {0, 0, 0, 0});
    const TextureRef frame = picture({220, 170}, 12, {0, 0, 0, 0}, {120, 60, 20, 255});
    const Rect boardRect = Rect::Around({100, 0}, {400, 240}), boardInside = Rect::Around({100, 0}, {350, 190});
    std::vector<TextureRef> plain;
    for (int i = 0; i < 6; ++i) plain.push_back(Texture::FromPixels(Bitmap({2, 2}, Pixel::From(kWhite))));
    struct Room {
        float glow = .5f, under = 0, across = 0, over = 0;
    } room;
    const auto build = [&] {
        list.Clear();
        Fill(kStageRect, kGrey);
        list.AddQuad({plain[0]}, {}, Rect::Around({-80, 20}, {520, 380}), Color{1, .9f, .6f, room.glow});
        for (int i = 0; i < 4; ++i) Fill(Rect::Around({-250.f + 90 * i, 120}, {60, 60}), kRed);
        list.AddQuad({plain[1]}, {}, Rect::Around({100 + room.under, -20}, {60, 60}), kGreen.WithAlpha(.7f));
        list.AddQuad({plain[2]}, {}, Rect::Around({-100 + room.across, -60}, {60, 80}), kBlue.WithAlpha(.8f));
        list.AddQuad({plain[3]}, {}, kStageRect, kBlack.WithAlpha(.4f));
        list.AddQuad({board}, {}, boardRect);
        list.AddQuad({plain[4]}, {}, Rect::Around({150 + room.over, 40}, {50, 70}), kRed.WithAlpha(.9f));
        list.AddQuad({frame}, {}, Rect::Around({100, 0}, {440, 340}));
        list.AddQuad({plain[5]}, {}, kStageRect, kWhite.WithAlpha(.1f));
    };
    const auto partsOverBoard = [&] {
        return std::ranges::count_if(renderer.DrawnAgain(),
                                     [&](const Rect& part) { return part.Overlaps(boardInside); });
    };
    Renderer whole(Renderer::Redraw::Whole);
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "in the window" : "in a stage picture");
        renderer.SetWindowKept(isKept);
        room = {};
        build();
        ExpectAsIfWhole(whole, "the first picture");
        for (int i = 0; i < 3; ++i) {
            room.glow = i % 2 ? .5f : .8f;
            build();
            ExpectAsIfWhole(whole, "the lamp glows, partly under the board");
            EXPECT_EQ(partsOverBoard(), 0);
            room.under += 8;
            build();
            ExpectAsIfWhole(whole, "a target drifts under the board");
            EXPECT_TRUE(renderer.DrawnAgain().empty());
            room.across += 30;
            build();
            ExpectAsIfWhole(whole, "a target drifts across the board's edge");
            EXPECT_EQ(partsOverBoard(), 0);
            room.over += 10;
            build();
            ExpectAsIfWhole(whole, "a target moves over the board");
        }
    }
}

TEST_F(RendererTest, EveryEffectChangesThePictureAndOnlyMovingOnesAskForMoreFrames) {
    const TextureRef texture = TwoTone(64);
    const auto check = [&](const char* name, const ScreenFilters& chosen, MaterialRef material, bool moves) {
        SCOPED_TRACE(name);
        std::vector<Pixel> plain;
        for (bool withEffect : {false, true}) {
            plain = picture.pixels;
            list.Clear();
            Fill(kStageRect, kGrey);
            const Rect rect = Rect::Around({200, 0}, {400, 600});
            list.AddQuad({texture, withEffect ? material : nullptr, Blend::Normal, rect}, {}, rect);
            filters = withEffect ? chosen : ScreenFilters{};
            Draw(1);
        }
        EXPECT_TRUE(picture.pixels != plain);
        EXPECT_NEAR(At(-100, 0).g, kGrey.g, .25f);
        EXPECT_EQ(renderer.IsStale(2), moves);
    };
    const auto material = [](Shader shader, std::string_view parameter, float value) {
        const MaterialRef made = Material::Create(shader);
        made->SetFloat(parameter, value);
        return made;
    };
    check("wobble", {.wobble = {true}}, nullptr, true);
    check("grain", {.grain = {true, 32}}, nullptr, true);
    check("artefact", {.artefact = {true}}, nullptr, true);
    check("vignette", {.vignette = {true}}, nullptr, false);
    check("glow", {.glow = {true}}, nullptr, false);
    check("chromatic", {.chromatic = {true}}, nullptr, false);
    check("shine", {}, material(Shader::Shine, "_Factor", .5f), false);
    check("shimmer", {}, material(Shader::HeatShimmer, "_DistortionPower", .05f), false);
    check("snow", {}, Material::Create(Shader::Snow), true);
    check("clip box", {}, Material::Create(Shader::ClipBox), false);
}

}  // namespace
}  // namespace Engine
