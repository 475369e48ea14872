#pragma once

#include "game/windows/window_base.h"

namespace Engine {
class ScrollView;
}

namespace Hollowmere {

struct AchievementInfo;

/// One achievement. What it asks for is a secret until it is earned or its description is bought.
class AchievementItem : public Component {
public:
    static void Describe(Type<AchievementItem>& type);

    void Init(const AchievementInfo& info, Action callback = {});
    void UpdateAchievementInfo(const AchievementInfo& info);
    void OnClickBuy();

private:
    Text *m_TitleText = nullptr, *m_SubtitleText = nullptr;
    Text* m_UseGoldText = nullptr;  ///< written in the template, since all descriptions cost the same
    Image *m_BuyImage = nullptr, *m_CompleteImage = nullptr;
    const AchievementInfo* m_info = nullptr;
    Action m_Callback;
};

/// The list of achievements, with those still to be earned first.
class Window_Achievement : public Window<Window_Achievement, WindowName::Window_Achievement> {
public:
    static void Describe(Type<Window_Achievement>& type);

    void Open() override;

private:
    AchievementItem* m_AchievementItem = nullptr;
    Node* m_ItemParent = nullptr;
    ScrollView* m_ScrollRect = nullptr;
    Text* m_CompleteText = nullptr;
};

}  // namespace Hollowmere
