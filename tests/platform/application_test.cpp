#include "platform/desktop/application.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include "engine/assets/sprite.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/time/delay.h"
#include "engine/time/dispatcher.h"
#include "engine/time/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Desktop {
namespace {

using namespace Engine;

/// The address sanitizer's allocator stands in for the C library's heap, whose keeping these tests measure.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsTheLibrarysHeap = false;
#else
constexpr bool kIsTheLibrarysHeap = true;
#endif

double ResidentMiB() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The heaps that the C library has made so far, as it reports them.
int HeapCount() {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* report = open_memstream(&text, &length);
    malloc_info(0, report);
    std::fclose(report);
    int count = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")); ++at) ++count;
    std::free(text);
    return count;
}

TEST(HeapTest, EightThreadsAliveAtOnceShareTwoHeaps) {
    if (!kIsTheLibrarysHeap) GTEST_SKIP() << "the sanitizer's allocator keeps its own heaps";
    // In a fresh process, as the game's own start is: heaps once made stay for good.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto allocateInEightThreads = [] {
        SetUpHeap();
        std::barrier together(8);
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([&together] {
                std::free(std::malloc(1000));
                together.arrive_and_wait();  // all alive at once, so that none takes over another's heap
            });
        }
        threads.clear();
        std::exit(HeapCount());
    };
    EXPECT_EXIT(allocateInEightThreads(), testing::ExitedWithCode(2), "");
}

class ApplicationTest : public testing::Test {
protected:
    static Application Open() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return Application("Test");
    }

    /// Runs the loop as the game does until it waits on a still screen; false if it never does. A busy machine also
    /// gives several frames at once, but only after a wait on a still screen is it still.
    bool Settle() {
        for (int step = 0; step < 300; ++step) {
            const int frames = application.Wait();
            application.StepAfterWait(frames);
            if (application.WasStill()) return true;
        }
        return false;
    }

    /// A press at the stage's centre from another thread, as the window would send it while the loop waits.
    static std::jthread PressLater(std::chrono::milliseconds after) {
        return std::jthread([after] {
            std::this_thread::sleep_for(after);
            SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 568, .y = 320}};
            SDL_PushEvent(&press);
        });
    }

    /// A press left down would keep the next test's loop at the full pace.
    ~ApplicationTest() override {
        SDL_Event release{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 568, .y = 320}};
        SDL_PushEvent(&release);
        application.Step();
    }

    /// Holes of 64 KiB between blocks that stay, 32 MiB in all: nothing the heap gives back of itself, as its top
    /// does not grow. Gives the blocks that stay.
    static std::vector<void*> MakeHoles() {
        std::vector<void*> holes, kept;
        for (int i = 0; i < 512; ++i) {
            holes.push_back(std::malloc(64 << 10));
            std::memset(holes.back(), 1, 64 << 10);
            kept.push_back(std::malloc(16 << 10));  // too large for the lists of small blocks freed earlier
        }
        for (void* hole : holes) std::free(hole);
        return kept;
    }

    static Routine Flip(Text* text) {
        for (bool isOpen = false;; isOpen = !isOpen) {
            text->SetText(isOpen ? "Open" : "Closed");
            co_await Wait::Seconds(0.5f, Clock::Real);
        }
    }

    Application application = Open();
    int frames = 0;
};

TEST_F(ApplicationTest, AFrameInWhichNothingChangedIsNotDrawn) {
    Text* text = Node::Create("Sign")->Add<Text>();
    text->SetText("Closed");
    EXPECT_TRUE(application.Step());
    EXPECT_FALSE(application.Step());

    text->SetText("Open");
    EXPECT_TRUE(application.Step());
    text->SetText("Open");
    EXPECT_FALSE(application.Step());

    Global<ScreenFilters>().vignette.enabled = true;
    EXPECT_TRUE(application.Step());
    EXPECT_FALSE(application.Step());
}

TEST_F(ApplicationTest, WhatTheHeapFreedGoesBackOnceTheScreenIsStillAfterAPicture) {
    if (!kIsTheLibrarysHeap) GTEST_SKIP() << "the sanitizer's allocator gives back what it frees in its own time";
    Text* text = Node::Create("Sign")->Add<Text>();
    text->SetText("Closed");
    ASSERT_TRUE(Settle()) << "the first picture, whose shaders take much of the heap";
    const std::vector<void*> kept = MakeHoles();
    const double before = ResidentMiB();

    text->SetText("Open");
    // The heap is given back a second at most after the last time.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
         std::chrono::steady_clock::now() < end;)
        application.StepAfterWait(application.Wait());
    EXPECT_LT(ResidentMiB(), before - 24) << "of the 32 MiB freed";
    for (void* block : kept) std::free(block);
}

TEST_F(ApplicationTest, WhatDecodingFreedGoesBackWithinASecondThoughPicturesKeepComing) {
    if (!kIsTheLibrarysHeap) GTEST_SKIP() << "the sanitizer's allocator gives back what it frees in its own time";
    Text* text = Node::Create("Sign")->Add<Text>();
    text->SetText("Closed");
    Image* image = Node::Create("Picture")->Add<Image>();
    ASSERT_TRUE(Settle()) << "the first picture, whose shaders take much of the heap";
    const std::vector<void*> kept = MakeHoles();
    const double before = ResidentMiB();

    // The sign changes in every frame, so that the screen is never still, and a new picture comes five times a
    // second, each decoded and taken in a few frames later.
    const Pixel pixels[16 * 16] = {};
    std::uint8_t* bytes = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(&pixels[0].r, 16, 16, 16 * sizeof(Pixel), &bytes);
    const std::string picture(bytes, bytes + length);
    WebPFree(bytes);
    for (int step = 0; step < 2 * Time::kFramesPerSecond; ++step) {
        text->SetText(fmt::format("{}", step));
        if (step % (Time::kFramesPerSecond / 5) == 0) image->SetSprite(MakeSprite("", Texture::FromWebP(picture)));
        application.StepAfterWait(application.Wait());
    }
    EXPECT_LT(ResidentMiB(), before - 24) << "of the 32 MiB freed";
    for (void* block : kept) std::free(block);
}

TEST_F(ApplicationTest, APressLandsWhereItAppearsAfterAResize) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 2272, 2000);  // twice the stage, between bars 360 high
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 460}};
    SDL_PushEvent(&press);
    application.Step();
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_LT(Distance(Input::PointerCanvasPosition(), {-468, 270}), 1);
}

TEST_F(ApplicationTest, ASignThatChangesTwiceASecondLetsTheLoopWaitBetweenItsPictures) {
    Text* text = Node::Create("Sign")->Add<Text>();
    StartRoutine(nullptr, Flip(text));
    EXPECT_TRUE(Settle()) << "once nothing is being decoded, a picture does not hold the loop at the full pace";
}

TEST_F(ApplicationTest, AStillScreenWaitsYetADelayedCallFiresOnTime) {
    ASSERT_TRUE(Settle()) << "the loop never waited";
    AddSystem(Phase::Update, [this] { ++frames; });
    // Due 0.3 s on, within one of the loop's longest waits: a loop that slept through it would call it a second on.
    const double due = Time::Now(Clock::Real) + 0.3;
    const int begun = frames;
    auto firedAt = std::make_shared<double>(0);
    Delay(nullptr, 0.3f, [firedAt] { *firedAt = Time::Now(Clock::Real); });
    while (*firedAt == 0) application.StepAfterWait(application.Wait());
    EXPECT_GE(*firedAt, due - 1. / 60);
    EXPECT_LE(*firedAt - due, 0.1) << "a few frames late at most, even on a busy machine";
    EXPECT_LT(frames - begun, 12) << "18 at the full pace";
}

TEST_F(ApplicationTest, APressDuringAWaitIsTakenInByTheNextFrame) {
    ASSERT_TRUE(Settle());
    const std::jthread press = PressLater(std::chrono::milliseconds(50));
    const int waited = application.Wait();
    application.StepAfterWait(waited);
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_LT(waited, 15) << "the press ended the wait, a second long";
}

TEST_F(ApplicationTest, WorkPostedToTheMainThreadDuringAWaitRunsInTheNextFrame) {
    ASSERT_TRUE(Settle());
    const Dispatcher main = Dispatcher::Main();
    auto ran = std::make_shared<std::atomic<bool>>(false);
    const std::jthread worker([main, ran] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        main.Post([ran] { *ran = true; });
    });
    const int waited = application.Wait();
    application.StepAfterWait(waited);
    EXPECT_TRUE(*ran);
    EXPECT_LT(waited, 15) << "the post ended the wait, a second long";
}

TEST_F(ApplicationTest, WhatAPressStartsAfterAWaitBeginsAtTheFullPace) {
    Node* thing = Node::Create("Thing");
    AddSystem(Phase::Update, [thing] {
        if (Input::WasPressed()) Tweens::MoveX(thing, 60, 1).SetEase(Ease::Linear);
    });
    ASSERT_TRUE(Settle());
    const std::jthread press = PressLater(std::chrono::milliseconds(100));
    const int waited = application.Wait();
    ASSERT_GT(waited, 1);
    application.StepAfterWait(waited);
    EXPECT_NEAR(thing->AnchoredPosition().x, 1, 1e-3) << "one frame of its motion, not the wait's";
    EXPECT_EQ(Runtime::Current().SecondsUntilDue(), 0) << "it goes on at 60 frames a second";
}

}  // namespace
}  // namespace Desktop
