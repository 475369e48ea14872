#include "game/chapters/ch0/tutorial_room.h"

#include "game/windows/chat/window_chat.h"
#include "game/windows/guide/guide.h"

namespace Hollowmere {

void TutorialRoom::PointAt(const Object* target, std::string_view title, std::string_view stepName, Action next) const {
    Guide::Instance().InitClick(title, target, kSpotRadius, stepName, std::move(next), m_FinishedFlag);
}

void TutorialRoom::SayOnce(std::string_view paragraph, Action next) {
    Window_Chat::StartChat(paragraph, [next = std::move(next)](const ChatEndItem&) { Run(next); });
}

void TutorialRoom::Say(std::string_view paragraph, Action next) {
    Window_Chat::StartChatNoSave(paragraph, [next = std::move(next)](const ChatEndItem&) { Run(next); });
}

void TutorialRoom::Pause(Action next, float seconds) const {
    SetCanUITouch(false);
    DelayStart(seconds, [next = std::move(next)] {
        SetCanUITouch(true);
        next();
    });
}

}  // namespace Hollowmere
