#pragma once

#include <vector>

#include "game/windows/window_base.h"

namespace Engine {
class Button;
}

namespace Hollowmere {

/// The prize wheel. Each spin takes one of the day's stock, and is unlocked by a rewarded video.
class Window_Lucky : public Window<Window_Lucky, WindowName::Window_Lucky> {
public:
    enum class State {
        None,
        Start,     ///< spinning, with no prize drawn yet
        Prepared,  ///< spinning, with the stop angle known
        End,       ///< slowing down
    };
    /// What the prizes are called. Either is paid in gold.
    enum Unit { kJade = 1, kGold = 2 };

    static void Describe(Type<Window_Lucky>& type);
    using Window::OpenWindow;
    static Window_Lucky* OpenWindow(int type);

    void Open() override;
    void OnUpdate() override;
    void SetType(int type);

    void Btn_LockVideo();
    void OnStartClick();
    /// Stops anywhere and pays the last prize again, for free. No button may call it.
    void OnRandomClick();

    State CurState() const { return m_State; }
    void SetCurState(State state);
    float EndAngle() const { return m_EndAngle; }
    /// The wheel stops at that angle after two more turns.
    void SetEndAngle(float degrees);
    float GetCurClockwiseAngle() const;

    int GetLuckyID = -1;  ///< the prize of the last draw

private:
    void OpenShow();
    void ShowStock();
    void StrarTimeDown();
    void OnStopClick();
    void SlowDown();
    void Pay() const;

    Node* node = nullptr;
    Button *m_BtnStart = nullptr, *m_LockVidoBtn = nullptr, *m_CloseBtn = nullptr;
    Text *m_NotCountText = nullptr, *m_SyCountText = nullptr;
    std::vector<Text*> m_LuckyText;
    int velocity = 3000;  ///< degrees a second
    float AcceleateTime = 1;
    float m_MinTime = 3;

    State m_State = State::None;
    float m_EndAngle = 0, m_SlowingAngle = 0;  ///< clockwise
    float m_SpinTime = 0;
    int m_Type = kGold;
};

}  // namespace Hollowmere
