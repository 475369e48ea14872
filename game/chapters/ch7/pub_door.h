#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;
class PlayFrameBySprites;

/// The pub's door, answered to a knock in rhythm once the coin is in the slot: knock, wait two seconds or more, knock,
/// knock again within a second, then leave it be for a second. An eye shows behind the grille at each of the first two
/// knocks; a knock out of time fades them and starts the count again.
class M7SPubDoorPop : public BagPopBase {
public:
    static constexpr float kFirstWait = 2;
    static constexpr float kSecondWait = 1;
    static constexpr float kAnswerDelay = 1;
    static constexpr float kEyeSeconds = 0.5f;
    /// The knock must be over well before the second knock is due.
    static constexpr float kLongestKnock = 0.6f;
    static constexpr char kNoCoinText[] = "7_106";
    static constexpr char kFailSound[] = "Error";

    static void Describe(Type<M7SPubDoorPop>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void OnUpdate() override;
    /// The wait between knocks is read only at the next knock, and time passed while nothing is drawn counts all the
    /// same.
    double SecondsUntilDue() const override { return Time::kNeverDue; }

    void OnClickDoor();
    /// The end of the knock.
    void OnClickDoorOver();
    /// The rhythm was broken.
    void InitEye();

    int DoorCount() const { return m_DoorCount; }

    OperationItem* m_CoinItem = nullptr;
    OperationItem* m_OverItem = nullptr;
    PlayFrameBySprites* m_KnockDoor = nullptr;
    std::vector<Image*> m_EyeImage;

private:
    void ShowEye(int eye);

    int m_DoorCount = 0;
    float m_WaitTime = 0;
    /// Tells a pending answer whether its attempt is still the one under way.
    int m_Attempt = 0;
};

}  // namespace Hollowmere
