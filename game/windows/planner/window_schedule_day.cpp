/*
 * Plays the planned day and applies what it did to the attributes. BeginDay opens the view on the
 * forenoon; after that UpdateDayChange takes the steps in order, through afternoon and night to
 * Settle. FinishSlot adds a slot's rolled changes to m_ScheduleVaule and Settle shows the sums;
 * both hold the animation, and ContinueGame lets it run on. The sums reach the game data only
 * through BtnExitArrange(true), which calls CommitDay.
 */
#include "engine/animation/animation_player.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/schedule_manager.h"
#include "game/data/game_data_manager.h"
#include "game/windows/extension.h"
#include "game/windows/home/window_start.h"
#include "game/windows/planner/schedule_item.h"
#include "game/windows/planner/window_schedule.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

struct Attribute {
    int (*get)();
    void (*set)(int);
};
// Stands in the order of the attribute numbers, which also index m_ScheduleVaule and
// m_PropertySprite. Another order would add changes to the wrong attribute.
constexpr Attribute kAttributeSettings[] = {{Data::Communication, Data::SetCommunication},
                                            {Data::Observe, Data::SetObserve},
                                            {Data::Memory, Data::SetMemory},
                                            {Data::Inference, Data::SetInference}};

constexpr float kViewScale = 1.2f, kViewSeconds = 0.5f;
constexpr float kFlickerSeconds = 0.1f;
constexpr int kDozesForgiven = 2;

// Only a gain needs its sign added: 3 gives "+3", -2 gives "-2" and 0 gives "0".
std::string Signed(int change) {
    return change > 0 ? fmt::format("+{}", change) : std::to_string(change);
}

const ScheduleInfo* RowAt(int index) {
    const ScheduleInfo* row = ScheduleManager::Instance().GetScheduleInfoForID(index);
    if (!row) LogInfo("UpdateScheduleInfo info null");
    return row;
}

void CountDoze() {
    const int dozes = DataMgr::GetGameInt("Daze");
    LogInfo("Daze = {}", dozes);
    if (dozes > kDozesForgiven) {
        DataMgr::SaveDo("Daze3");
    } else {
        DataMgr::SaveGameInt("Daze", dozes + 1);
    }
}

}  // namespace

void Window_Schedule::BeginDay() {
    PlayBGM("P_Schedule");
    HideDisplays();
    m_ArrangeTrans->SetActive(true);
    // The forenoon is filled in only once the view has finished growing.
    Tweens::Scale(m_ArrangeTrans, kViewScale, kViewSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        UpdateDay(kForenoon);
    });
}

void Window_Schedule::UpdateDay(int type) {
    int index = kNightRow;
    if (type != kNight) {
        m_IsRandomNumber = true;
        index = RowIn(type) == kEmpty ? kIdleRow : RowIn(type);
        // Rolls the changes now, so that BeginRolling and FinishSlot read the same numbers. If
        // both slots hold the same activity, this replaces the forenoon's roll, so FinishSlot must
        // have added that one before the afternoon begins.
        if (index != kIdleRow) ScheduleManager::Instance().GetScheduleData().SetPropertyRandomValue(index);
    }
    HideDisplays();
    const ScheduleInfo* row = RowAt(index);
    if (!row) return;

    const SpriteRef background = SpriteAt(m_BgSprite, row->ID);
    ShowIfAny(m_BgImage, background);
    m_Player->SetActive(background != nullptr);
    if (background) PlayFramePair(m_Player->GetImage(), m_PlayerSprite, row->ID);
    Extension::SetText(m_TitleText, row->TitleName);
    if (row->Subtitle.empty()) return;
    const std::string& remark = row->Subtitle[Random::Range(0, Count(row->Subtitle))];
    m_SubtitleText->SetText(remark.empty() ? "" : Extension::ToLanguage(remark));
}

void Window_Schedule::BeginRolling(int slot) {
    HideDisplays();
    if (RowIn(slot) == kEmpty) return;
    PlayEffect("Number");
    // Puts up only the icons, so the list of changes is dropped; OnUpdate supplies the moving
    // numbers.
    if (const ScheduleInfo* row = RowAt(RowIn(slot))) ShowChangesOf(*row);
}

void Window_Schedule::OnUpdate() {
    if (!m_IsRandomNumber) return;
    m_WaitTime -= Time::Delta();
    if (m_WaitTime >= 0.001f) return;
    // Every tenth of a second each display shows its number and steps on by one, going back to 0
    // after 9.
    m_WaitTime = kFlickerSeconds;
    for (int i = 0; i < kAttributes; ++i) {
        SetDisplayText(i, std::to_string(m_IsRandomVaule[i]));
        if (++m_IsRandomVaule[i] > 9) m_IsRandomVaule[i] = 0;
    }
}

void Window_Schedule::UpdateDayChange(int type) {
    switch (type) {
        case 0: return FinishSlot(kForenoon);
        case 1: return UpdateDay(kAfternoon);
        case 2: return FinishSlot(kAfternoon);
        case 3: return UpdateDay(kNight);
        // Every number other than 0 to 3 ends the day.
        default: return Settle();
    }
}

void Window_Schedule::FinishSlot(int slot) {
    // Must stop before the real changes are written, or the next OnUpdate would overwrite them.
    // The animation is held before the return below, so an empty slot pauses too.
    m_IsRandomNumber = false;
    m_Animator->SetSpeed(0);
    Extension::SetText(m_SubtitleText, "618");
    const ScheduleInfo* row = RowIn(slot) == kEmpty ? nullptr : RowAt(RowIn(slot));
    if (!row) return;

    const std::vector<int> changes = ShowChangesOf(*row);
    for (int i = 0; i < Count(changes); ++i) {
        LogInfo("info.PropertyRandomValue[i]{}info.PropertyState[i]{}", changes[i], row->PropertyState[i]);
        SetDisplayText(i, Signed(changes[i]));
        // Adds up over both slots: +3 in the forenoon and -1 in the afternoon leave 2 for that
        // attribute.
        m_ScheduleVaule[row->PropertyState[i]] += changes[i];
        m_IsRandomVaule[i] = changes[i];
    }
}

// Puts up a display for each of the row's rolled changes, as far as there are displays, and gives those changes.
std::vector<int> Window_Schedule::ShowChangesOf(const ScheduleInfo& row) const {
    HideDisplays();
    if (row.ID < kFirstActivity) return {};
    // A copy, so that trimming leaves the row whole. Of six changes the first four stay, and
    // FinishSlot adds up only those.
    std::vector<int> changes = row.PropertyRandomValue;
    if (Count(changes) > kAttributes) changes.resize(kAttributes);
    for (int i = 0; i < Count(changes); ++i) ShowDisplay(i, row.PropertyState[i]);
    return changes;
}

void Window_Schedule::ShowDisplay(int display, int attribute) const {
    m_ScheduleObject[display]->SetActive(true);
    m_ScheduleObject[display]->Find<Image>("property")->SetSprite(m_PropertySprite[attribute]);
}

void Window_Schedule::SetDisplayText(int display, std::string_view text) const {
    m_ScheduleObject[display]->Find<Text>("vaule")->SetText(text);
}

void Window_Schedule::Settle() {
    LogInfo("Settle ======");
    HideDisplays();
    for (int attribute = 0; attribute < kAttributes; ++attribute) {
        // Here a display's number is the attribute's own, not the place of a change in its row. An
        // attribute whose changes cancel out, such as +2 and -2, gets no display.
        if (m_ScheduleVaule[attribute] == 0) continue;
        ShowDisplay(attribute, attribute);
        SetDisplayText(attribute, Signed(m_ScheduleVaule[attribute]));
    }
    m_Animator->SetSpeed(0);
    Extension::SetText(m_SubtitleText, "619");
    Extension::SetText(m_TitleText, "633");
}

void Window_Schedule::ContinueGame() {
    m_Animator->SetSpeed(1);
}

void Window_Schedule::BtnExitArrange(bool isTouch) {
    // Comes before BtnReset, which empties the slots that CommitDay still checks.
    if (isTouch) CommitDay();
    Tweens::Scale(m_ArrangeTrans, 0.f, kViewSeconds).SetEase(Ease::InBack).OnComplete([this] {
        BtnReset();
        m_ArrangeTrans->SetActive(false);
        // Leaves the panels at the screen's edges, from where the next Open slides them in.
        SlidePanelsOut(kViewSeconds);
        // Settle leaves the speed at 0, and the next day would stand still without this.
        m_Animator->SetSpeed(1);
        // The window's own Close would lead back into this method.
        WindowBase::Close();
        PlayBGM("P_Room");
        Window_Start* home = Window_Start::FindWindow();
        if (home && !DataMgr::IsGuide2() && !DataMgr::IsDoGame("PickUpRest")) home->PickUpRest();
    });
}

void Window_Schedule::CommitDay() {
    for (int i = 0; i < kAttributes; ++i) {
        const Attribute& attribute = kAttributeSettings[i];
        // The total is a change, so it is added to the present value; an attribute with no change
        // is not written.
        if (m_ScheduleVaule[i] != 0) attribute.set(attribute.get() + m_ScheduleVaule[i]);
    }
    if (m_ForenoonIndex == kEmpty || m_AfternoonIndex == kEmpty) CountDoze();
    m_TitleText->SetText("");
    // This mark for the current day is what OwesFirstPlan looks for on day 0.
    Data::SetArrange(Data::GetCurrentDay());
    if (Window_Start* home = Window_Start::FindWindow()) home->ChangeNightAnim();
}

}  // namespace Hollowmere
