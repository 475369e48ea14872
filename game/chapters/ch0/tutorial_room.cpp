/*
 * Builds the links of a tutorial chain, spotlight, dialogue and pause, each of which carries the
 * action that starts the next.
 */
#include "game/chapters/ch0/tutorial_room.h"

#include "game/framework/stage.h"

namespace Hollowmere {

void TutorialRoom::PointAt(const Object* target, std::string_view title, std::string_view stepName, Action next) const {
    Screen().PointAt(title, target, kSpotRadius, stepName, std::move(next), m_FinishedFlag);
}

void TutorialRoom::SayOnce(std::string_view paragraph, Action next) {
    Screen().StartChatReporting(paragraph, [next = std::move(next)](const ChatEndItem&) { Run(next); });
}

// The closing `false` is what lets a paragraph already seen play again.
void TutorialRoom::Say(std::string_view paragraph, Action next) {
    Screen().StartChatReporting(
        paragraph, [next = std::move(next)](const ChatEndItem&) { Run(next); }, false);
}

void TutorialRoom::Pause(Action next, float seconds) const {
    SetCanUITouch(false);
    DelayStart(seconds, [next = std::move(next)] {
        // Input returns before `next` runs, so that `next` can block it again.
        SetCanUITouch(true);
        next();
    });
}

}  // namespace Hollowmere
