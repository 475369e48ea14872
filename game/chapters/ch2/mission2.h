#pragma once

#include "game/framework/mission_base.h"

namespace Hollowmere {

struct ChatEndItem;

/// The root of chapter 2. Its two parts have their own music, and the chapter ends with the negotiation by the fire.
class Mission2 : public MissionBase {
public:
    static void Describe(Type<Mission2>& type);

    void Open() override;
    /// Plays the wood gear's sound after `times` seconds, unless the chapter has closed by then.
    void DelayedPlaySoundWoodGear(float times);
    /// Holds the closing negotiation with Kit. It plays again after a quit, even once some of it was seen.
    void ShowNegotiation();

private:
    void OnNegotiationReport(const ChatEndItem& end);
};

}  // namespace Hollowmere
