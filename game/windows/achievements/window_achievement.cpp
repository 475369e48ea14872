/*
 * Fills the achievements list each time the window opens, cloning one row per achievement from a
 * template, and sells the descriptions of those not yet known. A row's look is derived from the
 * saved game flags, so buying just sets a flag and draws the row again. The order and the count
 * are worked out on opening only.
 */
#include "game/windows/achievements/window_achievement.h"

#include <fmt/format.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/data/content/achievement_manager.h"
#include "game/flow/sound_manager.h"
#include "game/windows/hud/window_cw.h"

namespace Hollowmere {

REGISTER_COMPONENT(AchievementItem);
REGISTER_COMPONENT(Window_Achievement);

void AchievementItem::Describe(Type<AchievementItem>& type) {
    using Row = AchievementItem;
    type.Field<&Row::m_TitleText>()
        .Field<&Row::m_SubtitleText>()
        .Field<&Row::m_UseGoldText>()
        .Field<&Row::m_BuyImage>()
        .Field<&Row::m_CompleteImage>()
        .Operation("OnClickBuy", &Row::OnClickBuy);
}

void AchievementItem::Init(const AchievementInfo& info, Action callback) {
    m_Callback = std::move(callback);
    UpdateAchievementInfo(info);
}

void AchievementItem::UpdateAchievementInfo(const AchievementInfo& info) {
    // Kept for OnClickBuy, so the record must outlive the row.
    m_info = &info;
    const AchievementManager& achievements = AchievementManager::Instance();
    // Either flag counts as earned, and earned implies known. With only Complete set, the subtitle
    // and the complete image show; with only Unlock set, the subtitle shows without that image.
    const bool isEarned = DataMgr::IsDoGame(info.Complete) || DataMgr::IsDoGame(info.Title);
    const bool isKnown = isEarned || DataMgr::IsDoGame(info.Unlock);
    m_TitleText->SetText(achievements.GetAchievementWord(info.Title));
    m_SubtitleText->SetText(isKnown ? achievements.GetAchievementWord(info.Subtitlee) : "???");
    m_BuyImage->SetActive(!isKnown);
    m_CompleteImage->SetActive(isEarned);
}

void AchievementItem::OnClickBuy() {
    SoundManager::Instance().PlayButtonEffect();
    // The flag is saved only after the payment succeeds; a refused one leaves the row as it was.
    if (!Window_CW::TryPay(m_info->UseGold)) return;
    DataMgr::SaveDoGame(m_info->Unlock);
    UpdateAchievementInfo(*m_info);
}

void Window_Achievement::Describe(Type<Window_Achievement>& type) {
    using List = Window_Achievement;
    type.Extends<WindowBase>()
        .Field<&List::m_AchievementItem>()
        .Field<&List::m_ItemParent>()
        .Field<&List::m_ScrollRect>()
        .Field<&List::m_CompleteText>();
}

void Window_Achievement::Open() {
    WindowBase::Open();
    AchievementManager& achievements = AchievementManager::Instance();
    // Sorted before the rows are cloned, since they are added in the list's order.
    achievements.AchievementStort();

    DestroyChildren(m_ItemParent);
    for (const AchievementInfo* info : achievements.GetachievementData()) {
        AchievementItem* row = Clone(m_AchievementItem, m_ItemParent);
        row->GetNode()->SetScale(1);
        row->SetActive(true);
        row->Init(*info);
    }
    // A list still gliding from an earlier scroll would drift away from the position set next.
    m_ScrollRect->StopMovement();
    m_ItemParent->SetAnchoredPosition({0, 0});
    m_CompleteText->SetText(
        fmt::format("{}/{}", achievements.GetCompleteCount(), achievements.GetachievementData().size()));
}

}  // namespace Hollowmere
