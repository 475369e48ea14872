#pragma once

#include "engine/tween/tween.h"
#include "game/windows/window_base.h"

namespace Hollowmere {

/// A slide switch, whose knob stands at "on" in the template. It takes no tap while the knob moves.
struct SettingSwitch {
    static void Describe(Type<SettingSwitch>& type);

    void Init(bool isOn);
    void Slide(bool isOn) const;

    Image* trigger = nullptr;
    Node* knob = nullptr;
    Text* text = nullptr;
    Tween tweener;
};

/// Language, sound, links, and the way out of a chapter.
class Window_Setting : public Window<Window_Setting, WindowName::Window_Setting> {
public:
    static void Describe(Type<Window_Setting>& type);
    /// As a chapter opens it: with the way back home.
    static void OpenWithHomeButton() { OpenShowingHome(true); }
    static void OpenWithoutHomeButton() { OpenShowingHome(false); }

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Open() override;
    void RefreshLanguage();

    void Btn_SoundClick();
    void Btn_SoundBgClick();
    void Btn_ShakeClick();
    /// The next language, and the previous one.
    void Btn_LanguageClick();
    void Btn_LanguageReduct();
    void Btn_Home();
    void Btn_Like();
    void Btn_MoreGame();
    void Btn_Policy();
    void Btn_Agreement();
    void Btn_CustomerSupport();

private:
    static void OpenShowingHome(bool isShown);
    void ChangeLanguage(int code);

    SettingSwitch m_Sound, m_SoundBg, m_Shake;
    Text *m_TitleText = nullptr, *m_LanguageTitleText = nullptr, *m_LanguageText = nullptr;
    Text *m_SoundTitleText = nullptr, *m_SoundMusicText = nullptr, *m_SoundBgTitleText = nullptr,
         *m_ShakeText2 = nullptr;
    Text *m_BackText = nullptr, *m_MoreGameText = nullptr, *m_LikeText = nullptr;
    Text *m_PolicyText = nullptr, *m_AgreementText = nullptr, *m_CustomerSupportText = nullptr;
    Node* m_MaskTrans = nullptr;
    Node* m_HomeGo = nullptr;
    Node *m_LikeObject = nullptr, *m_PolicyObject = nullptr, *m_AgreementObject = nullptr,
         *m_CustomerSupportObject = nullptr;
    int m_NowLanguage = 0;  ///< the one that the labels were last set for
};

}  // namespace Hollowmere
