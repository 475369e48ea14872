/*
 * Takes the player through the clinic: past its start windows, through its days, and into and out
 * of chapters. React calls ReactAtClinic, which deals with one window per call. UseClinic settles
 * before it tests its goal, so those windows are out of the way by the time it taps a button.
 * EnterChapter, PassDay and SeeCaseToCome hand it a goal and a list of buttons. An empty
 * CurrentPanel stands for being outside a chapter.
 */
#include <fmt/core.h>

#include "engine/ui/image.h"
#include "game/data/language_manager.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {
namespace {

// Rounds that UseClinic may take before it fails with the reason why its first button is out of
// reach.
constexpr int kMostMoves = 200;
/// A case comes to the clinic every three days.
constexpr int kDaysBetweenCases = 3;

}  // namespace

// False means that nothing here needed the bot, so React goes on to its later cases.
bool Bot::ReactAtClinic() {
    if (!IsShown("Window_Start")) return false;
    const auto dismiss = [this](const char* window, const char* button) {
        if (!IsShown(window)) return false;
        Shoot(window);
        // A button not yet in reach costs four frames and still returns true, so the next call
        // tries the window again.
        CanTap(button) ? Tap(button) : Step(4);
        Wait(0.5s);
        return true;
    };
    if (IsShown("Window_Schedule")) {
        PlanDay();
    } else if (IsShown("Window_CalendarAnim")) {
        Shoot("Window_CalendarAnim");
        Step(4);
    } else if (IsShown("Window_Start/Opening")) {
        // Between two pictures the opening cuts through black, where a shot would show neither: take it at once
        // while a picture is clear.
        if (Get<Engine::Image>("Window_Start/Opening/Cut")->Alpha() < 0.05f)
            Shoot(fmt::format("Opening-{}", Engine::Time::Frame() / 300), true, 0s);
        Step(4);
    } else if (IsShown("TouchContinue") && CanTap("TouchContinue")) {
        Shoot("Title");
        Tap("TouchContinue");
        Wait(2s);
    } else {
        return dismiss("Window_Mail", "Window_Mail/Close") || dismiss("Delivery", "Delivery");
    }
    return true;
}

void Bot::PlanDay() {
    if (CanTap("Window_Schedule/ConfirmPlan")) {
        Wait(1s);
        for (int slot = 0; slot < 2; ++slot) {
            TapWhenReady("Window_Schedule/Activities/Card");
            Wait(1s);
        }
        Shoot("Window_Schedule");
        TapWhenReady("Window_Schedule/ConfirmPlan");
    } else if (CanTap("Window_Schedule/DayEnd")) {
        Shoot("DaySummary");
        Tap("Window_Schedule/DayEnd");
    } else if (CanTap("Window_Schedule/DayTap")) {
        Shoot("DayRun");
        Tap("Window_Schedule/DayTap");
    }
    Wait(0.5s);
}

void Bot::UseClinic(const std::function<bool()>& isOver, const std::vector<const char*>& buttons) {
    // The comma runs Settle before each test, the first included, so the goal is judged with the
    // game at rest.
    for (int moves = 0; Settle(), !isOver(); ++moves) {
        if (moves == kMostMoves) throw Failure(Locate(buttons.front()).problem);
        const bool isRinging = IsShown("RingSoft") || IsShown("RingLoud");
        const auto button = std::ranges::find_if(buttons, [this](const char* name) { return CanTap(name); });
        if (isRinging && CanTap("Telephone")) {
            Touch("Telephone");
        } else if (button != buttons.end()) {
            if (m_Options.isVerbose) fmt::print("  tap {}\n", *button);
            Shoot(CanTap("CloseDossier") ? "Dossier" : CanTap("Bar/Sleep") ? "Clinic-night" : "Clinic");
            Touch(*button);
        }
        Wait(1s);
    }
}

void Bot::EnterChapter(int chapter) {
    m_Doing = fmt::format("entering chapter {}", chapter);
    m_HasMeddled = false;
    // The roll is made only when a save exists. Rolls 1 to 3 of 0 to 3 go by Bar/Continue, so one
    // entry in four takes the dossier's way despite the save.
    const bool hasBegun = ReadSave("Hollowmere_Mission" + std::to_string(chapter)) && Roll(4) > 0;
    const auto isInside = [this] { return !CurrentPanel().empty(); };
    if (hasBegun) {
        // The deepest button stands first: once HistoryPage/Part0 is in reach it is tapped, and
        // DossierButton is not opened again.
        UseClinic(isInside, {"Bar/Continue", "HistoryPage/Part0", "HistoryTab", "DossierButton"});
    } else {
        UseClinic(isInside, {"HistoryPage/Part0", "HistoryTab", "DossierButton"});
    }
}

void Bot::LeaveChapter() {
    m_Doing = "leaving the chapter";
    Tidy();
    if (CurrentPanel().empty()) return;
    Touch("Window_Bag/Settings");
    Touch("Window_Setting/GoHome");
    WaitUntil([this] { return CurrentPanel().empty(); }, 10s, "the title");
}

void Bot::SeeCaseToCome(int chapter) {
    for (int days = 0; Chapter() != chapter; ++days) {
        // The chapter is tested before the count, so a case that arrives with the third day passed
        // still counts.
        if (days == kDaysBetweenCases) throw Failure(fmt::format("case {} never arrives", chapter));
        PassDay();
    }
    m_Doing = fmt::format("opening case {}, which is still to come", chapter);
    const std::string toCome = Hollowmere::LanguageManager::GetText("Chapter_ToCome");
    UseClinic([&] { return TopText() == toCome; }, {"HistoryPage/Part0", "HistoryTab", "DossierButton"});
    if (!CurrentPanel().empty()) throw Failure("a case still to come was entered");
}

void Bot::PassDay() {
    const int day = m_Progress.Setting("CurrentDay");
    m_Doing = fmt::format("passing day {}", day + 1);
    // An open dossier is closed before planning or sleeping is tried.
    UseClinic([&] { return m_Progress.Setting("CurrentDay") != day; }, {"CloseDossier", "Bar/Plan", "Bar/Sleep"});
}

}  // namespace Playthrough
