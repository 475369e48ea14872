#pragma once

#include "game/windows/window_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Hollowmere {

/// The one alert and confirmation box. Open it, then call a form; its buttons close it before they act.
/// A caller that may be gone before the answer wraps its action in `Guard`.
class Window_CW : public Window<Window_CW, WindowName::Window_CW> {
public:
    static void Describe(Type<Window_CW>& type);
    /// Whether the player has that much gold. Shows the shortage notice when not.
    static bool CanAfford(int price);
    /// Takes the gold if the player can afford it.
    static bool TryPay(int price);
    /// Writes a price the one way the game shows prices: the bare number, which stands beside its coin.
    static void ShowPrice(Text* price, int gold);

    void Open() override;
    void Close() override;
    void Btn_CWYes();
    void Btn_CWCancel();

    void ShowGoldNotEnough(Action yesCall = {});
    /// These two take the gold after the action.
    void ShowSkipConfirm(int ConsumeNum, Action YesCallback);
    void ShowUseGoldConfirm(int ConsumeNum, Action YesCallback);
    void ShowADConfirm(int Num);
    void ShowAdEnough();
    /// Pays at once.
    void ShowRewardGold(int Num);
    void ShowAppraiseConfirm(int Num);
    void ShowAdNotReady();
    void ShowConnectionFailed();
    void ShowCongratulation(Action m_SelectFinishCallBack);
    void ShowGuidBreak(Action callBack);
    void ShowUnlockCondition(std::string_view content);
    /// The action handles the gold.
    void BuyClueConfirm(int number, Action callBack);
    void BuyTransformationConfirm(int number, std::string_view name, Action callBack);
    void DeleteMission(std::string_view name, Action callBack);
    void ShowCustomerSupport();
    void ShowDeleteSave(const WindowBase*) {}

private:
    /// The title is a language id, the content a ready text.
    void OpenCWOk(std::string_view titleId, std::string_view content, Action ok = {}, std::string_view labelId = "202");
    void OpenCWYesNo(std::string_view titleId, std::string_view content, Action yes, std::string_view labelId = "202");
    void Fill(std::string_view titleId, std::string_view content, bool asks, Action yes);

    Text* m_CWTitleText = nullptr;
    Text* m_CWContent = nullptr;
    Text *m_CWOKText = nullptr, *m_CWYesText = nullptr, *m_CWNoText = nullptr;
    Node *m_CWOkGo = nullptr, *m_CWYNGo = nullptr;
    CanvasGroup* m_contentObject = nullptr;
    Action m_YesCallback, m_CancelCallback;
};

}  // namespace Hollowmere
