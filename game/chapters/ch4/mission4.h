#pragma once

#include "game/framework/mission_base.h"

namespace Hollowmere {

struct ChatEndItem;

/// The root of chapter 4. The snowfields and what lies under them have their own music, and the chapter ends with the
/// negotiation by the stove, whose score gives the verdict.
class Mission4 : public MissionBase {
public:
    /// The verdict is the good one from this score on.
    static constexpr int kWinningScore = 80;

    static void Describe(Type<Mission4>& type);

    void Open() override;
    /// Holds the closing negotiation with Sunniva. It can be held again after a verdict.
    void ShowNegotiation();

private:
    void OnNegotiationReport(const ChatEndItem& end);
};

}  // namespace Hollowmere
