#pragma once

#include "engine/animation/animation_player.h"
#include "engine/animation/figure.h"
#include "game/chapters/ch0/tutorial_room.h"

namespace Hollowmere {

class MissionBase;
class OperationTransformation;

/// Where the patient waits. The second tutorial begins here with a negotiation that must fail, and comes back from the
/// dossier for the transformation and the clues. Each showing takes it up where the saved flags say it stands.
class QNWC0DiagnoseRoom : public TutorialRoom {
public:
    QNWC0DiagnoseRoom();
    static void Describe(Type<QNWC0DiagnoseRoom>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;
    /// Starts the negotiation.
    void OnClickMan();

    void PickUpPatient();
    void PickUpTransformation();
    void PickUpPhoto();
    void PickUpClosePhoto();
    void PickUpNewspaper();
    void PickUpCloseNewspaper();

private:
    void ResumeClueRound();

    MissionBase* m_Misson = nullptr;
    Node* m_TouchPatient = nullptr;
    Node* m_TouchCard = nullptr;
    Node* m_TouchPhoto = nullptr;
    Node* m_TouchNewspaper = nullptr;
    OperationTransformation* m_CardTransformation = nullptr;
    /// The rain beyond the window, and the patient, whose breath shares its pictures.
    AnimationPlayer* m_Rain = nullptr;
    Figure* m_Patient = nullptr;
};

}  // namespace Hollowmere
