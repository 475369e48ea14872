#include "game/chapters/ch0/diagnose_room.h"

#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "game/data/game_data_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/mission_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kArrival[] = "D0_029";
/// The dossier plays this after the first negotiation.
constexpr char kGoBackForClues[] = "D0_030";
constexpr char kBeforeCard[] = "D0_044";
constexpr char kBeforePhoto[] = "D0_014";
constexpr char kOnPhoto[] = "D0_046";
constexpr char kOnNewspaper[] = "D0_045";
constexpr char kTalkAgain[] = "D0_027";

/// The rain's own rate, in the scene, which the patient's breath takes up.
constexpr float kRainDraws = 7.5f;

constexpr char kNegotiation[] = "D0_016";
constexpr char kWon[] = "D0_023";
constexpr char kLost[] = "D0_024";

}  // namespace

REGISTER_COMPONENT(QNWC0DiagnoseRoom);

QNWC0DiagnoseRoom::QNWC0DiagnoseRoom() : TutorialRoom(GameDataManager::NoviceGuide2) {}

void QNWC0DiagnoseRoom::Describe(Type<QNWC0DiagnoseRoom>& type) {
    using Room = QNWC0DiagnoseRoom;
    type.Extends<MPanelBase>()
        .Field<&Room::m_Misson>()
        .Field<&Room::m_TouchPatient>()
        .Field<&Room::m_TouchCard>()
        .Field<&Room::m_TouchPhoto>()
        .Field<&Room::m_TouchNewspaper>()
        .Field<&Room::m_CardTransformation>()
        .Field<&Room::m_Rain>()
        .Field<&Room::m_Patient>()
        .Operation("OnClickMan", &Room::OnClickMan);
}

void QNWC0DiagnoseRoom::Check(DataCheck& check) const {
    check.Require(m_Misson && m_CardTransformation, "needs the chapter's root and the card");
}

void QNWC0DiagnoseRoom::Open() {
    MPanelBase::Open();
    if (DataMgr::IsGuide2() || HasBadData()) return;
    if (IsDo(kGoBackForClues)) return ResumeClueRound();
    if (IsDo(kArrival)) return PickUpPatient();
    SayOnce(kArrival, [this] { PickUpPatient(); });
}

void QNWC0DiagnoseRoom::OnUpdate() {
    // Quill's breath moves him by a tenth of a unit a step and draws all of him again: here it steps with the rain,
    // still often enough that no blink falls between two pictures.
    if (m_Patient) m_Patient->SetSlowRate(kRainDraws);
    // Under a close-up the window is a dark strip at the stage's edge, beneath the veil, and each step of the rain
    // would draw all of that strip again: the rain waits there until the close-up goes.
    if (!m_Rain) return;
    const bool isCovered = PopMgr::Instance().GetTopPop() != nullptr;
    if (isCovered == m_Rain->IsPlaying()) isCovered ? m_Rain->Stop() : m_Rain->Play();
}

double QNWC0DiagnoseRoom::SecondsUntilDue() const {
    return Time::kNeverDue;
}

void QNWC0DiagnoseRoom::ResumeClueRound() {
    if (!DataMgr::IsDoGame("PickUpTransformation")) return Say(kBeforeCard, [this] { PickUpTransformation(); });
    if (!DataMgr::IsDoGame("PickUpPhoto")) return Say(kBeforePhoto, [this] { PickUpPhoto(); });
    if (!DataMgr::IsDoGame("PickUpNewspaper")) return PickUpNewspaper();
    if (DataMgr::IsDoGame("PickupPatient")) return PickUpPatient();
    Say(kTalkAgain, [this] { PickUpPatient(); });
}

void QNWC0DiagnoseRoom::OnClickMan() {
    Screen().StartNegotiation(kNegotiation, [this](const ChatEndItem& end) {
        if (m_Misson && (end.ChatId == kWon || end.ChatId == kLost)) m_Misson->BackToStart();
    });
}

void QNWC0DiagnoseRoom::PickUpPatient() {
    PointAt(m_TouchPatient, "0_022", "PickupPatient", [] { Screen().CloseBreakButton(); });
}

void QNWC0DiagnoseRoom::PickUpTransformation() {
    m_CardTransformation->SetTouchTransformation();
    PointAt(m_TouchCard, "0_024", "PickUpTransformation", [this] { Say(kBeforePhoto, [this] { PickUpPhoto(); }); });
}

void QNWC0DiagnoseRoom::PickUpPhoto() {
    PointAt(m_TouchPhoto, "0_025", "PickUpPhoto", [this] { Pause([this] { PickUpClosePhoto(); }); });
}

void QNWC0DiagnoseRoom::PickUpClosePhoto() {
    Say(kOnPhoto, [this] {
        PointAt(Screen().Find(Stage::Landmark::ClosePop), "0_034", "PickUpClosePhoto",
                [this] { Pause([this] { PickUpNewspaper(); }); });
    });
}

void QNWC0DiagnoseRoom::PickUpNewspaper() {
    PointAt(m_TouchNewspaper, "0_031", "PickUpNewspaper", [this] { Pause([this] { PickUpCloseNewspaper(); }); });
}

void QNWC0DiagnoseRoom::PickUpCloseNewspaper() {
    const Action talkAgain = [this] { Say(kTalkAgain, [this] { PickUpPatient(); }); };
    Say(kOnNewspaper, [this, talkAgain] {
        PointAt(Screen().Find(Stage::Landmark::ClosePop), "0_035", "PickUpCloseNewspaper",
                [this, talkAgain] { Pause(talkAgain); });
    });
}

}  // namespace Hollowmere
