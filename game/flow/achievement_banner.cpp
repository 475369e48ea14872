#include "game/flow/achievement_banner.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/flow/sound_manager.h"

namespace Hollowmere {
namespace {

constexpr float kSlideInSeconds = 1;
constexpr float kHoldSeconds = 2;
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kDismissSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(AchievementBanner);

void AchievementBanner::Describe(Type<AchievementBanner>& type) {
    type.Field<&AchievementBanner::m_AchievementTitleText>().Field<&AchievementBanner::m_AchievementText>();
}

void AchievementBanner::Check(DataCheck& check) const {
    check.Require(m_AchievementTitleText && m_AchievementText, "both texts must be set");
}

void AchievementBanner::Announce(AchievementTitle news) {
    LogInfo("title{}content{}", news.title, news.content);
    m_AchievementList.push_back(std::move(news));
    if (m_AchievementList.size() == 1) SlideIn();
}

void AchievementBanner::Dismiss() {
    if (!m_AchievementList.empty() && !m_IsLeaving) SlideOut(kDismissSeconds);
}

void AchievementBanner::ShowNext() {
    m_AchievementTweener.Kill();
    SetActive(false);
    if (!m_AchievementList.empty()) m_AchievementList.pop_front();
    if (!m_AchievementList.empty()) SlideIn();
}

void AchievementBanner::SlideIn() {
    m_IsLeaving = false;
    m_AchievementTitleText->SetText(m_AchievementList.front().title);
    m_AchievementText->SetText(m_AchievementList.front().content);
    SoundManager::Instance().PlayEffect("WindowOpen");

    Node* node = GetNode();
    node->SetActive(true);
    node->SetAnchoredPosition({-node->Size().x, node->AnchoredPosition().y});
    m_AchievementTweener = Sequence::Create(this)
                               .Append(Tweens::MoveX(node, 0, kSlideInSeconds))
                               .AppendInterval(kHoldSeconds)
                               .OnComplete([this] { SlideOut(kSlideOutSeconds); });
}

void AchievementBanner::SlideOut(float seconds) {
    m_IsLeaving = true;
    SoundManager::Instance().PlayEffect("WindowClose");
    m_AchievementTweener.Kill();
    m_AchievementTweener = Tweens::MoveX(this, -GetNode()->Size().x, seconds).OnComplete([this] { ShowNext(); });
}

}  // namespace Hollowmere
