#pragma once

#include "game/framework/mission_base.h"

namespace Hollowmere {

struct ChatEndItem;

/// The root of chapter 6, Augusta Thorne's house. The chapter plays one tune throughout and ends with the talk at the
/// gate, whose score gives the verdict.
class Mission6 : public MissionBase {
public:
    /// The verdict is the good one from this score on.
    static constexpr int kWinningScore = 80;

    static void Describe(Type<Mission6>& type);

    void Open() override;
    /// Holds the closing talk with Augusta. It can be held again after a verdict.
    void ShowNegotiation();

private:
    void OnNegotiationReport(const ChatEndItem& end);
};

}  // namespace Hollowmere
