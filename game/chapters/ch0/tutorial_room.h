#pragma once

#include "game/flow/pop_mgr.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {

/// A room that runs a tutorial: a chain of spotlights, dialogues and pauses, each of which starts the next.
/// Nothing is held between links, so a link that does not run simply ends the chain.
class TutorialRoom : public MPanelBase {
protected:
    static constexpr float kSpotRadius = 40;

    /// `finishedFlag` is the game flag that ends this room's tutorial.
    explicit TutorialRoom(std::string_view finishedFlag) : m_FinishedFlag(finishedFlag) {}

    /// Waits for a tap on the target. Once the tutorial is over, nothing shows and `next` never runs.
    void PointAt(const Object* target, std::string_view title, std::string_view stepName, Action next = {}) const;
    /// A paragraph that was seen before ends the chain.
    static void SayOnce(std::string_view paragraph, Action next = {});
    static void Say(std::string_view paragraph, Action next);
    /// Blocks all input; by default for as long as a close-up takes to come or go.
    void Pause(Action next, float seconds = PopMgr::m_PanelMoveTimes) const;

private:
    std::string m_FinishedFlag;
};

}  // namespace Hollowmere
