#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "game/windows/window_base.h"

namespace Hollowmere {

/// One line of the list of the maker's other games.
class Window_MoreGameItem : public Component {
public:
    static void Describe(Type<Window_MoreGameItem>& type);

    void OnCreate() override;
    void OnClick();
    void SetIndex(int index);

    Text* m_GameName = nullptr;
    std::string m_IOSUrl, m_GooglePlayUrl, m_TapTapUrl, m_3839Url, m_Url;
    SpriteRef m_BigSprite;
    int m_ID = 0;
    int m_Index = 0;
    std::function<void(Window_MoreGameItem&)> OnClickCall;
};

/// The maker's other games. It shows their pictures in turn, or the one that the player picks.
class Window_MoreGame : public Window<Window_MoreGame, WindowName::Window_MoreGame> {
public:
    static void Describe(Type<Window_MoreGame>& type);
    /// Always from the base textures, whichever archive is named.
    static void ChangeImageSprite(std::string_view abName, Image* srcImage, std::string_view AB_SpriteName);

    void Check(DataCheck& check) const override;
    void OnCreate() override;

    void NextGame();
    void ItemMove(const Window_MoreGameItem& mgitem);
    void BtnClickItem(const Window_MoreGameItem& item);
    /// Counted from 1.
    void Btn_Select(int index);
    void Btn_BGClick();
    void Btn_Close();

private:
    void Interrupt(int index);
    void CrossFade(const SpriteRef& picture, int line);
    void ScheduleNextGame();

    Node* m_ItemIOSParent = nullptr;
    Image *m_BgImage1 = nullptr, *m_BgImage2 = nullptr;  ///< the picture that comes, and the one that goes
    Node* m_CursorTran = nullptr;
    Image* m_DownImage = nullptr;
    int m_Index = 0;
    int m_Num = 1;
    std::vector<Window_MoreGameItem*> items;
};

}  // namespace Hollowmere
