#pragma once

#include "engine/tween/tween.h"
#include "game/windows/window_base.h"

namespace Hollowmere {

/// The closing credits: three pages, one above the other.
class Window_End : public Window<Window_End, WindowName::Window_End> {
public:
    static void Describe(Type<Window_End>& type);

    void OnEnable() override;
    /// 0 rolls from the first page to the second and only then offers the way out. 1 shows the second page, any
    /// other the third.
    void OpenTyep(int type);

    /// Goes home, where the last case is stamped.
    void Btn_Close();
    void Btn_Taptap();
    void Btn_Weibo();
    void Btn_MoreGame();

private:
    Node *m_Obj1 = nullptr, *m_Obj2 = nullptr;
    Node* m_Content = nullptr;
    Node* m_CloseBtn = nullptr;
    Image* m_moreGame = nullptr;
    Tween m_Roll;
};

}  // namespace Hollowmere
