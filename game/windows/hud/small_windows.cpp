/*
 * Holds two small HUD windows and the delayed fade-in for a box's contents, which
 * Window_GamesPlayed starts each time it opens.
 */
#include "game/windows/hud/small_windows.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/extension.h"

namespace Hollowmere {

REGISTER_COMPONENT(Window_GamesPlayed);
REGISTER_COMPONENT(Window_Collect);

void FadeContentsIn(CanvasGroup* contents) {
    // A fade left from an earlier opening would go on changing the alpha, so it is stopped before
    // the contents are hidden.
    Tweens::Kill(contents);
    contents->SetAlpha(0);
    Tweens::Fade(contents, 1, 1).SetDelay(1);
}

void Window_GamesPlayed::Describe(Type<Window_GamesPlayed>& type) {
    type.Extends<WindowBase>()
        .Field<&Window_GamesPlayed::m_contentObject>()
        .Field<&Window_GamesPlayed::m_contentText>();
}

void Window_GamesPlayed::Open() {
    WindowBase::Open();
    FadeContentsIn(m_contentObject);
}

void Window_GamesPlayed::ShowContent(std::string_view textId) {
    Extension::SetText(m_contentText, textId);
}

// Closing the card also closes the chat and leads back to the start.
void Window_Collect::Close() {
    WindowBase::Close();
    Window_Chat::CloseWindow();
    GameManager::Instance().BackToStart();
}

}  // namespace Hollowmere
