#pragma once

#include "game/framework/mission_base.h"

namespace Hollowmere {

struct ChatEndItem;

/// The root of chapter 5. The classrooms and the office each have their tune, and the chapter ends with the talk in
/// the music room, whose score gives the verdict.
class Mission5 : public MissionBase {
public:
    /// The verdict is the good one from this score on.
    static constexpr int kWinningScore = 80;

    static void Describe(Type<Mission5>& type);

    void Open() override;
    /// Holds the closing talk with Mina. It can be held again after a verdict.
    void ShowNegotiation();
    /// The duct grille's remark, once a spanner has been used on it.
    void OnClickOne();

private:
    void OnNegotiationReport(const ChatEndItem& end);
};

}  // namespace Hollowmere
