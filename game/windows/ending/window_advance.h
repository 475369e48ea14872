#pragma once

#include "game/windows/window_base.h"

namespace Engine {
class Button;
}

namespace Hollowmere {

/// The trailer, which takes the place of sleep once the last day has come.
class Window_Advance : public Window<Window_Advance, WindowName::Window_Advance> {
public:
    static void Describe(Type<Window_Advance>& type);

    void Open() override;
    void Close() override;

    void Btn_Like();
    void OnClickSina() { Visit("social"); }
    void OnClickTapTap() { Visit("makerOnTapTap"); }
    void ONClickRecommend() { Visit("recommendedGame"); }
    void Btn_MoveRecommend() {}
    void OnClickGameOver();

private:
    void Visit(std::string_view link) const;

    Button* m_recommendButton = nullptr;
};

}  // namespace Hollowmere
