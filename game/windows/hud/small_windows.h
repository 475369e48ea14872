#pragma once

#include "game/windows/window_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Hollowmere {

/// Hides a box's contents, and fades them in a second after the box has come up.
void FadeContentsIn(CanvasGroup* contents);

/// Says how the open puzzle is played.
class Window_GamesPlayed : public Window<Window_GamesPlayed, WindowName::Window_GamesPlayed> {
public:
    static void Describe(Type<Window_GamesPlayed>& type);

    void Open() override;
    void ShowContent(std::string_view textId);

private:
    CanvasGroup* m_contentObject = nullptr;
    Text* m_contentText = nullptr;
};

/// A closing card, which leads back to the start window.
class Window_Collect : public Window<Window_Collect, WindowName::Window_Collect> {
public:
    static void CloseWindow() {}

    void Close() override;
};

}  // namespace Hollowmere
