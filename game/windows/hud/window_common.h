#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

class MissionBase;

/// The HUD of a chapter: gold, hints, the wheel, settings, and the buttons that the open lock asks for.
class Window_Common : public Window<Window_Common, WindowName::Window_Common> {
public:
    static void Describe(Type<Window_Common>& type);
    /// Null while the HUD is switched off.
    static Window_Common* OpenWindow();
    /// `PlayTipsAnimation` on the HUD, if it is there.
    static void RestartHintTimer();

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Open() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;

    void ShowSkipBtn(int SkipNum, Action SkipCallBack);
    void HideSkipBtn();
    void ShowResetBtn(Action resetCallBack);
    void HideReset();
    void ShowGamesArePlayed(std::string_view info);
    void HideGamesArePlayed();
    void RefreshTotalGold() override;
    void RefreshLanguageText();
    void RefreshName(const MissionBase* Mission);

    // The hint button wiggles when a minute has passed with nothing opened.
    void PlayTipsAnimation();
    void StopTipsAnimation();
    void RestTipsInterstitialTime();
    void ShowTipAnimation();

    void Btn_Skip();
    void Btn_Reset();
    void OnClickGamesArePlayed();
    void Btn_Help();
    void Btn_Lucky();
    void Btn_BackToStart();
    void Btn_PanelClose();
    void Btn_PopClose();
    void Btn_PlayPrompt();
    void Btn_Item();
    void Btn_Map();
    void Btn_Delete();

    /// The hint button's picture, where the tutorial points.
    Image* m_magnifierImage = nullptr;

private:
    void ShowClickEffect();

    Image* m_SkipImage = nullptr;
    Text* m_SkipNumText = nullptr;
    Image* m_ResetImage = nullptr;
    Image* m_GamePlayImage = nullptr;
    Text* m_GoldText = nullptr;
    Text* m_MissionNameText = nullptr;
    Text *m_SkipText = nullptr, *m_ResetText = nullptr, *m_GamePlayText = nullptr, *m_TipText = nullptr,
         *m_FreeText = nullptr;
    Image* m_ClickEffectTrans = nullptr;
    Node *m_Item = nullptr, *m_Map = nullptr;

    Action m_SkipCallBack, m_ResetCallBack;
    int m_SkipNum = 0;
    std::string m_gamePlayInfo;
    double m_tipsAttackTimer = 0;       ///< game time of the next wiggle
    bool m_isShowTipAnimation = false;  ///< wiggling or suspended: the timer stands still
};

}  // namespace Hollowmere
