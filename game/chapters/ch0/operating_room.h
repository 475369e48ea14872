#pragma once

#include "engine/animation/animation_player.h"
#include "game/chapters/ch0/tutorial_room.h"
#include "game/windows/bag/window_bag.h"

namespace Hollowmere {

/// The first tutorial: hints, close-ups, and taking, using and combining items. It never resumes in the middle: until
/// it is over, entering the chapter wipes the chapter's saves.
class QNWC0OperatingRoom : public TutorialRoom, public CompoundWatcher {
public:
    QNWC0OperatingRoom();
    static void Describe(Type<QNWC0OperatingRoom>& type);

    void Open() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;
    void TouchText() {}

    // The steps, in order. Their names are saved as game flags, hence both "Pickup" and "PickUp".

    void PickupHint();
    void PickupCloseHint();
    void PickUpOpenRecorderPop();
    void PickUpGetKey();
    void PickUpCloseRecorderPop();
    void PickUpOpenCabinetPop();
    void PickUpChooseKey();
    void PickUpUseKey();

    /// The scene calls this when the player has slid the box of gloves aside.
    void PickUpHalfHandle();
    void PickUpCloseCabinetPop();
    void PickUpShowDisplayPop();
    void PickUpShowBoxPop();
    void PickupHint2();
    void PickUpNextHint();
    void PickupCloseHint2();

    /// The scene calls this when the player has opened the code box.
    void PickUpGetHalfHandle2();
    void PickUpChooseHalfHandle2();
    void PickUpChooseHalfHandle();
    void PickUpCompound();

    /// The bag calls this when the handle is whole.
    void PickUpCompoundConfirm() override;

private:
    void PointAtHintButton(Action next) const;
    void PointAtHintClose(Action next) const;
    void PointAtPopClose(Action next) const;
    /// The chain ends when the bag lacks the item.
    void PointAtSlot(std::string_view item, std::string_view title, Action next) const;

    Node* m_RecorderTrans = nullptr;
    Node* m_KeyTrans = nullptr;
    Node* m_CabinetTrans = nullptr;
    Node* m_UseKeyTrans = nullptr;
    Node* m_HalfHandleTrans = nullptr;
    Node* m_DisplayTrans = nullptr;
    Node* m_BoxTrans = nullptr;
    Node* m_HalfHandle2Trans = nullptr;
    /// The lamp's light and the drip, each on a clip of its own.
    AnimationPlayer* m_Glow = nullptr;
    AnimationPlayer* m_Drip = nullptr;
};

}  // namespace Hollowmere
