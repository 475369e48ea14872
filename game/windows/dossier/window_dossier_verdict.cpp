/*
 * Plays a chapter's verdict as a chain: ShowConsciousness locks input and starts the count,
 * OnUpdate moves the shown score a step per frame, ShowStamp lands the stamp and unlocks input,
 * and StartFollowUp opens the talk or the tutorial's next step. The stored score stays at its old
 * value until the count ends, and only then is the negotiated one written over it. Breaking the
 * chain before the stamp's tween completes would leave input locked.
 */
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/mission_name.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/extension.h"
#include "game/windows/guide/guide.h"
#include "game/windows/home/window_start.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

constexpr int kWinScore = 80, kLastWinScore = 100;
/// Per frame, not per second.
constexpr float kCountStep = 0.5f;
constexpr float kPatientShownX = -478;
constexpr float kStampDelay = 1, kVerdictDelay = 1, kStampSeconds = 0.3f;
constexpr float kGuideRadius = 40;

/// What the doctor says after a chapter's stamp; empty when she says nothing.
std::string_view FollowUpOf(int chapter, bool isWon) {
    using DataMgr::IsDoNegotiate;
    // Chapter 3 goes by the negotiation keys alone and always has a paragraph. Chapter 2, when
    // won, takes the first key that is done and stays silent if neither is. Losing chapter 1 is
    // silent too.
    switch (chapter) {
        case 1: return isWon ? "D1_067" : "";
        case 2:
            if (!isWon) return "D2_042";
            return IsDoNegotiate("D2_040") ? "D2_043" : IsDoNegotiate("D2_041") ? "D2_044" : "";
        case 3: return IsDoNegotiate("D3_050") ? "D3_042" : IsDoNegotiate("D3_049") ? "D3_043" : "D3_044";
        case 4: return isWon ? "D4_064" : "D4_065";
        case 5: return isWon ? "D5_037" : "D5_038";
        case 6: return isWon ? "D6_057" : "D6_058";
        case 7: return isWon ? "D7_042" : "D7_043";
        default: return "";
    }
}

void GuideTo(const Object* target, std::string_view title, std::string_view step, Action then = {}) {
    Guide::Instance().InitClick(title, target, kGuideRadius, step, std::move(then), Data::NoviceGuide2);
}

}  // namespace

void Window_Dossier::ShowConsciousness(int mission) {
    SetCanUITouch(false);
    if (Window_Start* home = Window_Start::GetWindow()) home->NoAnimDossier();
    Extension::SetX(m_RoleHeadImage, kPatientShownX);
    m_RoleImage->SetActive(true);
    // Has to come before the scores are read, as they are looked up by m_ChooseIndex.
    ChangeRole(mission);
    if (Data::GetConsciousness(m_ChooseIndex) != Data::GetNegotiateScore(m_ChooseIndex)) PlayEffect("Number");
    m_addScore = 0;
    m_IsAddAction = true;
    TouchTitleAnim(1, false);
}

void Window_Dossier::OnUpdate() {
    if (!m_IsAddAction) return;
    const int from = Data::GetConsciousness(m_ChooseIndex);
    const int to = Data::GetNegotiateScore(m_ChooseIndex);
    // From 50 to 80 takes 60 frames: the offset reaches 30 and shown is 80, which ends the count.
    // Going down, the offset is negative and the test turns round. Equal scores leave the offset
    // at 0 and end on the first frame.
    if (from != to) m_addScore += from < to ? kCountStep : -kCountStep;
    const int shown = from + static_cast<int>(m_addScore);
    UptateConsciousness(shown);
    if (m_addScore > 0 ? shown < to : shown > to) return;

    m_IsAddAction = false;
    m_addScore = 0;
    // IsWon judges the stored score, so it must be written before the stamp picks its picture.
    Data::SetConsciousness(m_ChooseIndex, to);
    ShowStamp();
}

void Window_Dossier::UptateConsciousness(int value) {
    // 85 lights the first two images with 8 and 5 and hides the rest. Negative values show as 0,
    // since a minus sign would index outside the digit sprites.
    const std::string digits = std::to_string(std::max(value, 0));
    for (int i = 0; i < Count(m_ConsciousnessImage); ++i) {
        m_ConsciousnessImage[i]->SetActive(i < Count(digits));
        if (i < Count(digits)) m_ConsciousnessImage[i]->SetSprite(m_ConsciousnessSprite[digits[i] - '0']);
    }
}

bool Window_Dossier::IsWon() const {
    return Data::GetConsciousness(m_ChooseIndex) >= (m_ChooseIndex == kLastChapter ? kLastWinScore : kWinScore);
}

void Window_Dossier::UpdateWinLose() {
    m_WinLoseImage->SetActive(DataMgr::IsNegotiate(m_ChooseIndex));
    m_WinLoseImage->SetSprite((IsWon() ? m_WinSprite : m_LoseSprite)[Data::GetLanguageIndex()]);
}

void Window_Dossier::ShowStamp() {
    SetCanUITouch(false);
    Delay(kStampDelay, [this] {
        PlayEffect("Seal");
        // UpdateWinLose shows the stamp only if IsNegotiate holds, hence this order.
        DataMgr::DoNegotiate(m_ChooseIndex);
        UpdateWinLose();
        PlayEffectLater(IsWon() ? "TalkSuccess" : "TalkFail", kVerdictDelay);
        m_WinLoseImage->GetNode()->SetScale(2);
        // The stamp shrinks from double size, and input returns as it lands, about 1.3 seconds
        // after ShowStamp began. The verdict's sound follows later, a second after the seal's.
        Tweens::Scale(m_WinLoseImage, 1.f, kStampSeconds).OnComplete([this] {
            SetCanUITouch(true);
            const bool isReplay = DataMgr::IsDoGame(fmt::format("M{}DeleteRecord", m_ChooseIndex));
            AchievementManager::Instance().AchievementComplete(isReplay ? "DeleteRecord" : "XSZ");
            StartFollowUp();
        });
    });
}

void Window_Dossier::StartFollowUp() {
    const bool isWon = Data::GetNegotiateScore(m_ChooseIndex) >= kWinScore;
    // Once IsGuide2 holds, the chapter's own paragraph is used, if it has one. Before that, D0_030
    // comes first and leads to the case history; when it is already done, the result's paragraph
    // leads to closing the dossier.
    if (DataMgr::IsGuide2()) {
        const std::string_view paragraph = FollowUpOf(m_ChooseIndex, isWon);
        if (!paragraph.empty()) Window_Chat::StartChatNoSave(paragraph);
    } else if (!IsDo("D0_030")) {
        Window_Chat::StartChat1("D0_030", [this] { PickupMedicalHistory(); });
    } else {
        Window_Chat::StartChat1(isWon ? "D0_031" : "D0_032", [this] { PickUpCloseDossier(); });
    }
}

void Window_Dossier::AutoGuide() {
    if (!DataMgr::IsGuide2() && !DataMgr::IsDoGame("PickupInM0P1")) PickupInM0P1();
}

void Window_Dossier::PickupMedicalHistory() {
    GuideTo(m_MedicalHistory, "0_023", "PickupMedicalHistory", [this] { PickupInM0P1(); });
}

void Window_Dossier::PickupInM0P1() {
    // The last step of its chain, so no action follows. It needs at least one unlock image.
    GuideTo(m_UnlockImage.front(), "0_033", "PickupInM0P1");
}

void Window_Dossier::PickUpCloseDossier() {
    GuideTo(m_CloseDossierTrans, "0_026", "PickUpCloseDossier", [] {
        Window_Chat::StartChat1("D0_033", [] {
            if (Window_Start* home = Window_Start::GetWindow()) home->PickUpProperty();
        });
    });
}

}  // namespace Hollowmere
