#pragma once

#include "services/maker/overlay/overlay.h"

/// Minors play from 20:00 to 20:59 on rest days only. At any other time this tip covers the game, and its one button
/// quits. A player with no stored number counts as a minor.
class Pop_NonageTip : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_NonageTip>& type);

    /// Runs `closeAction` if the player may play now, else opens the tip. From the first call on, the check is
    /// repeated each time the player comes back to the game.
    static void IfNeedOpen(Engine::Action closeAction);
    /// The rule on hours and days alone.
    static void IsNotNonageTimeOpen(Engine::Action closeAction);
    static void Open(Engine::Action closeAction);

private:
    void OnBtn_KnowClick();

    Engine::Action closeAction;
};
