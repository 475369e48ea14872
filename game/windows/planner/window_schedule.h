#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/tween/tween.h"
#include "game/windows/window_base.h"

namespace Engine {
class AnimationPlayer;
class ScrollView;
}  // namespace Engine

namespace Hollowmere {

class PlayFrameBySprites;
class ScheduleItem;
struct ScheduleInfo;

/// The day planner: the player fills forenoon and afternoon, and then watches the day run.
/// Activities go by their position among the usable ones.
class Window_Schedule : public Window<Window_Schedule, WindowName::Window_Schedule> {
public:
    static void Describe(Type<Window_Schedule>& type);

    void Open() override;
    void Close() override;
    void Check(DataCheck& check) const override;
    void OnUpdate() override;

private:
    enum Phase { kForenoon, kAfternoon, kNight };
    enum Row { kEmpty = -1, kIdleRow, kNightRow, kFirstActivity };
    static constexpr int kAttributes = 4;

    int& RowIn(int slot) { return slot == kForenoon ? m_ForenoonIndex : m_AfternoonIndex; }

    // window_schedule.cpp: making the plan.
    void ReportBadRows();
    Strings FaultsOf(const ScheduleInfo& row) const;
    void RebuildList();
    ScheduleItem* MakeCard(int index, Node* parent) const;
    void Fill(ScheduleItem* card, int index) const;
    void Btn_TouchTriggerClick(int index);
    void OnClickChoose(int index);
    void CancelChoose();
    void BtnReset();
    void BtnArrange();
    void CloseSchedule();
    Tween SlidePanelsOut(float seconds) const;
    void OnValueChanged() {}

    // window_schedule_day.cpp: the day run, which the animation's events lead.
    void BeginDay();
    void UpdateDay(int type);
    void ForenoonBeginSound() { BeginRolling(kForenoon); }
    void AfternoonBeginSound() { BeginRolling(kAfternoon); }
    void BeginRolling(int slot);
    void UpdateDayChange(int type);
    void FinishSlot(int slot);
    void Settle();
    void ContinueGame();
    void BtnExitArrange(bool isTouch);
    void CommitDay();
    std::vector<int> ShowChangesOf(const ScheduleInfo& row) const;
    void ShowDisplay(int display, int attribute) const;
    void SetDisplayText(int display, std::string_view text) const;
    void HideDisplays() const { ActiveObject(m_ScheduleObject, false); }

    ScheduleItem* m_ScheduleItem = nullptr;
    ScrollView* m_ScrollRect = nullptr;
    Node* m_LayoutTans = nullptr;
    std::vector<Node*> m_ScheduleList;
    std::vector<Node*> m_MoveTrans;  ///< the list's panel and the board's
    float m_MoveTimes = 0.5f;
    Image* m_ScheduleImage = nullptr;
    std::vector<Color> m_color;
    std::vector<ScheduleItem*> m_HighlightUpDown;
    std::vector<Node*> m_UpDownTrans;
    std::vector<Image*> m_ChooseLight;
    std::array<Tween, 2> m_lightTween;
    int m_ChooseIndex = -1;
    int m_AutoChoose = kForenoon;
    int m_ForenoonIndex = kEmpty, m_AfternoonIndex = kEmpty;
    bool m_IsMove = false;
    /// Off once the panels slide out, so that a plan cannot be both confirmed and put away.
    bool m_IsPlanning = false;
    std::vector<const ScheduleInfo*> m_CheckedRows;

    std::vector<SpriteRef> m_PropertySprite;  ///< by attribute
    std::vector<SpriteRef> m_ValueSprite;     ///< by tier
    std::vector<SpriteRef> m_BgSprite;        ///< by an activity's id
    std::vector<SpriteRef> m_PlayerSprite;    ///< two frames for each

    Node* m_ArrangeTrans = nullptr;
    AnimationPlayer* m_Animator = nullptr;
    Image* m_BgImage = nullptr;
    PlayFrameBySprites* m_Player = nullptr;
    Text *m_TitleText = nullptr, *m_SubtitleText = nullptr;
    std::vector<Node*> m_ScheduleObject;  ///< the displays of the changes
    std::array<int, kAttributes> m_ScheduleVaule{};
    std::array<int, kAttributes> m_IsRandomVaule{};
    bool m_IsRandomNumber = false;
    float m_WaitTime = 0.1f;
};

}  // namespace Hollowmere
