/*
 * Turns a chart's words into taps, drags and waits, and answers whatever the game shows in
 * between. Do picks the action by its first word; most actions go through Touch, which approaches,
 * taps and settles. Settle and Approach both lean on React, which handles one thing per call and
 * returns false once the game waits for the player. Dialogue choices draw on state left by earlier
 * steps: m_NextAnswer from an "answer" action, and the chart's arguments weighed against the saved
 * progress. Solvers register themselves in two maps at program start, and "solve" looks them up.
 */
#include <fmt/core.h>
#include <cstdlib>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/guide/guide.h"
#include "tests/playthrough/bot.h"
#include "tests/support/game_talk.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

/// Frames of nothing happening after which the game counts as waiting for the player. Entry dialogues take 18.
constexpr int kQuietFrames = 24;
// Counted over one whole call of Settle: quiet frames in between do not set it back.
constexpr int kMostReactions = 20000;
// Approach and "await" add a fixed amount per round, however long React took, so there it limits
// the rounds rather than the clock: Approach gives up after 241 rounds of 250ms.
constexpr auto kLongestWait = 60s;

// A static inside the function exists from the first call on. Solvers register while other files'
// statics are being set up, in no fixed order, so a plain global might not be built yet.
std::map<std::string, Bot::Solver>& Solvers() {
    static std::map<std::string, Bot::Solver> solvers;
    return solvers;
}

float NumberOf(std::string_view word) {
    if (const auto number = ParseFloat(word)) return *number;
    throw Failure(fmt::format("'{}' is not a number", word));
}

// "120,-40" gives x 120 and y -40.
Vec2 PointOf(const std::string& word) {
    const Strings parts = Split(word, ',');
    return {NumberOf(parts.front()), NumberOf(parts.back())};
}

// A comma anywhere makes the word a point, so a node whose path has a comma cannot be named in an
// action.
Target TargetOf(const std::string& word) {
    return Contains(word, ",") ? Target(PointOf(word)) : Target(word);
}

}  // namespace

// Has external linkage, unlike Solvers, so other files can declare and use it. With std::less<> it
// can be searched by a string-like key without building a std::string.
std::map<std::string, Bot::LockSolver, std::less<>>& LockSolvers() {
    static std::map<std::string, Bot::LockSolver, std::less<>> solvers;
    return solvers;
}

namespace {

/// Of two solvers under one name only the first registered would ever run, and which that is depends on the order in
/// which the program starts up; so the second stops the program before it plays.
bool Registered(bool isNew, const std::string& name) {
    if (isNew) return true;
    fmt::print(stderr, "Two solvers are registered as {}\n", name);
    std::abort();
}

}  // namespace

// The result serves only to initialise a static constant in the solver macros, which is what makes
// the registration run at startup.
bool Bot::AddSolver(const std::string& name, Solver solver) {
    return Registered(Solvers().emplace(name, solver).second, name);
}

bool Bot::AddLockSolver(const std::string& lockClass, LockSolver solver) {
    return Registered(LockSolvers().emplace(lockClass, solver).second, lockClass);
}

void Bot::Do(const std::string& action) {
    if (m_Options.isVerbose) fmt::print("  {}\n", action);
    const Strings words = Split(action, ' ');
    // For words that the action must have; numberOr below is for those it may leave out.
    const auto word = [&](int index) -> const std::string& {
        if (!InRange(words, index)) throw Failure("'" + action + "' lacks a word");
        return words[index];
    };
    // A leading x is dropped, so "tap Door x3" taps three times and "tap Door" falls back to once.
    // A fraction is cut off.
    const auto numberOr = [&](int index, int fallback) {
        return InRange(words, index) ? static_cast<int>(NumberOf(words[index].substr(words[index].starts_with('x'))))
                                     : fallback;
    };
    // Keeps reacting while it waits, since the condition may depend on a dialogue or window that
    // someone must first deal with.
    const auto await = [&](const std::function<bool()>& condition) {
        for (auto waited = 0ms; !condition(); waited += 100ms) {
            if (waited > kLongestWait) throw Failure("'" + action + "' waits in vain");
            if (!React()) Wait(100ms);
        }
    };

    const std::string& verb = words.front();
    if (verb == "tap") {
        for (int times = numberOr(2, 1); times > 0; --times) Touch(TargetOf(word(1)));
    } else if (verb == "taps") {
        // Each further word is a suffix: "taps Key 1 2" touches Key1, then Key2.
        for (int i = 2; i < Count(words); ++i) Touch(word(1) + words[i]);
    } else if (verb == "select") {
        Select(word(1));
    } else if (verb == "use") {
        Select(word(1));
        Touch(TargetOf(word(2)));
    } else if (verb == "combine") {
        for (int i = 1; i < Count(words); ++i) Select(words[i]);
        Touch("Window_Bag/Combine");
        Touch("Window_Bag/ResultClose");
    } else if (verb == "drag" || verb == "dragby") {
        // Only the thing to be dragged is approached; the place it goes to is taken as it stands.
        Approach(TargetOf(word(1)));
        verb == "drag" ? Drag(TargetOf(word(1)), TargetOf(word(2)), numberOr(3, 8))
                       : DragBy(TargetOf(word(1)), PointOf(word(2)), numberOr(3, 8));
        Settle();
    } else if (verb == "catch") {
        Approach(word(1));
        const auto* spot = Get<OperationTransformation>(word(1));
        // Waits for the unchanged form first, so the next wait catches the very start of a change
        // and leaves its full length for the tap. A spot that is done need not change back.
        await([spot] { return !spot->IsTransformed() || spot->IsDone(); });
        WaitUntil([spot] { return spot->IsTransformed(); }, kLongestWait, "the changed form");
        Touch(word(1));
    } else if (verb == "wait") {
        Wait(Testing::Seconds(NumberOf(word(1))));
        Settle();
    } else if (verb == "until") {
        await([&] { return IsShown(word(1)); });
    } else if (verb == "await") {
        await([&] { return m_Progress.Holds(Chapter(), word(1)); });
    } else if (verb == "answer") {
        // Kept until the next choice in Window_Chat, however many steps later; a negotiation
        // leaves it alone.
        m_NextAnswer = numberOr(1, 0);
    } else if (verb == "close") {
        // PopMgr's window goes before the bag's. PopClose and PopMask are tried for the former
        // only; otherwise the window's own Close is touched. With neither window open there is
        // nothing to do, and the action passes.
        const PopBase* framed = PopMgr::Instance().GetTopPop();
        const PopBase* top = framed ? framed : BagPopMgr::Instance().GetTopPop();
        if (top)
            Touch(framed && CanTap("PopClose")  ? "PopClose"
                  : framed && CanTap("PopMask") ? "PopMask"
                                                : top->Name() + "/Close");
    } else if (verb == "reset") {
        Touch(IsShown("RootReset") ? "RootReset" : "Window_Common/Reset");
    } else if (verb == "type") {
        // Takes all that follows the first space, so the text may hold spaces itself.
        Type(action.substr(action.find(' ') + 1));
    } else if (verb == "solve" && Solvers().contains(word(1))) {
        // A solver registered under the word itself comes before any search for a lock, so a
        // close-up's own solver wins over the one for its lock's class.
        Solvers()[word(1)](*this);
        Settle();
    } else if (verb == "solve") {
        // From here on the word is a node's path. Among its components a registered lock class is
        // preferred to a board that can be tapped by number.
        const auto& parts = Find(word(1))->Components();
        const auto lock =
            std::ranges::find_if(parts, [](const Component* part) { return LockSolvers().contains(part->TypeName()); });
        // Without a solver of its own, a board whose moves are the triggers' numbers is played by tapping them.
        const auto tapped = std::ranges::find_if(parts, [](const Component* part) {
            return dynamic_cast<const LockBase*>(part) && FindBoardTaps(part->TypeName());
        });
        if (lock != parts.end()) {
            LockSolvers().find((*lock)->TypeName())->second(*this, **lock);
        } else if (tapped != parts.end()) {
            const auto taps = FindBoardTaps((*tapped)->TypeName())(**tapped);
            if (!taps) throw Failure("the board as it stands cannot be solved");
            TapTriggers(*this, dynamic_cast<const LockBase&>(**tapped), *taps);
        } else {
            throw Failure("'" + action + "' finds no lock that a solver knows");
        }
        Settle();
    } else {
        throw Failure("'" + action + "' is no action");
    }
}

void Bot::Select(const std::string& item) {
    const Window_Bag* bag = GameBase::Bag();
    // The bag can vanish when the game moves the player elsewhere, which is not the chart's
    // mistake, hence Overtaken and not Failure.
    if (!bag) throw Overtaken{};
    if (!bag->HasItem(item)) throw Failure(item + " is not in the bag");
    // An item already selected is not touched again.
    if (!bag->IsSelect(item)) Touch(bag->GetItemByName(item)->m_Trigger);
}

void Bot::Touch(const Target& target) {
    Approach(target);
    Tap(target);
    Settle();
}

void Bot::Approach(const Target& target) {
    for (auto waited = 0ms; !CanTap(target); waited += 250ms) {
        if (waited > kLongestWait) throw Failure(Locate(target).problem);
        // Whatever lies on top is dealt with before any scrolling, and the target is then tested
        // afresh.
        if (React()) {
            Settle();
        } else {
            ScrollToward(target);
            Wait(250ms);
        }
    }
}

void Bot::ScrollToward(const Target& target) {
    // A target given as a point has no node, so there is nothing to scroll for.
    const Node* node = target.node ? target.node : target.point ? nullptr : TryFind(target.path);
    const ScrollView* view = node && node->IsActiveInTree() ? node->GetInParents<ScrollView>() : nullptr;
    // While the view still moves, its positions would be out of date by the time of the stroke, so
    // Approach waits and asks again.
    if (!view || view->IsMoving()) return;
    const Rect window = view->GetNode()->CanvasBounds();
    // The two flags act as 1 or 0 and strike out the axis along which the view does not scroll.
    const Vec2 wanted =
        (window.Center() - node->CanvasBounds().Center()) * Vec2(view->IsHorizontal(), view->IsVertical());
    // At most 200 per stroke: a target 500 off centre takes strokes of 200, 200 and 100, if the
    // content keeps pace with the pointer.
    const Vec2 stroke = Normalized(wanted) * std::min(Length(wanted), 200.f);
    // Half the stroke lies on each side of the centre, so along the scroll it stays within 100 of
    // it.
    const Vec2 start = window.Center() - stroke * .5f;
    // The target is as good as centred, and more scrolling would not bring it into reach.
    if (Length(stroke) < 20) return;
    // Across the view, since something that drags by itself may lie at any one place.
    const Vec2 across = view->IsHorizontal() ? Vec2(0, static_cast<float>(Roll(400) - 200)) : Vec2(0);
    Press(start + across);
    MoveBy(stroke, 6);
    // The pointer rests before it lets go, so the release carries no motion of its own.
    Step(10);
    Release();
}

void Bot::Settle() {
    // Six rounds in a row without a reaction, at four frames each, make the 24 quiet frames; a
    // single reaction starts the count again.
    for (int quiet = 0, reactions = 0; quiet < kQuietFrames;) {
        if (!React()) {
            Step(4);
            quiet += 4;
        } else if (quiet = 0; ++reactions > kMostReactions) {
            throw Failure(IsInputBlocked() ? "input stays blocked" : "the game never comes to rest");
        }
    }
    Look();
}

// True means that something was handled or time was let pass, and that the caller should ask
// again. The order matters: blockers come first, then windows that lie over others, and the
// missing HUD is judged last. The branch with the empty body is right as it is, for its three
// calls have done their work within the condition.
bool Bot::React() {
    if (IsShown("UIBlocker") || MPanelBase::CanClick()) {
        Step(4);
    } else if (IsShown("Window_CW")) {
        Look();
        TapWhenReady(IsShown("Window_CW/Ok") ? "Window_CW/Ok" : "Window_CW/No");
    } else if (FollowGuide() || ReadDialogue() || ReactAtClinic()) {
    } else if (IsShown("Window_End")) {
        SeeCredits();
    } else if (IsShown("StoryPage")) {
        Look();
        CanTap("StoryPage") ? Tap("StoryPage") : Step(4);
        Wait(0.25s);
    } else if (IsInputBlocked() && !CurrentPanel().empty()) {
        Step(4);
    } else if (!CurrentPanel().empty() && !IsShown("Window_Common")) {
        // A missing HUD has three readings, tried in turn: a close-up with a button to bring it
        // back, a lock waiting to be played, and otherwise a cut scene. Were the lock not asked
        // about, Settle would wait on it as on a scene without end.
        if (BringBackHud()) return true;
        // A game that puts the HUD away while it is played waits for its player, as any lock does.
        if (IsLockInPlay()) return false;
        WatchEnding();
        Wait(0.5s);  // only a cut scene takes the HUD away
    } else {
        return false;
    }
    return true;
}

bool Bot::IsLockInPlay() const {
    const PopBase* pop =
        PopMgr::Instance().GetTopPop() ? PopMgr::Instance().GetTopPop() : BagPopMgr::Instance().GetTopPop();
    const auto* lock = dynamic_cast<const LockBase*>(pop);
    return lock && lock->IsShown() && lock->IsPlayable();
}

bool Bot::BringBackHud() {
    // A close-up that puts the HUD away for a clear view has its own button to bring it back, as a player sees.
    const PopBase* pop =
        PopMgr::Instance().GetTopPop() ? PopMgr::Instance().GetTopPop() : BagPopMgr::Instance().GetTopPop();
    // Sought below the top window only, so a node named Hud elsewhere is not taken for it.
    const Node* button = pop ? pop->GetNode()->Find("Hud") : nullptr;
    if (!button || !CanTap(button)) return false;
    Tap(button);
    Wait(0.5s);
    return true;
}

bool Bot::FollowGuide() {
    const Guide& guide = Guide::Instance();
    if (!guide.GetNode()->IsActiveInTree()) return false;
    if (IsShown("Window_Chat")) throw Failure("the tutorial's spotlight lies over a dialogue");
    const std::string step = guide.StepName();
    const Vec2 spot = guide.TargetPosition();
    // Ends as soon as the guide goes away, changes its step or moves its spot, each of which shows
    // that the tap was taken. The first two rounds only wait, so taps begin after 0.75 seconds;
    // after 40 rounds, ten seconds of waiting, it fails.
    for (int tries = 0; guide.GetNode()->IsActiveInTree() && guide.StepName() == step && guide.TargetPosition() == spot;
         ++tries) {
        if (tries == 40) throw Failure("the tutorial's spotlight is not on the target of " + step);
        Wait(0.25s);
        if (tries == 2) Shoot(fmt::format("guide-{}-{:.0f}", step, spot.y));
        if (tries >= 2) Tap(spot);
    }
    if (m_Options.isVerbose) fmt::print("  follows {}\n", step);
    // Not sooner: whoever quits among the clues is led on to bed with the patient still asleep.
    if (m_Progress.Holds(0, "won")) PlanQuit(step);
    return true;
}

bool Bot::ReadDialogue() {
    if (!Testing::IsTalking(*this)) {
        // The exchange clears the flag, so the score is read once, on the first call after the
        // negotiation has closed.
        if (std::exchange(m_IsNegotiating, false)) m_NegotiationScore = m_Progress.Score(Chapter());
        return false;
    }
    const std::string window = IsShown("Window_Chat") ? "Window_Chat" : "Window_Negotiate";
    // Stays set if a chat follows straight on, until no one talks any more.
    m_IsNegotiating |= window == "Window_Negotiate";
    // Asked before the tap, since a page with answers needs a choice to go on.
    if (IsShown(window + "/Answers")) {
        ChooseAnswer(window);
    } else if (CanTap(window + "/Tap")) {
        // Each dialogue over a close-up or a window is shot, since its speaker may cover what lies there. Its
        // contrast is not measured: the page covers some of the words beneath.
        const std::string beneath = window == "Window_Chat" ? View(window, false) : "";
        const std::string& paragraphId = Get<DialogueWindow>(window)->m_ParagraphId;
        if (beneath.empty()) {
            Shoot(window);
        } else {
            Shoot(fmt::format("{}-{}-over-{}", window, paragraphId, beneath), false);
        }
        Tap(window + "/Tap");
    } else {
        Step(4);
    }
    return true;
}

void Bot::ChooseAnswer(const std::string& window) {
    Wait(2s);  // locks open
    const std::string paragraphId = Get<DialogueWindow>(window)->m_ParagraphId;
    Shoot("answers-" + paragraphId);
    const auto button = [&](int place) {
        return fmt::format("{}/Answer{}{}", window, place, window == "Window_Negotiate" ? "/Button" : "");
    };
    std::vector<int> open;
    // An answer counts as open when its button is shown and no Cover lies on it. Its place is
    // kept, not its rank among the open ones.
    for (int place = 0; place < ChatAnswer::kMost; ++place) {
        if (IsShown(button(place)) && !IsShown(button(place) + "/Cover")) open.push_back(place);
    }
    if (open.empty()) throw Fault(paragraphId + " offers no open answer");
    // Three sources in order: the step's own "answer", the chart's argument, then chance. The
    // first is used up here, so it cannot leak into a later dialogue.
    std::optional<int> choice = window == "Window_Chat" ? std::exchange(m_NextAnswer, std::nullopt) : std::nullopt;
    if (!choice) choice = ArguedAnswer(paragraphId, open);
    // The roll picks from the list, not a place: with 0 and 2 open, a roll of 1 answers 2.
    if (!choice) choice = open[Roll(Count(open))];
    if (m_Options.isVerbose) fmt::print("  answers {} at {}\n", *choice, paragraphId);
    TapWhenReady(button(*choice));
}

int Bot::PlaceOf(const std::string& paragraphId, const Argument& argument) {
    const ChatDataInfo* paragraph = GameDataManager::ConfigChatData().GetChatDataInfoById(paragraphId);
    if (!paragraph) throw Failure("the chart names answers of " + paragraphId + ", which is not there");
    const std::vector<ChatAnswer> answers = ChatAnswer::Of(*paragraph);
    // A chart names an answer by its place or by the paragraph it leads to. If the answers lead to
    // A, B and C, "B" gives place 1; if two lead to the same paragraph, the first is taken.
    if (const int* place = std::get_if<int>(&argument.answer)) {
        if (!InRange(answers, *place)) throw Failure(fmt::format("{} has no answer {}", paragraphId, *place));
        return *place;
    }
    const std::string& next = std::get<std::string>(argument.answer);
    const auto answer = std::ranges::find(answers, next, &ChatAnswer::nextId);
    if (answer == answers.end()) throw Failure(fmt::format("no answer of {} leads to {}", paragraphId, next));
    return static_cast<int>(answer - answers.begin());
}

std::optional<int> Bot::ArguedAnswer(const std::string& paragraphId, const std::vector<int>& open) const {
    const int chapter = Chapter();
    // The first entry whose needs all hold decides, and later ones are not looked at, so entries
    // for one paragraph can overlap.
    for (auto [entry, end] = ChartOf(chapter).arguments.equal_range(paragraphId); entry != end; ++entry) {
        const Argument& argument = entry->second;
        if (!m_Progress.HoldAll(chapter, argument.needs)) continue;
        const int place = PlaceOf(paragraphId, argument);
        // The needs are met and yet the game keeps the answer shut: that is the game's fault and
        // not a matter of luck, so it is thrown as a Fault.
        if (!Has(open, place))
            throw Fault(fmt::format("{}'s answer {} is not open, though {} holds", paragraphId, place,
                                    Join(argument.needs, ", ")));
        return place;
    }
    // No entry applies, which leaves the choice to chance in ChooseAnswer.
    return std::nullopt;
}

}  // namespace Playthrough
