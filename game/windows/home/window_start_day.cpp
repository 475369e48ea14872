// The turn of the days: dusk, sleep, and the change from one patient to the next.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/game_data_manager.h"
#include "game/data/mission_name.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/calendar/window_calendar_anim.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/home/window_start.h"

namespace Hollowmere {
namespace {

constexpr int kChapterCount = kLastChapter + 1;
constexpr int kDaysPerCase = 3;
// Days count from zero. Ten chapters of three days, for example, would give 10 * 3 - 4 = 26.
constexpr int kLastDay = kChapterCount * kDaysPerCase - 4;
constexpr float kDozeSeconds = 2;
constexpr float kSleepSeconds = 2;
constexpr float kWakeSeconds = 2;
constexpr float kDuskSeconds = 1;
constexpr Color kLastDayColor{241 / 255.f, 73 / 255.f, 93 / 255.f, 1};
constexpr Color kDaysLeftColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};

// Clamped, so that the result is a chapter number whatever the save holds: -1 gives chapter 0.
int CurrentCase() {
    return std::clamp(GameDataManager::LastMaxMission(), 0, kLastChapter);
}

void ShowTrailer() {
    LogInfo("显示预告");
    UIRoot::Instance().ShowBlack(1, [] {
        WindowManager::Instance().OpenWindow(WindowName::Window_Advance);
        UIRoot::Instance().HideBlack(1);
    });
}

}  // namespace

// The strength rises for one second and falls for another, while OnUpdate carries it to the
// filter. The night picture fades in over the day's, which UpdateButton clears at the end.
void Window_Start::ChangeNightAnim() {
    SetCanUITouch(false);
    m_IsShowSleepEffects = true;
    UIRoot::Instance().m_Artefact = {.enabled = true, .strength = 0};
    Tweens::Fade(m_BgImage[kNight], 1, kDuskSeconds);

    const auto setStrength = [this](float value) { m_SleepEffecteValue = value; };
    Sequence::Create(this)
        .Append(Tweens::Value(this, 0.f, 1.f, kDuskSeconds, setStrength))
        .Append(Tweens::Value(this, 1.f, 0.f, kDuskSeconds, setStrength))
        .OnComplete([this] {
            m_IsShowSleepEffects = false;
            UIRoot::Instance().m_Artefact = {.enabled = false, .strength = 0};
            SetCanUITouch(true);
            UpdateButton();
        });
}

// From kLastDay on, a negotiated case leads to the trailer. The third day of a case without a
// negotiation brings a chat instead, and the day does not advance; days 2, 5 and 8 are such days,
// each leaving 2 when divided by 3. Otherwise the night passes, and the input blocked here comes
// back in WakeUp.
void Window_Start::OnClickSleep() {
    const int day = GameDataManager::GetCurrentDay();
    const bool isNegotiated = DataMgr::IsNegotiate(CurrentCase());
    SoundManager::Instance().PlayButtonEffect();
    LogInfo("GameDataManager.GetCurrentDay() ={}天数{}", day, kChapterCount);

    if (day >= kLastDay && isNegotiated) {
        ShowTrailer();
    } else if (day % kDaysPerCase == kDaysPerCase - 1 && !isNegotiated) {
        Window_Chat::StartChatNoSave("Dz_001");
        LogInfo("最后一天没有谈判过");
    } else {
        UIRoot::Instance().CloseBreakButton();
        SetCanUITouch(false);
        Tweens::Fade(m_BgImage[kFallingAsleep], 1, kDozeSeconds).OnComplete([this] {
            UIRoot::Instance().ShowBlack(1, [this] { PassNight(); });
        });
    }
}

// Called once the screen is black, so the change back to the day picture goes unseen.
void Window_Start::PassNight() {
    m_BgImage[kNight]->SetAlpha(0);
    m_BgImage[kFallingAsleep]->SetAlpha(0);
    m_BgImage[kDay]->SetAlpha(1);
    PlayEffect("Sleeping");
    Delay(kSleepSeconds, [this] {
        // The saved day moves on only in BeginNextDay, hence the plus one for the coming day.
        // Without a page the night still goes on.
        if (Window_CalendarAnim* page = Window_CalendarAnim::OpenWindow())
            page->SetText(GameDataManager::GetCurrentDay() + 1);
        UIRoot::Instance().HideBlack(1, [this] { BeginNextDay(); });
    });
}

// WakeUp waits two seconds, so a change of patient made below comes before it redraws the clinic.
// With an EndDay of 6, the case closes as day 6 begins.
void Window_Start::BeginNextDay() {
    const int day = GameDataManager::GetCurrentDay() + 1;
    GameDataManager::SetCurrentDay(day);
    Delay(kWakeSeconds, [this] { WakeUp(); });

    const int chapter = CurrentCase();
    const RoleInfo* patient = PatientOf(chapter);
    if (patient && day >= patient->EndDay) TurnOverChapter(chapter);
}

// The range is tested before the list is indexed; a chapter outside it ends, like an unknown name,
// in a logged null.
const RoleInfo* Window_Start::PatientOf(int chapter) const {
    const auto& cases = m_Window_Dossier->m_SectionData;
    const bool hasCase = chapter >= 0 && chapter < std::ssize(cases);
    const RoleInfo* patient =
        hasCase ? GameDataManager::ConfigRoleData().GetRoleInfoById(cases[chapter].m_PatientName) : nullptr;
    if (!patient) LogError("Chapter {} has no patient", chapter);
    return patient;
}

// Chapter 2, for example, leaves M2P2Over among both the mission flags and the game flags. The
// last chapter has no successor, so it stays chosen.
void Window_Start::TurnOverChapter(int chapter) {
    DataMgr::DeleteGameData(kShowEndDayKey);
    UpDateSurplus();
    const std::string overKey = fmt::format("M{}P2Over", chapter);
    SaveDo(overKey);
    DataMgr::SaveDoGame(overKey);

    const int next = std::min(chapter + 1, kLastChapter);
    GameDataManager::SetLastMission(next);
    if (next == 1) {
        UIRoot::Instance().CloseBreakButton();
        DataMgr::SaveDoGame(GameDataManager::NoviceGuide2);
    }
    m_Window_Dossier->SetChooseIndex(next);
}

void Window_Start::WakeUp() {
    SaveDo(fmt::format("QNWDay{}", GameDataManager::GetCurrentDay()));
    SetCanUITouch(true);
    UpDateMail();
    UpdateDate();
    UpdateButton();
    ShowPhoneRing();
    if (!DataMgr::IsGuide2() && !DataMgr::IsDoGame("PickUpRest")) PickUpRest();
}

void Window_Start::UpdateDate() {
    m_DateText->SetText(std::to_string(GameDataManager::GetCurrentDay() + 1));
    UpdateSurplusDay();
}

// An EndDay of 6 on day 5 leaves one day, shown in red. With no patient the old text stays.
void Window_Start::UpdateSurplusDay() {
    const RoleInfo* patient = GameDataManager::ConfigRoleData().GetRoleByChapter(CurrentCase());
    if (!patient) return;
    const int daysLeft = patient->EndDay - GameDataManager::GetCurrentDay();
    m_SurplusText->SetText(std::to_string(daysLeft));
    m_SurplusText->SetColor(daysLeft == 1 ? kLastDayColor : kDaysLeftColor);
}

void Window_Start::UpDateSurplus() {
    m_SurplusObject->SetActive(DataMgr::IsDoGame(kShowEndDayKey));
}

}  // namespace Hollowmere
