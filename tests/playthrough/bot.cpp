/*
 * Plays the game from start to finish by following charts, whose steps tell what they need and
 * what holds once they are done. Play restarts the game and hands over to PlayOn, which in each
 * round compares the chart with m_Progress and then enters a chapter, takes an open step, leaves
 * or passes a day. Exceptions steer the run: Quit, thrown from OnFrame in the middle of anything,
 * leads to a restart, Overtaken gives up a step whose room has closed, and Failure or Fault ends
 * the run unless TakeStep grants a retry.
 */
#include "tests/playthrough/bot.h"

#include <deque>
#include <filesystem>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/mission_name.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/mission_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/overturn_base.h"
#include "game/windows/bag/window_bag.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

constexpr int kMostRounds = 2000;
constexpr int kLatestQuitFrame = 400;
constexpr const char* kSystemLanguages[] = {"zh_CN", "en_GB", "ja_JP", "zh_TW"};

}  // namespace

// Languages count from 1, so 2 picks "en_GB", and the option must lie within 1 to 4. The harness
// and m_Chance get the same seed.
Bot::Bot(const Options& options)
    : GameHarness({.seed = options.seed, .language = kSystemLanguages[options.language - 1], .withFixtures = false}),
      m_Options(options),
      m_Chance(options.seed) {}

// Loads a chart on first use and keeps it, so the steps and ways that other methods point to stay
// in place between calls.
const Chart& Bot::ChartOf(int chapter) const {
    if (!m_Charts.contains(chapter)) {
        // The chart of a case still to come waits for it, as its rows do in the content check.
        Chart chart = MissionManager::IsStillToCome(chapter) ? Chart{} : Chart::Load(chapter);
        // The places are looked up for the check alone, before the chart is kept; their results
        // are dropped.
        for (const auto& [paragraphId, argument] : chart.arguments) PlaceOf(paragraphId, argument);
        m_Charts[chapter] = std::move(chart);
    }
    return m_Charts[chapter];
}

void Bot::PrepareSaves() {
    for (const std::string& folder : {m_Options.saves, m_Options.shots}) {
        if (!folder.empty()) std::filesystem::create_directories(folder);
    }
    if (!m_Options.saves.empty()) host.folders.saves = std::filesystem::absolute(m_Options.saves);
    const int chapter = m_Options.chapter.value_or(0);
    // A setting save that already exists is left as it is, so a second run on the same folder goes
    // on from there instead of starting the chapter over.
    if (chapter == 0 || ReadSave(GameDataManager::m_SettingName)) return;

    const std::string number = std::to_string(chapter);
    // Three days to a chapter, but never below 1: chapter 1 starts on day 1, chapter 2 on day 3,
    // chapter 3 on day 6.
    const int firstDay = std::max(3 * (chapter - 1), 1);
    PrepareSave(GameDataManager::m_SettingName, {{"LastMission", number},
                                                 {"LastMaxMission", number},
                                                 {"NowChapter", number},
                                                 {"CurrentDay", std::to_string(firstDay)}});
    Values flags{{"CGBeginAnim", "1"}, {GameDataManager::NoviceGuide, "1"}, {GameDataManager::NoviceGuide2, "1"}};
    for (int earlier = 0; earlier < chapter; ++earlier)
        flags.emplace_back("QNW_Negotiate" + std::to_string(earlier), "1");
    PrepareSave(GameDataManager::m_GameName, flags);
}

void Bot::Play() {
    PrepareSaves();
    try {
        for (bool isOver = false; !isOver;) {
            Restart();
            // These two belong to one run of the game. The steps taken, retried and already quit
            // in are kept across restarts, so their limits hold for the whole play.
            m_HasMeddled = false;
            m_IsNegotiating = false;
            try {
                PlayOn();
                isOver = true;
            } catch (const Quit&) {
                if (m_Options.isVerbose) fmt::print("-- quits\n");
            }
            CheckLog();
        }
    } catch (const Failure& failure) {
        // A countdown still running could throw Quit out of this handler during the screenshot and
        // hide the failure.
        m_FramesUntilQuit.reset();
        if (!m_Options.shots.empty()) Screenshot(m_Options.shots + "/stuck.png");
        throw Failure(fmt::format("while {}: {}", m_Doing, failure.what()));
    }
    fmt::print("Played {} steps.\n", m_StepsTaken);
    CheckContrast();
}

// Counts a planned quit down by one each frame: a count of 3 lets two frames pass and throws in
// the third. It is cleared before the throw so that the next run starts without one.
void Bot::OnFrame() {
    if (!m_FramesUntilQuit || --*m_FramesUntilQuit > 0) return;
    m_FramesUntilQuit.reset();
    throw Quit{};
}

// A step's name enters m_RestartedSteps only when a quit is really planned for it. Taken again
// after the restart, the step finds its name there and can finish; otherwise it might be cut short
// time after time.
void Bot::PlanQuit(const std::string& step) {
    if (m_Options.restarts && !m_FramesUntilQuit && m_RestartedSteps.insert(step).second)
        m_FramesUntilQuit = 1 + Roll(kLatestQuitFrame);
}

void Bot::PlayOn() {
    for (int round = 0; round < kMostRounds; ++round) {
        Settle();
        CheckLog();
        const int chapter = Chapter();
        // Checked between steps only, so a step once begun is carried through.
        if (m_Options.steps && m_StepsTaken >= *m_Options.steps) return;
        // The tutorial leaves its chapter by itself.
        if (chapter == 1 && m_Options.chapter.value_or(0) == 0 && m_Options.saves.empty()) {
            if (!IsFinished(0)) throw Failure("the tutorial is over, but its chapter is not finished");
            CheckFinds(0);
        }
        if (m_Options.chapter && chapter > *m_Options.chapter) return;

        if (!IsFinished(chapter)) {
            const std::vector<const ChartStep*> open = OpenSteps(chapter);
            if (open.empty()) {
                std::string undone;
                for (const ChartStep& step : ChartOf(chapter).steps)
                    if (!m_Progress.HoldAll(chapter, step.done)) undone += " " + step.Name();
                throw Failure(fmt::format("chapter {} has no open step; not done:{}", chapter, undone));
            }
            if (CurrentPanel().empty()) {
                EnterChapter(chapter);
                continue;
            }
            const auto retried =
                std::ranges::find_if(open, [&](const ChartStep* step) { return step->Name() == m_Retrying; });
            // Cleared after the search but before TakeStep, which may set it anew. If the step to
            // retry is no longer open, a random one is taken.
            m_Retrying.reset();
            TakeStep(retried != open.end() ? **retried : *open[Roll(Count(open))]);
        } else if (!CurrentPanel().empty()) {
            LeaveChapter();
        } else {
            CheckFinds(chapter);
            // The chart of a case still to come is empty, so the chapter before it counts as the
            // last.
            const bool isLast = m_Options.chapter == chapter || ChartOf(chapter + 1).steps.empty();
            if (isLast && m_Progress.Holds(chapter, "game:NoviceGuide2")) {
                // After the last case no other comes: the story has ended, one way or the other.
                if (chapter == kLastChapter) {
                    CheckTheStoryEnd();
                } else if (MissionManager::IsStillToCome(chapter + 1)) {
                    SeeCaseToCome(chapter + 1);
                }
                return;
            }
            PassDay();
        }
    }
    throw Failure("the game goes round in circles");
}

bool Bot::IsFinished(int chapter) const {
    const auto& steps = ChartOf(chapter).steps;
    // Without this an empty chart would pass as finished, since all_of is true of no steps.
    if (steps.empty()) throw Failure(fmt::format("chapter {} has no chart", chapter));
    return std::ranges::all_of(steps, [&](const ChartStep& step) { return m_Progress.HoldAll(chapter, step.done); });
}

// Gives the undone steps that can be taken now. Those marked isLast are held back while any other
// step is undone, even one out of reach or with unmet needs; the result may then be empty, which
// PlayOn reports as a failure.
std::vector<const ChartStep*> Bot::OpenSteps(int chapter) const {
    std::vector<const ChartStep*> open, last;
    bool areOthersDone = true;
    for (const ChartStep& step : ChartOf(chapter).steps) {
        if (m_Progress.HoldAll(chapter, step.done)) continue;
        areOthersDone &= step.isLast;
        const bool isWithinReach = CurrentPanel().empty() || step.room.empty() || step.room == CurrentPanel() ||
                                   FirstWay(CurrentPanel(), step.room);
        if (isWithinReach && m_Progress.HoldAll(chapter, step.needs)) (step.isLast ? last : open).push_back(&step);
    }
    return areOthersDone ? last : open;
}

void Bot::TakeStep(const ChartStep& step) {
    const int chapter = Chapter();
    m_Doing = "taking the step " + step.Name();
    if (m_Options.isVerbose) fmt::print("{}\n", m_Doing);
    const bool isInFirstTutorial = !m_Progress.Holds(chapter, "game:NoviceGuide");
    // In the first tutorial only one step gets a quit: the exchange gives false the first time and
    // true from then on.
    if (!isInFirstTutorial || !std::exchange(m_HasRestartedTutorial, true)) PlanQuit(step.Name());

    // A score left from an earlier step must not be judged as this one's.
    m_NegotiationScore.reset();
    const auto checkScore = [&] {
        // Every clue has been found by the last step, and a player who has found them wins.
        if (step.isLast && m_NegotiationScore && *m_NegotiationScore < kWinningScore)
            throw Fault(fmt::format("the negotiation ended at {}, below {}", *m_NegotiationScore, kWinningScore));
    };
    try {
        if (!step.room.empty()) WalkTo(step.room);
        // The walk alone may have completed the step, and its actions might then no longer be
        // possible.
        if (!m_Progress.HoldAll(chapter, step.done)) Perform(step);
        for (int waits = 0; !m_Progress.HoldAll(chapter, step.done); ++waits) {
            checkScore();
            // Reached after 40 waits of half a second, 20 seconds besides the settling.
            if (waits == 40) throw Failure("its actions ran, but it is not done");
            Wait(0.5s);
            Settle();
        }
    } catch (const Overtaken&) {
        // The room closed on the way. The step is not counted, and PlayOn looks afresh at what is
        // open.
        return checkScore();
    } catch (const Fault&) {
        throw;
    } catch (const Failure& failure) {
        // Wandering may have left a lock otherwise than the chart expects. A room entered anew gives the step one
        // more try, at once.
        if (m_RetriedSteps.contains(step.Name()))
            throw Failure(fmt::format("{}, the second time, after it had failed once after wandering", failure.what()));
        // Only wandering since the last such failure excuses this one; the flag is used up here.
        if (!std::exchange(m_HasMeddled, false)) throw;
        if (m_Options.isVerbose) fmt::print("  fails after wandering: {}\n", failure.what());
        m_RetriedSteps.insert(step.Name());
        m_Retrying = step.Name();
        return LeaveChapter();
    }
    // Counted before the line below, where a pending quit runs out and would skip the count.
    ++m_StepsTaken;
    if (m_FramesUntilQuit) Step(*m_FramesUntilQuit);
    if (m_Options.wanders && !isInFirstTutorial) Wander();
}

void Bot::Perform(const Move& move) {
    Tidy();
    Turn(move.isUpsideDown);
    for (const std::string& action : move.actions) Do(action);
}

// Searches breadth first over the ways whose needs hold now. Each queue entry carries the way that
// left the starting room, so for A to B to C the result is the way from A to B. Null means no
// route, but also that both rooms are the same, which callers rule out beforehand.
const Way* Bot::FirstWay(const std::string& from, const std::string& to) const {
    const int chapter = Chapter();
    std::set<std::string> reached{from};
    for (std::deque<std::pair<std::string, const Way*>> queue{{from, nullptr}}; !queue.empty(); queue.pop_front()) {
        const auto [room, first] = queue.front();
        if (room == to) return first;
        for (auto [way, end] = ChartOf(chapter).ways.equal_range(room); way != end; ++way) {
            if (m_Progress.HoldAll(chapter, way->second.needs) && reached.insert(way->second.to).second) {
                queue.emplace_back(way->second.to, first ? first : &way->second);
            }
        }
    }
    return nullptr;
}

void Bot::WalkTo(const std::string& room) {
    constexpr int kLongestWalk = 30;
    for (int ways = 0; CurrentPanel() != room; ++ways) {
        if (CurrentPanel().empty()) throw Overtaken{};
        // Sought anew after every way, since performing one may change which others are open.
        const Way* way = FirstWay(CurrentPanel(), room);
        if (!way || ways == kLongestWalk)
            throw Failure(fmt::format("no way leads from {} to {}", CurrentPanel(), room));
        Perform(*way);
    }
}

// Closes one thing per try and looks again, as closing one may uncover another. It returns once
// nothing is left to close, and fails after ten tries.
void Bot::Tidy() {
    // The first tutorial sets its tasks in close-ups that it keeps open.
    if (!m_Progress.Holds(0, "game:NoviceGuide")) return Settle();
    for (int tries = 0; tries < 10; ++tries) {
        Settle();
        const Window_Bag* bag = GameBase::Bag();
        if (IsShown("Window_Bag/Result")) {
            Touch("ResultClose");
        } else if (IsShown("Window_Bag/Compound")) {
            Touch("Compound/Close");
        } else if (CanTap("Window_Bag/BigMask")) {
            Touch("Window_Bag/BigMask");
        } else if (PopMgr::Instance().GetTopPop() || BagPopMgr::Instance().GetTopPop()) {
            Do("close");
        } else if (bag && bag->IsSelectItem() && IsShown("Window_Bag")) {
            // A room that puts the bag away, such as the lift hut, leaves the item chosen until the bag is back.
            Touch(bag->m_SelectedItem->GetNode()->Find("Trigger"));
        } else {
            return;
        }
    }
    throw Failure("a close-up or the bag's selection does not go away");
}

void Bot::Turn(bool upsideDown) {
    const MPanelBase* room = MPanelBase::Current();
    if (!room || room->IsHandstand() == upsideDown) return;
    if (!room->m_OverturnBase) throw Failure(room->Name() + " cannot be turned over");
    Touch(room->m_OverturnBase);
}

// Clears the log only if it holds no error, so each check covers what came since the last.
void Bot::CheckLog() {
    const std::vector<std::string> errors = Errors();
    if (!errors.empty()) throw Fault("the game logged an error: " + errors.front());
    ClearLog();
}

// Demands that m_Progress hold every clue and every transformation's BeforeName for the chapter,
// and names the first one missing.
void Bot::CheckFinds(int chapter) const {
    const auto require = [&](const std::string& key) {
        if (!m_Progress.Holds(chapter, key)) throw Failure("the chapter is over, but " + key + " was not found");
    };
    for (const ClueInfo* clue : ClueManager::Instance().GetClueForMission(chapter)) require(clue->CompleteName);
    for (const TransformationInfo* change : TransformationManager::Instance().GetTransformationForMission(chapter))
        require(change->BeforeName);
}

}  // namespace Playthrough
