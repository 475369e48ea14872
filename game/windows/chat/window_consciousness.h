#pragma once

#include <deque>

#include "engine/time/routine.h"
#include "game/windows/window_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Hollowmere {

/// The score that pops up during a negotiation and counts to its new value.
class Window_Consciousness : public Window<Window_Consciousness, WindowName::Window_Consciousness> {
public:
    static void Describe(Type<Window_Consciousness>& type);

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Close() override;

    /// At once.
    void SetConsciousness(int consciousness);
    /// Counts to the value when those before it have been shown.
    void ShowConsciousness(int consciousness);
    /// A tap dismisses the present count.
    void Btn_Consciousness();
    void CloseAll() { m_ConsciousnessList.clear(); }

private:
    Routine CountUp();
    Routine Leave(float pause);
    void ShowNumber(int score);
    void Dissolve(float to, float seconds);
    void SetEffect(float factor);

    int m_Score = 30;
    std::deque<int> m_ConsciousnessList;  ///< the first is being shown
    float m_Effect = 1;
    bool m_IsLeaving = false;

    Image* m_ConsciousnessImage = nullptr;
    Text* m_ConsciousnessText = nullptr;
    Image* m_ArrowTrans = nullptr;
    std::vector<Color> m_Color{kWhite, kWhite};  ///< for a rise, for a fall
    CanvasGroup* m_bg = nullptr;
};

}  // namespace Hollowmere
