#pragma once

#include <optional>
#include <random>
#include <set>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/puzzle_rules.h"
#include "tests/playthrough/chart.h"
#include "tests/playthrough/progress.h"

namespace Playthrough {

using Testing::Failure;
using Testing::Target;
using namespace std::chrono_literals;

/// A fault of the game or its content, which no second try may hide.
struct Fault : Failure {
    using Failure::Failure;
};

struct Options {
    std::optional<int> chapter;
    std::uint64_t seed = 1;
    int language = 2;
    bool restarts = false;
    bool wanders = false;
    bool isVerbose = false;
    /// Measures each text of each view against what lies behind it.
    bool contrast = false;
    std::string shots, saves;
    std::optional<int> steps;
};

/// Plays the shipped game with a player's hands. It may look at anything, and changes nothing by any other means.
class Bot : public Testing::GameHarness {
public:
    using Solver = void (*)(Bot& bot);
    using LockSolver = void (*)(Bot& bot, Engine::Component& lock);

    explicit Bot(const Options& options);
    static bool AddSolver(const std::string& name, Solver solver);
    static bool AddLockSolver(const std::string& lockClass, LockSolver solver);

    /// Throws `Failure`, saying where it stuck.
    void Play();

    /// Runs one of a chart's actions.
    void Do(const std::string& action);
    /// Waits until the target can be tapped, taps it, and settles.
    void Touch(const Target& target);
    /// Sees to whatever the game puts before the player, until it waits for a move.
    void Settle();
    /// Brings the target into reach, or fails with what is in the way.
    void Approach(const Target& target);
    /// A number below `count`. The bot's chance is its own and leaves the game's deals alone.
    int Roll(int count) { return static_cast<int>(m_Chance() % static_cast<unsigned>(count)); }

private:
    /// Thrown from within a frame when the player closes the game.
    struct Quit {};
    /// Thrown from within a step when the tutorial or a dialogue has taken the player elsewhere.
    struct Overtaken {};

    // bot.cpp: choosing and taking steps.
    void OnFrame() override;
    void PrepareSaves();
    void PlayOn();
    /// With restarts: quits within the next few seconds, once for each step.
    void PlanQuit(const std::string& step);
    void TakeStep(const ChartStep& step);
    void Perform(const Move& move);
    std::vector<const ChartStep*> OpenSteps(int chapter) const;
    bool IsFinished(int chapter) const;
    void WalkTo(const std::string& room);
    const Way* FirstWay(const std::string& from, const std::string& to) const;
    void Tidy();
    void Turn(bool upsideDown);
    void CheckLog();
    void CheckFinds(int chapter) const;
    int Chapter() const { return m_Progress.Setting("LastMission"); }
    const Chart& ChartOf(int chapter) const;

    // bot_hands.cpp: the actions, and what the bot does unasked.
    void Select(const std::string& item);
    void ScrollToward(const Target& target);
    bool React();
    bool ReadDialogue();
    void ChooseAnswer(const std::string& window);
    /// The answer that the chart gives for what the player has found, when there is one.
    std::optional<int> ArguedAnswer(const std::string& paragraphId, const std::vector<int>& open) const;
    /// Where the chart's answer stands among the paragraph's answers. Throws when it is not there.
    static int PlaceOf(const std::string& paragraphId, const Argument& argument);
    bool FollowGuide();
    bool BringBackHud();
    /// The top close-up is a lock still to be solved, shown and waiting for its player.
    bool IsLockInPlay() const;

    // bot_clinic.cpp: the way into a chapter and out of it, and the days between.
    bool ReactAtClinic();
    void PlanDay();
    /// Answers the telephone, and taps the first of the buttons that is in reach, until it is over.
    void UseClinic(const std::function<bool()>& isOver, const std::vector<const char*>& buttons);
    void EnterChapter(int chapter);
    void LeaveChapter();
    void PassDay();
    /// Lives the days until the case arrives, and finds that it cannot be entered yet.
    void SeeCaseToCome(int chapter);
    // bot_ending.cpp: the story's end, after the last case's talk.
    /// Notes which ending is playing, and shoots it every few seconds.
    void WatchEnding();
    /// Waits for the credits to roll to their end, and leaves them.
    void SeeCredits();
    /// Fails unless the ending that played is the one that the talk's score chose, with the credits after the good
    /// one only, and the game is back at its start.
    void CheckTheStoryEnd() const;

    // bot_wander.cpp
    void Wander();
    std::optional<Engine::Vec2> PointInChapter();

    // bot_shots.cpp
    void Look();
    /// The window or close-up on top, leaving out windows named `above`; else the room, when `roomToo`.
    std::string View(std::string_view above = {}, bool roomToo = true) const;
    /// With `measures`, the contrast of its texts is measured too, when the run measures it. The shot waits `settle`
    /// for what opened to come to rest, by default long enough for a window and half that for a solved lock.
    void Shoot(const std::string& name, bool measures = true, std::optional<Testing::Seconds> settle = {});
    /// Fails the run when any text was found too faint to read.
    void CheckContrast() const;
    static constexpr double kLeastContrast = 4.5;

    Options m_Options;
    std::mt19937_64 m_Chance;
    Progress m_Progress{*this, m_Options.seed};
    mutable std::map<int, Chart> m_Charts;
    std::string m_Doing = "starting";
    int m_StepsTaken = 0;
    std::optional<int> m_FramesUntilQuit;
    bool m_HasRestartedTutorial = false;
    std::set<std::string> m_RestartedSteps;
    bool m_HasMeddled = false;  ///< wandering may have moved a lock's pieces since the chapter was entered
    std::set<std::string> m_RetriedSteps;
    std::optional<std::string> m_Retrying;  ///< the step to take again, in the chapter entered anew
    std::optional<int> m_NextAnswer;
    bool m_IsNegotiating = false;
    std::optional<int> m_NegotiationScore;  ///< as saved at the end of a negotiation within the step
    std::optional<int> m_EndingSeen;        ///< the index of the last case's ending that played
    bool m_HasSeenCredits = false;
    std::set<std::string> m_Seen;
    std::set<std::string> m_FaintTexts;
};

/// The moves that solve a board, by the rules' own search.
template <class Board>
std::vector<typename Board::Move> MovesFor(const Board& board) {
    auto moves = Hollowmere::Rules::Solve(board);
    if (!moves) throw Failure("the board as it stands cannot be solved");
    return *std::move(moves);
}

/// Drags a sliding lock's blocks, one move of the rules' own search at a time, until its target is free. Rows count
/// downward, and the screen's y is up.
template <class Lock>
void SlideBlocks(Bot& bot, const Lock& lock) {
    for (const Hollowmere::Rules::SlidingPuzzle::Move& move : MovesFor(lock.Puzzle())) {
        const Engine::Int2 way = Hollowmere::Rules::kDirections[move.direction];
        const Engine::Vec2 offset = Engine::Vec2(static_cast<float>(way.x), static_cast<float>(-way.y)) *
                                    (lock.m_GridSize * static_cast<float>(move.cells));
        bot.DragBy(Target(lock.m_Triggers[move.block]), offset, 12);
        bot.Wait(0.4s);
    }
}

/// Taps the lock's triggers by their numbers, in turn, until it opens: a board with more than one way out may open
/// before the last tap, and an open lock may put its triggers away.
inline void TapTriggers(Bot& bot, const Hollowmere::LockBase& lock, const std::vector<int>& triggers) {
    for (const int trigger : triggers) {
        if (!lock.IsPlayable()) return;
        bot.Touch(lock.m_Triggers[trigger]);
    }
}

}  // namespace Playthrough

/// Defines how "solve Path" plays the lock of that class at Path, from what its board shows. Its body has the `bot`
/// and the `lock`.
#define LOCK_SOLVER(Class)                                                                                             \
    static void SolveLock##Class(::Playthrough::Bot& bot, Class& lock);                                                \
    [[maybe_unused]] static const bool kAddedLock##Class = ::Playthrough::Bot::AddLockSolver(                          \
        #Class,                                                                                                        \
        [](::Playthrough::Bot& bot, ::Engine::Component& lock) { SolveLock##Class(bot, static_cast<Class&>(lock)); }); \
    static void SolveLock##Class([[maybe_unused]] ::Playthrough::Bot& bot, [[maybe_unused]] Class& lock)

/// Defines how "solve CloseUp" plays the lock of that class in the close-up of that name, from what its board shows.
/// Its body has the `bot` and the `lock`. Keyed by the close-up, which is the chapter's own, it cannot meet another
/// chapter's lock of the same class, whose board may need another way of play.
#define CLOSE_UP_SOLVER(CloseUp, Class)                                                                    \
    static void SolveCloseUp##CloseUp(::Playthrough::Bot& bot, Class& lock);                               \
    [[maybe_unused]] static const bool kAddedCloseUp##CloseUp = ::Playthrough::Bot::AddSolver(             \
        #CloseUp, [](::Playthrough::Bot& bot) { SolveCloseUp##CloseUp(bot, *bot.Get<Class>(#CloseUp)); }); \
    static void SolveCloseUp##CloseUp([[maybe_unused]] ::Playthrough::Bot& bot, [[maybe_unused]] Class& lock)

/// Defines the solver that a chart runs with "solve Name". Its body has the `bot`.
#define SOLVER(Name)                                                                                     \
    static void Solve##Name(::Playthrough::Bot& bot);                                                    \
    [[maybe_unused]] static const bool kAdded##Name = ::Playthrough::Bot::AddSolver(#Name, Solve##Name); \
    static void Solve##Name(::Playthrough::Bot& bot)
