// Measures the real game in a real window (docs/performance.md). It jumps from place to place by calling the game's
// managers, on saves of its own.

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "core/assets/asset_bundle_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/scene_walk.h"
#include "game/data/config_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/game_manager.h"
#include "game/flow/launch.h"
#include "game/flow/mission_manager.h"
#include "game/flow/mission_manager_ex.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/home/window_start.h"
#include "game/windows/hud/window_common.h"
#include "platform/desktop/application.h"
#include "platform/desktop/phone/phone.h"

// What C++ code holds, counted apart from the heap as a whole: the game's objects and those of the libraries it builds
// them with, but not what the software rasterizer takes straight from the heap, whose fill moves from one picture to
// the next. Each block is counted at the size that the heap gave it, at both ends.
namespace {

std::atomic<std::int64_t> g_HeldByNew{0};

void* Held(void* block) {
    if (!block) throw std::bad_alloc();
    g_HeldByNew.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void Release(void* block) noexcept {
    if (!block) return;
    g_HeldByNew.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return Held(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    const auto alignment = static_cast<std::size_t>(align);
    return Held(
        std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}

namespace {

using namespace Hollowmere;
using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSecond = Time::kFramesPerSecond;

template <class Work>
double MillisecondsOf(Work work) {
    const SteadyClock::time_point start = SteadyClock::now();
    work();
    return Milliseconds(SteadyClock::now() - start).count();
}

double Percentile99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * 99 / 100];
}

double ResidentMiB() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double HeldByNewMiB() {
    return static_cast<double>(g_HeldByNew.load(std::memory_order_relaxed)) / (1 << 20);
}

double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

/// Names apart by commas; none for no text.
std::vector<std::string> NamesIn(const char* text) {
    std::vector<std::string> names;
    if (text) {
        for (const std::string& name : Split(text, ',')) {
            if (!Trim(name).empty()) names.emplace_back(Trim(name));
        }
    }
    return names;
}

/// The worst value seen, and where.
struct Worst {
    Worst() = default;
    Worst(double seen, std::string place = {}) : value(seen), where(std::move(place)), isSeen(true) {}

    void Note(double seen, std::string_view place) {
        if (!isSeen || seen > value) *this = {seen, std::string(place)};
    }

    double value = 0;
    std::string where;
    /// A figure of nothing, as a growth of none, is seen as well.
    bool isSeen = false;
};

void Print(std::string_view figure, const Worst& worst, double limit, std::string_view unit) {
    fmt::print("{:<52}{:>8.2f} {:<4}of {:<6}{:<7}{}\n", figure, worst.value, unit, limit,
               !worst.isSeen          ? "UNSEEN"
               : worst.value <= limit ? "ok"
                                      : "MISSED",
               worst.where);
}

class Bench {
public:
    /// Starts the game as its own program does.
    Bench() {
        Desktop::RequireArchives();
        Desktop::InstallPhone();
        Launch();
    }

    void DrawFirstFrame() { m_App.Step(); }

    /// The title as the game starts, tapped in the first picture that shows it, past the logo; gives how long it took
    /// the game to begin.
    double TapTitleAtLaunch() {
        const SteadyClock::time_point started = SteadyClock::now();
        for (bool hasDrawn = false; !(hasDrawn && Window_Start::FindWindow());) {
            if (SteadyClock::now() - started > std::chrono::seconds(30)) return 1e9;
            const int before = m_DrawnFrames;
            Play(1);
            hasDrawn = m_DrawnFrames > before;
        }
        return TapTitle();
    }

    void NoteFirstTap(double milliseconds, std::string_view where) { m_FirstTap.Note(milliseconds, where); }

    void Run() {
        while (GameManager::Instance().GetStage() != GameManager::Stage::Running) Play(1);
        Play(6 * kSecond);
        m_Title.Note(ProcessorShare(3 * kSecond), "title");
        if (IsChosen("title")) Linger("title");
        DataMgr::SaveDoGame(GameDataManager::NoviceGuide);
        DataMgr::SaveDoGame(GameDataManager::NoviceGuide2);
        UIRoot::Instance().CloseEffect();
        Play(5 * kSecond);

        // A chapter still to come may already be packed, in part: it cannot be entered, and is not toured.
        int last = 0;
        for (int chapter = 0; std::filesystem::exists(Assets::PathOf(ChapterTemplateArchive(chapter))) &&
                              !MissionManager::IsStillToCome(chapter);
             last = chapter++)
            Tour(chapter);
        // Places named alone are measured alone, for comparing two builds on them.
        std::optional<Growth> growth;
        OpenWindows();
        if (m_Chosen.empty()) {
            growth = MeasureGrowth(last);
            MeasureFirstTap();
        } else if (IsChosen("growth")) {
            growth = MeasureGrowth(last);
        }

        Print("first tap on the title, answered from its 1st frame", m_FirstTap, 1000, "ms");
        Print("processor use on the title left alone", m_Title, 10, "%");
        Print("processor use in a room in which something moves", m_Moving, 15, "%");
        Print("processor use on a still room or close-up", m_Idle, 1, "%");
        Print("resident memory, in the heaviest room", m_Resident, 160, "MiB");
        Print("logic and draw list, 99th percentile", m_Logic, 1, "ms");
        Print("whole frame while a room animates, 99th percentile", m_Frame, 16.7, "ms");
        Print("longest frame when a room, close-up or window opens", m_Opening, 50, "ms");
        Print("loading a chapter", m_Loading, 300, "ms");
        Print("memory growth over 100 entries and exits", growth ? Worst{growth->held} : Worst{}, 1, "MiB");
        if (growth)
            fmt::print("{:<52}{:>8.2f} MiB\n", "  the same of the whole heap, the rasterizer's too", growth->heap);
    }

private:
    /// Frames at the real pace; gives the time that each took.
    std::vector<double> Play(int frames, const Action& eachFrame = {}) {
        std::vector<double> times;
        // As the game's own loop runs them, which waits while nothing is due.
        for (int passed = 0; !eachFrame && passed < frames;) {
            const int due = m_App.Wait();
            passed += due;
            times.push_back(MillisecondsOf([&] { m_DrawnFrames += m_App.StepAfterWait(due); }));
        }
        for (SteadyClock::time_point due = SteadyClock::now(); eachFrame && std::ssize(times) < frames;) {
            std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / kSecond));
            Engine::Run(eachFrame);
            times.push_back(MillisecondsOf([this] { m_DrawnFrames += m_App.Step(); }));
        }
        return times;
    }

    /// A fresh title, as after a chapter, tapped in its first frame.
    void MeasureFirstTap() {
        WindowManager::Instance().CloseWindow(WindowName::Window_Start);
        m_App.Step();
        GameManager::Instance().BackToStart();
        while (!m_App.Step()) {
        }
        m_FirstTap.Note(TapTitle(), "title after a chapter");
    }

    /// Taps the title just drawn; gives how long until the game began, its entrance finished.
    double TapTitle() {
        const SteadyClock::time_point shown = SteadyClock::now();
        Click({0, -150});
        const Node* title = Window_Start::FindWindow()->GetNode()->Find("Title");
        const auto hasBegun = [title] {
            return !title->Find("EntranceTap")->IsActive() && !title->Find("Prompt")->IsActive();
        };
        for (int frame = 0; frame < 10 * kSecond && !hasBegun(); ++frame) Play(1);
        return hasBegun() ? Milliseconds(SteadyClock::now() - shown).count() : 1e9;
    }

    /// Presses and lets go at a point of the stage, through the window's own events.
    void Click(Vec2 point) {
        const Vec2 pixel = (point / kStageSize + .5f) * kStageSize;  // the window is as large as the stage
        SDL_Event event{};
        event.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                        .button = SDL_BUTTON_LEFT,
                        .state = SDL_PRESSED,
                        .clicks = 1,
                        .x = static_cast<int>(pixel.x),
                        .y = static_cast<int>(kStageSize.y - pixel.y)};
        SDL_PushEvent(&event);
        Play(1);
        event.button.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        SDL_PushEvent(&event);
        Play(1);
    }

    void MeasureOpening(std::string_view name, const Action& open) {
        const double opening = MillisecondsOf(open);
        std::vector<double> times = Play(kSecond * 2 / 3);
        times.front() += opening;
        const auto longest = std::ranges::max_element(times);
        m_Opening.Note(*longest, name);
        if (m_IsTellingEach) {
            fmt::print(stderr,
                       "{:<28} opens in a frame of {:.1f} ms, frame {} of its opening ({:.1f} ms to open it, {:.1f} ms "
                       "its first frame with that)\n",
                       name, *longest, longest - times.begin(), opening, times.front());
        }
    }

    void Enter(int chapter) {
        GameDataManager::SetLastMission(chapter);
        GameManager::Instance().EnterMission(static_cast<MissionName>(chapter));
    }

    /// Lets cut scenes and dialogues pass, as fast as they will.
    void Hurry() {
        for (int frames = 0; frames < 40 * kSecond; frames += 30) {
            if (Window_Chat* chat = Window_Chat::FindWindow()) chat->ChatClose();
            for (int i = 0; i < 30; ++i) Runtime::Current().Tick();
        }
        Window_Common::RestartHintTimer();
        Play(kSecond / 4);
    }

    void Tour(int chapter) {
        const double loading = MillisecondsOf([&] {
            Enter(chapter);
            m_App.Step();
        });
        m_Loading.Note(loading, fmt::format("chapter {}", chapter));
        if (m_IsTellingEach) fmt::print(stderr, "chapter {} loads in {:.1f} ms\n", chapter, loading);
        Hurry();
        for (const auto& [name, room] : MissionManagerEx::Instance().m_PanelDic) {
            if (!IsChosen(name)) continue;
            MeasureOpening(name, [&room = room] { PanelMgr::Instance().OpenPanel(room); });
            Hurry();
            if (MeasureRoom(name) && IsChosen("alone") && !m_HasLeftARoomAlone) LeaveAlone(name);
        }
        // Each close-up over its own room, as a player sees it: what moves in the room shows around it.
        std::map<const PopBase*, PanelBase*> rooms;
        for (const auto& [name, pop] : MissionManagerEx::Instance().m_PopsDic) rooms[pop] = RoomOf(*pop);
        for (const auto& [name, pop] : MissionManagerEx::Instance().m_PopsDic) {
            if (!IsChosen(name)) continue;
            if (PanelBase* room = rooms[pop]; room && room != PanelMgr::Instance().GetCurrentPanel()) {
                PanelMgr::Instance().OpenPanel(room);
                Hurry();
            }
            pop->m_OpenType = OpenType::OpenTypeNone;
            MeasureOpening(name, [&pop = pop] { pop->Btn_Open(); });
            Hurry();
            MeasureProcessorUse(name);
            MeasureResident(name);
            PopMgr::Instance().CloseAllPop();
            BagPopMgr::Instance().CloseAllPop();
            Hurry();
        }
        // The close-ups that the bag and the dossier open, over the room the tour ends in: an item's own, and each
        // clue's.
        std::vector<std::string> opened;
        for (const Config_BagInfo& row : GameDataManager::ConfigBagData().bagItem) {
            const std::optional<ItemInfo> item = GameDataManager::GetItemInfo(row.Name);
            // The table holds every chapter's items; a close-up is a template of this chapter's.
            const bool isHere = nullptr != AssetBundleManager::Instance().LoadAsset<SceneData>(
                                               MissionManager::LoadNowChapterAsset(), row.Name);
            if (item && item->m_ItemType == ItemType::BagPop && isHere) opened.push_back(row.Name);
        }
        for (const ClueInfo* clue : ClueManager::Instance().GetClueForMission(chapter))
            if (!clue->CloseUp.empty()) opened.push_back(clue->CloseUp);
        for (const std::string& name : opened) {
            if (!IsChosen(name)) continue;
            MeasureOpening(name, [&name] { PopMgr::Instance().OpenBagPop(name); });
            Hurry();
            MeasureProcessorUse(name);
            MeasureResident(name);
            PopMgr::Instance().CloseAllPop();
            Hurry();
        }
    }

    /// Whether a room or close-up is measured: all of them, unless HOLLOWMERE_BENCH_ONLY names some.
    bool IsChosen(std::string_view name) const {
        return m_Chosen.empty() ||
               std::ranges::any_of(m_Chosen, [&](const std::string& chosen) { return chosen == name; });
    }

    /// The room that a close-up belongs to, as the chapter is built: before it is first opened, it lies within it.
    static PanelBase* RoomOf(const PopBase& pop) {
        for (Node* node = pop.GetNode()->Parent(); node; node = node->Parent()) {
            if (PanelBase* room = node->Get<PanelBase>()) return room;
        }
        return nullptr;
    }

    /// Tells whether the room stood still.
    bool MeasureRoom(std::string_view name) {
        const bool isStill = MeasureProcessorUse(name);
        const double frame = Percentile99(Play(3 * kSecond, Invalidate));
        m_Frame.Note(frame, name);
        const double resident = ResidentMiB();
        m_Resident.Note(resident, name);
        DrawList list;
        std::vector<double> times(10 * kSecond);
        for (double& time : times) {
            time = MillisecondsOf([&] {
                Runtime::Current().Tick();
                DrawScene(list);
            });
        }
        m_Logic.Note(Percentile99(times), name);
        if (m_IsTellingEach)
            fmt::print(stderr, "{:<28} frame {:.2f} ms, logic {:.2f} ms (99th percentiles), {:.1f} MiB resident\n",
                       name, frame, Percentile99(times), resident);
        return isStill;
    }

    /// A close-up holds its own pictures beside its room's.
    void MeasureResident(std::string_view name) {
        const double resident = ResidentMiB();
        m_Resident.Note(resident, name);
        if (m_IsTellingEach) fmt::print(stderr, "{:<28} {:.1f} MiB resident\n", name, resident);
    }

    void OpenWindows() {
        using enum WindowName;
        for (const WindowName name :
             {Window_Setting, Window_AlreadyBuyTip, Window_Lucky, Window_CW, Window_Chat, Window_Negotiate,
              Window_Achievement, Window_Calendar, Window_CharacterAttributes, Window_GiftKey, Window_Schedule}) {
            if (!IsChosen(EnumName(name))) continue;
            MeasureOpening(EnumName(name), [name] { WindowManager::Instance().OpenWindow(name); });
            WindowManager::Instance().Discard(name);
        }
    }

    /// Many rooms have something that never stops moving, which is a figure of its own. Tells whether the place stood
    /// still.
    bool MeasureProcessorUse(std::string_view name) {
        Play(kSecond / 2);
        const int drawn = m_DrawnFrames;
        const PaintTally tallied = m_App.Tallied();
        const double share = ProcessorShare(2 * kSecond);
        const bool isStill = m_DrawnFrames == drawn;
        (isStill ? m_Idle : m_Moving).Note(share, name);
        if (m_IsTellingEach) {
            const int pictures = m_DrawnFrames - drawn;
            const auto each = [&](std::uint64_t after, std::uint64_t before) {
                return pictures == 0 ? 0. : static_cast<double>(after - before) / pictures;
            };
            const Int2 window = m_App.PixelSize();
            fmt::print(
                stderr,
                "{:<28} {:7.2f} % {:4} pictures a second, {:4.0f} draws and {:5.1f} stages of pixels a picture\n", name,
                share, pictures / 2, each(m_App.Tallied().draws, tallied.draws),
                each(m_App.Tallied().pixels, tallied.pixels) / std::max(1, window.x * window.y));
        }
        Linger(name);
        return isStill;
    }

    /// The first still room, left alone for longer than the hint button waits before it wiggles.
    void LeaveAlone(std::string_view name) {
        m_HasLeftARoomAlone = true;
        Window_Common::RestartHintTimer();
        const double share = ProcessorShare(70 * kSecond);
        const std::string where = fmt::format("{}, 70 s with the hint's wiggle", name);
        m_Idle.Note(share, where);
        if (m_IsTellingEach) fmt::print(stderr, "{:<28} {:7.2f} %\n", where, share);
    }

    /// Stays at a place that has been measured, if asked to, for a profiler.
    void Linger(std::string_view name) {
        if (m_LingerSeconds > 0) {
            fmt::print(stderr, "lingering at {} for {} s\n", name, m_LingerSeconds);
            // What starts to move only some seconds in, such as a hint, shows in the figures of each stretch.
            for (int second = 0; second < m_LingerSeconds; second += 5) {
                const int before = m_DrawnFrames;
                const double lingering = ProcessorShare(std::min(5, m_LingerSeconds - second) * kSecond);
                fmt::print(stderr, "  {:>3} s {:7.2f} % {:4} pictures\n", second, lingering, m_DrawnFrames - before);
            }
        }
    }

    /// Percent of a core, over that many frames at the real pace.
    double ProcessorShare(int frames) {
        const double before = ProcessorMilliseconds();
        const double passed = MillisecondsOf([&] { Play(frames); });
        return 100 * (ProcessorMilliseconds() - before) / passed;
    }

    /// What is held more after 100 entries and exits than after the first ten, which fill the caches: of what C++ code
    /// holds, and of the whole heap. The software rasterizer keeps records of the pictures it drew last, which move
    /// the whole heap by a few MiB from one reading to the next, and the device's copies of pictures fill their
    /// budget as the drawing goes; the first figure leaves both out.
    struct Growth {
        double held = 0;
        double heap = 0;
    };
    Growth MeasureGrowth(int chapter) {
        const auto visit = [&](int times) {
            for (; times > 0; --times) {
                Enter(chapter);
                m_App.Step(10);
                GameManager::Instance().BackToStart();
                m_App.Step(10);
            }
            Hurry();
            Play(2 * kSecond);
            return Growth{HeldByNewMiB(), HeapMiB()};
        };
        const Growth before = visit(10);
        const Growth after = visit(100);
        return {after.held - before.held, after.heap - before.heap};
    }

    Desktop::Application m_App{"Hollowmere benchmark"};
    int m_DrawnFrames = 0;
    const bool m_IsTellingEach = std::getenv("HOLLOWMERE_BENCH_EACH") != nullptr;
    const std::vector<std::string> m_Chosen = NamesIn(std::getenv("HOLLOWMERE_BENCH_ONLY"));
    /// Seconds to stay at each place once it is measured, for a profiler to look at it.
    const int m_LingerSeconds =
        std::getenv("HOLLOWMERE_BENCH_LINGER") ? std::atoi(std::getenv("HOLLOWMERE_BENCH_LINGER")) : 0;
    bool m_HasLeftARoomAlone = false;
    Worst m_Resident, m_Idle, m_Moving, m_Title, m_FirstTap, m_Logic, m_Frame, m_Opening, m_Loading;
};

/// From starting a fresh process to its first frame on the screen; the middle one of five tries.
double MeasureStart() {
    std::vector<double> times(5);
    for (double& time : times) {
        time = MillisecondsOf([] {
            if (fork() == 0) _exit(execl("/proc/self/exe", "bench", "--first-frame", nullptr));
            wait(nullptr);
        });
    }
    std::ranges::sort(times);
    return times[2];
}

/// The first tap on the title of a fresh process, past its logo; the middle one of three tries.
double MeasureFirstTapAtLaunch() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        // Saves of its own, as a new player's: the tap begins a game, which the tour must not go on from.
        std::string saves = std::filesystem::temp_directory_path() / "hollowmere-tap-XXXXXX";
        double time = 1e9;
        if (mkdtemp(saves.data())) {
            FILE* child = popen(fmt::format("XDG_DATA_HOME='{}' '{}' --first-tap", saves, program).c_str(), "r");
            if (child && std::fscanf(child, "%lf", &time) != 1) time = 1e9;
            if (child) pclose(child);
            std::filesystem::remove_all(saves);
        }
        times.push_back(time);
    }
    std::ranges::sort(times);
    return times[1];
}

}  // namespace

int main(int argc, char** argv) {
    SetConsoleLogLevel(LogLevel::Error);
    if (argc > 1) {
        Bench bench;
        if (std::string_view(argv[1]) == "--first-tap") {
            fmt::print("{}\n", bench.TapTitleAtLaunch());
            std::fflush(stdout);
        } else {
            bench.DrawFirstFrame();
        }
        _exit(0);
    }
    std::string saves = std::filesystem::temp_directory_path() / "hollowmere-bench-XXXXXX";
    if (!mkdtemp(saves.data())) return 1;
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
    Print("start to the first drawn frame", {MeasureStart()}, 300, "ms");
    const double tapAtLaunch = MeasureFirstTapAtLaunch();
    Bench bench;
    bench.NoteFirstTap(tapAtLaunch, "title at launch");
    bench.Run();
    std::filesystem::remove_all(saves);
}
