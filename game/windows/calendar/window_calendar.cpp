/*
 * Draws the month's cells and answers taps on them. Each opening repaints the cells and moves the
 * end marker before the window shows, then writes the year line. Cells count from 0, as does the
 * current day, while EndDay and the printed numbers count from 1, so conversions by one run
 * through the painting, the marker and the taps. The patient is looked up afresh by chapter each
 * time and may be null.
 */
#include "game/windows/calendar/window_calendar.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/time/date.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

constexpr int kDaysInWeek = 7, kWeekendDays = 2, kDaysInCase = 3;

const RoleInfo* CurrentPatient() {
    return Data::ConfigRoleData().GetRoleByChapter(Data::LastMaxMission());
}

// The year comes from the device's clock, not from the game's calendar.
std::string WithYear(std::string_view textId) {
    return ReplaceAll(Extension::ToLanguage(textId), "[num]", fmt::format("{:03}", DateTime::LocalNow().year));
}

}  // namespace

REGISTER_COMPONENT(Window_Calendar);

void Window_Calendar::Describe(Type<Window_Calendar>& type) {
    using Self = Window_Calendar;
    type.Extends<WindowBase>()
        .Field<&Self::m_DateImage>()
        .Field<&Self::m_Color>()
        .Field<&Self::m_NumberColor>()
        .Field<&Self::m_YearText>()
        .Field<&Self::m_EndImage>();
}

// UpdateDate indexes both colour lists with fixed numbers, up to 1 and up to 2, without testing
// their length.
void Window_Calendar::Check(DataCheck& check) const {
    check.Require(Count(m_Color) == 2 && Count(m_NumberColor) == 3, "needs two cell colours and three number colours");
    check.Require(m_YearText && m_EndImage, "needs a year line and a marker");
}

void Window_Calendar::Init(WindowName name) {
    WindowBase::Init(name);
    for (int i = 0; i < Count(m_DateImage); ++i) {
        // The lambda keeps its own copy of i, so each button reports its own cell; cells without a
        // button are skipped.
        if (Button* button = m_DateImage[i]->Get<Button>())
            button->onClick.Add([this, i] { Btn_TouchTriggerClick(i); });
    }
}

void Window_Calendar::Open() {
    UpdateDate();
    WindowBase::Open();
    m_YearText->SetText(WithYear("C_001"));
}

void Window_Calendar::UpdateDate() {
    const int today = Data::GetCurrentDay();
    LogInfo("GameDataManager.LastMission{}GameDataManager.GetCurrentDay(){}", Data::LastMission(), today);
    MarkEndDay();
    for (int i = 0; i < Count(m_DateImage); ++i) {
        m_DateImage[i]->SetColor(m_Color[i == today ? 1 : 0]);
        Text* number = m_DateImage[i]->GetNode()->Find<Text>("Text");
        if (!number) continue;
        // Unlike the marker, this follows the chapter played last.
        const bool isBold = i == Data::LastMission() * kDaysInCase - 1;
        number->SetText(std::to_string(i + 1));
        // Today's colour wins over the weekend's. The weekend fills the first two columns: indices
        // 0, 1, 7 and 8 are days 1, 2, 8 and 9.
        number->SetColor(m_NumberColor[i == today ? 2 : i % kDaysInWeek < kWeekendDays ? 1 : 0]);
        number->SetItalic(true);
        // A last mission of 2 gives index 2 * 3 - 1 = 5, so day 6 is bold and outlined.
        number->SetBold(isBold);
        if (Outline* outline = number->Get<Outline>()) outline->SetEnabled(isBold);
    }
}

// An EndDay of 6 puts the marker on cell 5. Without a patient it is hidden silently; a day outside
// the cells hides it too, but is logged.
void Window_Calendar::MarkEndDay() {
    const RoleInfo* patient = CurrentPatient();
    const bool hasCell = patient && InRange(m_DateImage, patient->EndDay - 1);
    m_EndImage->SetActive(hasCell);
    if (hasCell) {
        m_EndImage->GetNode()->SetAnchoredPosition(m_DateImage[patient->EndDay - 1]->GetNode()->AnchoredPosition());
    } else if (patient) {
        LogError("The calendar has no day {}, on which the case of {} ends", patient->EndDay, patient->ID);
    }
}

void Window_Calendar::Btn_TouchTriggerClick(int index) {
    const RoleInfo* patient = CurrentPatient();
    if (!patient) return;
    // Another day only gets a message with its printed number. Today has two answers: with index 5
    // and an EndDay of 6 the last-day chat starts, otherwise a short text shows.
    if (index != Data::GetCurrentDay()) {
        UIRoot::Instance().ShowTopText(ReplaceAll(WithYear("C_012"), "[name]", std::to_string(index + 1)));
    } else if (patient->EndDay == index + 1) {
        LogInfo("最后天");
        Window_Chat::StartChatNoSave("Dz_003");
    } else {
        LogInfo("当天");
        ShowTop("C_011");
    }
}

}  // namespace Hollowmere
