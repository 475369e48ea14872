#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/framework/mission_base.h"

namespace Hollowmere {

struct ChatEndItem;
class LockBase;
class OperationItem;

/// The root of chapter 7, Cornelius Pell's village. The first part's rooms have one tune and the second part's
/// another; the chapter ends with the talk whose closing paragraph gives the verdict by the score. It also keeps the
/// bats, the pulleys and the badge, which the rooms' hotspots report to, and holds the three locks whose codes other
/// close-ups draw.
class Mission7 : public MissionBase {
public:
    /// The verdict is the good one from this score on.
    static constexpr int kWinningScore = 80;
    static constexpr int kMaxPulleys = 2;
    static constexpr float kPulleyDelay = 1;

    static void Describe(Type<Mission7>& type);
    /// The chapter-7 root above this node, else the chapter now open if it is chapter 7. The chapter sets its close-ups
    /// up before the manager names it the current one, so the root above comes first; a close-up made from the bag has
    /// none above it.
    static const Mission7* Of(const Node& node);

    void Check(DataCheck& check) const override;
    /// Also notes where the pulleys stand as the chapter is laid out.
    void Init(MissionName name) override;
    void Open() override;

    /// The tune of the part that the room named `panel` belongs to.
    const char* PartMusic(std::string_view panel) const;
    /// Part 2's tune, for a room of part 2 with no root above it.
    static const char* SecondPartMusic();

    /// A moment later the pulleys are back where they stood and at their own size.
    void InitPulley();
    void ShowNegotiation();
    /// Turns the current room over, or back, when it can be turned.
    void ChildMove();
    /// Saved once every bat has been moved.
    void BatMoveOver();
    /// The badge taken before the lurker in the church was found.
    void GetBadge();

    LockBase* ConcealedLock() const { return _M7ConcealedLockLock; }
    LockBase* SteleLock() const { return m_C7MRSteleLock; }
    LockBase* PasswordLock() const { return m_M7MRPasswordLock; }
    const std::vector<Vec2>& PulleyPlaces() const { return m_PulleyVector; }

    LockBase* _M7ConcealedLockLock = nullptr;
    LockBase* m_C7MRSteleLock = nullptr;
    LockBase* m_M7MRPasswordLock = nullptr;
    std::vector<OperationItem*> m_BatItem;
    std::vector<Node*> m_PulleyRect;

private:
    void OnNegotiationReport(const ChatEndItem& end);

    std::vector<Vec2> m_PulleyVector;
};

}  // namespace Hollowmere
