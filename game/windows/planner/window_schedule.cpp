/*
 * Lets the player lay out a day: it lists the activities as cards, moves a tapped one to a slot on
 * the board and hands the plan to the day run. Open rebuilds the list and turns m_IsPlanning on; a
 * tap flies a copy of the card to a slot and stores its index on landing. BtnArrange and
 * CloseSchedule both turn m_IsPlanning off and slide the panels out, the first into BeginDay, the
 * second into closing. The day run reads the two stored indexes, and BtnReset empties them.
 */
#include "game/windows/planner/window_schedule.h"

#include <fmt/ranges.h>

#include "engine/animation/animation_player.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/data/content/schedule_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/planner/schedule_item.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

constexpr float kRowHeight = 110, kListPadding = 10;
constexpr float kZigzag[] = {0, 50, 100, 50};
/// From the board's corner to the list's.
constexpr float kListOffsetX = -540;
constexpr float kFlightSeconds = 0.5f;
constexpr float kDimLight = 0.5f;

/// The tutorial's request to plan a day, which is also its refusal to leave.
void AskForAPlan() {
    Window_Chat::StartChatNoSave("D0_036");
}

// True until IsGuide2 holds or day 0 is marked as arranged. CommitDay sets that mark for the
// current day.
bool OwesFirstPlan() {
    return !DataMgr::IsGuide2() && !GameDataManager::IsArrange(0);
}

}  // namespace

REGISTER_COMPONENT(Window_Schedule);

void Window_Schedule::Describe(Type<Window_Schedule>& type) {
    using Self = Window_Schedule;
    type.Extends<WindowBase>()
        .Field<&Self::m_ScheduleItem>()
        .Field<&Self::m_ScrollRect>()
        .Field<&Self::m_LayoutTans>()
        .Field<&Self::m_MoveTrans>()
        .Field<&Self::m_MoveTimes>()
        .Field<&Self::m_ScheduleImage>()
        .Field<&Self::m_color>()
        .Field<&Self::m_HighlightUpDown>()
        .Field<&Self::m_UpDownTrans>()
        .Field<&Self::m_ChooseLight>()
        .Field<&Self::m_PropertySprite>()
        .Field<&Self::m_ValueSprite>()
        .Field<&Self::m_BgSprite>()
        .Field<&Self::m_PlayerSprite>()
        .Field<&Self::m_ArrangeTrans>()
        .Field<&Self::m_Animator>()
        .Field<&Self::m_BgImage>()
        .Field<&Self::m_Player>()
        .Field<&Self::m_TitleText>()
        .Field<&Self::m_SubtitleText>()
        .Field<&Self::m_ScheduleObject>()
        .Operation("OnClickChoose", &Self::OnClickChoose)
        .Operation("BtnReset", &Self::BtnReset)
        .Operation("BtnArrange", &Self::BtnArrange)
        .Operation("CloseSchedule", &Self::CloseSchedule)
        .Operation("OnValueChanged", &Self::OnValueChanged)
        .Operation("ForenoonBeginSound", &Self::ForenoonBeginSound)
        .Operation("AfternoonBeginSound", &Self::AfternoonBeginSound)
        .Operation("UpdateDayChange", &Self::UpdateDayChange)
        .Operation("ContinueGame", &Self::ContinueGame)
        .Operation("BtnExitArrange", &Self::BtnExitArrange);
}

void Window_Schedule::Check(DataCheck& check) const {
    // Slots index these lists directly as 0 and 1, and SlidePanelsOut takes panels 0 and 1, so
    // each needs exactly two entries.
    check.Require(Count(m_MoveTrans) == 2 && Count(m_HighlightUpDown) == 2 && Count(m_UpDownTrans) == 2 &&
                      Count(m_ChooseLight) == 2,
                  "needs two panels, and two slots with their cards and lights");
    // Settle shows each attribute on the display with the same number, so both lists need one
    // entry per attribute.
    check.Require(Count(m_PropertySprite) == kAttributes && Count(m_ScheduleObject) == kAttributes,
                  "needs an icon and a display for each attribute");
    // CancelChoose and BtnReset take the first entry of these lists without a test.
    check.Require(!m_color.empty() && !m_BgSprite.empty(), "needs the board's colour and backgrounds");
    for (const Node* display : m_ScheduleObject) {
        check.Require(display && display->Find<Image>("property") && display->Find<Text>("vaule"),
                      "a display needs the image \"property\" and the text \"vaule\"");
    }
}

void Window_Schedule::Open() {
    WindowBase::Open();
    // Comes first, because the report and the list below both read this data.
    ScheduleManager::Instance().UpdateScheduleData();
    ReportBadRows();
    RebuildList();
    m_IsPlanning = true;
    for (Node* panel : m_MoveTrans) {
        // A slide that is still running would move the same panel against the new one.
        Tweens::Kill(panel);
        Tweens::MoveLocal(panel, Vec2(0), m_MoveTimes);
    }
    if (OwesFirstPlan()) AskForAPlan();
}

void Window_Schedule::Close() {
    if (OwesFirstPlan()) return AskForAPlan();
    // Passing false leaves without CommitDay, so the attributes stay as they were.
    BtnExitArrange(false);
}

// Each is reported once, here. The cards and the day run just leave out what they cannot show.
void Window_Schedule::ReportBadRows() {
    for (const ScheduleInfo* row : ScheduleManager::Instance().GetScheduleData().scheduleData) {
        if (Has(m_CheckedRows, row)) continue;
        m_CheckedRows.push_back(row);
        const Strings faults = FaultsOf(*row);
        if (!faults.empty()) LogError("The activity {} has {}", row->TitleName, fmt::join(faults, ", "));
    }
}

Strings Window_Schedule::FaultsOf(const ScheduleInfo& row) const {
    // A pair needs its second frame: ten frames make pairs 0 to 4 valid, as pair 4 ends at frame
    // 9.
    const auto hasFrames = [this](int pair) { return InRange(m_PlayerSprite, 2 * pair + 1); };
    Strings faults;
    // The ID picks the scene of the day run, which needs a background and a pair of frames.
    // ImageType picks only the card's picture.
    if (!InRange(m_BgSprite, row.ID) || !hasFrames(row.ID)) faults.push_back(fmt::format("no scene {}", row.ID));
    if (!hasFrames(row.ImageType)) faults.push_back(fmt::format("no picture {}", row.ImageType));
    if (Count(row.PropertyState) > kAttributes) faults.emplace_back("too many changes");
    for (const int tier : row.PropertyNumber) {
        if (!InRange(m_ValueSprite, tier)) faults.push_back(fmt::format("no tier {}", tier));
    }
    return faults;
}

void Window_Schedule::RebuildList() {
    for (Node* card : m_ScheduleList) Destroy(card);
    m_ScheduleList.clear();
    // FinishSlot adds to these totals and BtnReset leaves them alone, so they start from zero
    // here. Otherwise the last day's changes would count again.
    m_ScheduleVaule = {};

    // Rows 0 and 1 are the idle and the night row, which are not offered. A count of 12 gives 10
    // cards and a list 1110 high.
    const int activities = ScheduleManager::Instance().GetScheduleDataCount() - kFirstActivity;
    m_LayoutTans->SetSize({m_LayoutTans->Size().x, kRowHeight * activities + kListPadding});
    for (int place = 0; place < activities; ++place) {
        const int index = kFirstActivity + place;
        Node* card = MakeCard(index, m_LayoutTans)->GetNode();
        // The x offsets repeat every four cards: place 5 stands at x 50, y -550.
        card->SetAnchoredPosition({kZigzag[place % Count(kZigzag)], -kRowHeight * place});
        // The button keeps the row index, not the place: the card at place 3 reports 5.
        card->GetOrAdd<Button>()->onClick.Add([this, index] { Btn_TouchTriggerClick(index); });
        m_ScheduleList.push_back(card);
    }
}

ScheduleItem* Window_Schedule::MakeCard(int index, Node* parent) const {
    ScheduleItem* card = Clone(m_ScheduleItem, parent);
    // Makes the clone visible even where the template is switched off.
    card->SetActive(true);
    Fill(card, index);
    return card;
}

void Window_Schedule::Fill(ScheduleItem* card, int index) const {
    if (const ScheduleInfo* row = ScheduleManager::Instance().GetScheduleInfoForID(index)) {
        // The picture comes from m_PlayerSprite, as a pair of frames. A missing row leaves the
        // card as it is.
        card->UpdateScheduleInfo(*row, m_PlayerSprite, m_PropertySprite, m_ValueSprite);
    }
}

void Window_Schedule::Btn_TouchTriggerClick(int index) {
    // One flight at a time, and none once the panels are leaving.
    if (m_IsMove || !m_IsPlanning) return;
    PlayEffect("ClickQ");
    m_IsMove = true;
    Node* copy = MakeCard(index, m_ScheduleImage->GetNode())->GetNode();
    // The copy hangs under the board, while the card's position counts from the scrolled list.
    // With the list at y 220, the card at place 3 (50, -330) starts its flight at (-490, -110).
    const Vec2 listOffset{kListOffsetX, m_LayoutTans->AnchoredPosition().y};
    copy->SetAnchoredPosition(m_ScheduleList[index - kFirstActivity]->AnchoredPosition() + listOffset);

    // A slot that the player picked goes before the automatic one. It is worked out again on
    // landing, so the stored slot follows a choice made during the flight.
    const auto target = [this] { return m_ChooseIndex < 0 ? m_AutoChoose : std::min<int>(m_ChooseIndex, kAfternoon); };
    Tweens::Move(copy, m_UpDownTrans[target()]->AnchoredPosition(), kFlightSeconds).OnComplete([=, this] {
        m_IsMove = false;
        const int slot = target();
        RowIn(slot) = index;
        m_HighlightUpDown[slot]->SetActive(true);
        Fill(m_HighlightUpDown[slot], index);
        // With no slot picked, the first tap fills the forenoon and the second the afternoon.
        // Later taps replace the afternoon until BtnReset.
        if (m_ChooseIndex < 0) m_AutoChoose = kAfternoon;
        Destroy(copy);
    });
}

void Window_Schedule::OnClickChoose(int index) {
    PlayEffect("ClickQ");
    CancelChoose();
    // CancelChoose leaves m_ChooseIndex alone, so the old choice can still be compared here:
    // clicking the chosen slot again gives -1 and unpicks it.
    m_ChooseIndex = index != m_ChooseIndex && InRange(m_ChooseLight, index) ? index : -1;
    if (m_ChooseIndex < 0) return;
    Image* light = m_ChooseLight[index];
    light->SetAlpha(kDimLight);
    // The pulse has no end of its own, so it is kept by slot for CancelChoose to kill.
    m_lightTween[index] = Sequence::Create(this)
                              .Append(Tweens::Fade(light, 1, 1))
                              .Append(Tweens::Fade(light, kDimLight, 1))
                              .SetLoops(kEndless, LoopType::Yoyo);
}

void Window_Schedule::CancelChoose() {
    Tweens::Recolor(m_ScheduleImage, m_color.front(), 1);
    // Killed before the lights are hidden, as a running pulse would go on changing their alpha.
    for (const Tween& pulse : m_lightTween) pulse.Kill();
    InVisiable(m_ChooseLight);
}

// Also called at the end of BtnExitArrange, so a finished day leaves both slots empty.
// CloseSchedule does not call it.
void Window_Schedule::BtnReset() {
    PlayEffect("TouchButton");
    CancelChoose();
    m_ChooseIndex = -1;
    m_AutoChoose = kForenoon;
    m_ForenoonIndex = m_AfternoonIndex = kEmpty;
    for (ScheduleItem* card : m_HighlightUpDown) {
        card->SetActive(false);
        card->ScheduleInfoReset(m_BgSprite);
    }
}

void Window_Schedule::BtnArrange() {
    if (!m_IsPlanning) return;
    PlayEffect("TouchButton");
    // One filled slot is enough. The empty one runs as the idle row, and CommitDay then counts a
    // doze.
    if (m_ForenoonIndex == kEmpty && m_AfternoonIndex == kEmpty) {
        ShowTop("C_008");
        return LogInfo("选择安排");
    }
    // Turned off before the slide, so a second press during it cannot start the day twice.
    m_IsPlanning = false;
    CancelChoose();
    SlidePanelsOut(m_MoveTimes).OnComplete([this] { BeginDay(); });
}

void Window_Schedule::CloseSchedule() {
    if (!m_IsPlanning) return;
    PlayEffect("WindowClose");
    // Stricter than Close: while IsGuide2 is false this button refuses even if day 0 is arranged.
    if (!DataMgr::IsGuide2()) return AskForAPlan();
    m_IsPlanning = false;
    // Calls the base directly, because this window's own Close would go through BtnExitArrange and
    // the day view.
    SlidePanelsOut(m_MoveTimes).OnComplete([this] { WindowBase::Close(); });
}

Tween Window_Schedule::SlidePanelsOut(float seconds) const {
    const float edge = UIRoot::Instance().m_FullScreenSize.x / 2;
    for (const Node* panel : m_MoveTrans) Tweens::Kill(panel);
    Tweens::MoveLocalX(m_MoveTrans[0], -edge, seconds);
    // Both slides last equally long, so the end of this one stands for both. A screen 1920 wide
    // sends the panels to -960 and 960.
    return Tweens::MoveLocalX(m_MoveTrans[1], edge, seconds);
}

}  // namespace Hollowmere
