/*
 * Runs the case file on the home screen: it shows one chapter's patient, enters or replays its two
 * parts, deletes its record and sells transformation tips. m_ChooseIndex is the shared state, and
 * ChangeRole sets it, swaps the loaded archives and redraws. The click handlers then work on that
 * shown case, comparing it with LastMaxMission to tell the current chapter from closed ones.
 * Closing plays the home window's and the dossier's movements side by side, with touch blocked
 * until they end.
 */
#include "game/windows/dossier/window_dossier.h"

#include <ranges>

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/mission_manager.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/dossier/clue_item.h"
#include "game/windows/dossier/cue_windows.h"
#include "game/windows/extension.h"
#include "game/windows/home/window_start.h"
#include "game/windows/hud/window_cw.h"
#include "game/windows/settings/window_setting.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

constexpr float kWiggleSeconds = 0.3f, kWiggleDegrees = 8;
// The two ends between which the new-patient tip swings.
constexpr Vec2 kTipFar{-64, 45}, kTipNear{-50, 38};
constexpr float kCloseSeconds = 0.5f;
constexpr float kRestScale = 1.5f, kRestDegrees = -5;
constexpr float kPatientHiddenX = -900;
constexpr int kLanguages = 4;

}  // namespace

REGISTER_COMPONENT(Window_Dossier);

void SectionData::Describe(Type<SectionData>& type) {
    type.Field<&SectionData::m_PatientName>()
        .Field<&SectionData::UnlockCondition>()
        .Field<&SectionData::UnlockImageSprite>()
        .Field<&SectionData::EnterScene>();
}

void Window_Dossier::Describe(Type<Window_Dossier>& type) {
    using Self = Window_Dossier;
    type.Extends<WindowBase>()
        .Field<&Self::m_SectionData>()
        .Field<&Self::m_DossierTans>()
        .Field<&Self::m_RoleImage>()
        .Field<&Self::m_RoleHeadImage>()
        .Field<&Self::m_RoleTrans>()
        .Field<&Self::m_NameText>()
        .Field<&Self::m_GenderText>()
        .Field<&Self::m_AgeText>()
        .Field<&Self::m_InfoText>()
        .Field<&Self::m_Scroll>()
        .Field<&Self::m_HeadImage>()
        .Field<&Self::m_PlayerScale>()
        .Field<&Self::m_PlayerMaxScale>()
        .Field<&Self::m_ShowOjbect>()
        .Field<&Self::m_MedicalHistoryText>()
        .Field<&Self::m_ClueText>()
        .Field<&Self::m_MedicalHistory>()
        .Field<&Self::m_CloseDossierTrans>()
        .Field<&Self::m_UnlockImage>()
        .Field<&Self::m_ClueParent>()
        .Field<&Self::m_ClueObject>()
        .Field<&Self::m_TransformationImage>()
        .Field<&Self::m_TransformationShadowImage>()
        .Field<&Self::m_TransformationLock>()
        .Field<&Self::m_TransformationMagnifyingGlass>()
        .Field<&Self::m_TransformationSprite>()
        .Field<&Self::m_TransformationCompleteText>()
        .Field<&Self::m_ChatCompleteText>()
        .Field<&Self::m_ConsciousnessImage>()
        .Field<&Self::m_ConsciousnessSprite>()
        .Field<&Self::m_WinLoseImage>()
        .Field<&Self::m_WinSprite>()
        .Field<&Self::m_LoseSprite>()
        .Field<&Self::m_ArrowImage>()
        .Field<&Self::m_SettingImage>()
        .Field<&Self::m_NewPatientSprite>()
        .Field<&Self::m_NewTipsImage>()
        .Operation("OnClickRole", &Self::OnClickRole)
        .Operation("OnClickRoleTips", &Self::OnClickRoleTips)
        .Operation("TouchTitle", &Self::TouchTitle)
        .Operation("OnClickInMission", &Self::OnClickInMission)
        .Operation("OnClickDelete", &Self::OnClickDelete)
        .Operation("OnClickTransformation", &Self::OnClickTransformation)
        .Operation("OnClickClose", &Self::OnClickClose)
        .Operation("Btn_Setting", &Self::Btn_Setting);
}

void Window_Dossier::Check(DataCheck& check) const {
    // Chapters are counted from 0, so there is one more than kLastChapter. With at least one case
    // present, the bounds in ChangeRole are also valid.
    constexpr int kChapters = kLastChapter + 1;
    check.Require(Count(m_SectionData) == kChapters && Count(m_HeadImage) == kChapters &&
                      Count(m_TransformationSprite) == kChapters,
                  "needs a case, a head and a transformation picture for each chapter");
    for (const SectionData& section : m_SectionData) {
        // IsSecondPartOpen takes the first condition without testing for an empty list, so that
        // list must never be empty.
        check.Require(!section.UnlockCondition.empty() && !section.UnlockImageSprite.empty(),
                      "a case needs an unlock condition and a picture");
    }
    // The first case is told in one part; every later one in two, each with its picture and its way in.
    for (const SectionData& section : m_SectionData | std::views::drop(1)) {
        check.Require(Count(section.UnlockImageSprite) == 2 && Count(section.EnterScene) == 2,
                      "a case of two parts needs a picture and a first panel for each");
    }
    for (const Image* picture : m_UnlockImage) {
        check.Require(picture && picture->GetNode()->Find<Image>("icon"), "a case picture needs an \"icon\"");
    }
    for (const Image* head : m_HeadImage) {
        check.Require(head && head->GetNode()->Find<Image>("shadow"), "a head needs a \"shadow\"");
    }
    check.Require(Count(m_ConsciousnessSprite) == 10, "needs ten digits");
    check.Require(Count(m_WinSprite) == kLanguages && Count(m_LoseSprite) == kLanguages,
                  "needs stamps in each language");
    check.Require(Count(m_ShowOjbect) == 2 && Count(m_NewPatientSprite) == 2, "needs two pages and two arrows");
}

void Window_Dossier::Init(WindowName name) {
    WindowBase::Init(name);
    // Built once and left paused: ShowNewPatient plays it and HideNewPatient rewinds it. It is
    // kept so that it can be played again.
    m_NewPatientTweener = Sequence::Create(this)
                              .Append(Tweens::RotateBy(m_ArrowImage, kWiggleDegrees, kWiggleSeconds))
                              .Append(Tweens::RotateBy(m_ArrowImage, -kWiggleDegrees, kWiggleSeconds))
                              .SetLoops(kEndless, LoopType::Yoyo)
                              .Keep()
                              .Pause();
    // The saved chapter may lie outside the list, for instance below 0; ChangeRole brings it into
    // range.
    ChangeRole(Data::LastMission());
    // The first move brings the tip from wherever it was laid out to the far point. The endless
    // swing starts after that, so it runs between (-64, 45) and (-50, 38) and never returns to the
    // starting place.
    Tweens::Move(m_NewTipsImage, kTipFar, kWiggleSeconds).OnComplete([this] {
        Tweens::Move(m_NewTipsImage, kTipNear, kWiggleSeconds).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Yoyo);
    });
}

void Window_Dossier::Open() {
    WindowBase::Open();
    UpdateDossier();
    Tweens::MoveX(m_DossierTans, 0, 1).SetEase(Ease::OutCirc);
}

// Makes `index` the shown case, or the nearest one that exists. Calling it with the present index
// is useful too, as a full reload; OnClickButton in the test window does so after its edits.
void Window_Dossier::ChangeRole(int index) {
    m_ChooseIndex = std::clamp(index, 0, Count(m_SectionData) - 1);
    // The old chapter is unloaded before the new archives are loaded, and the drawing comes last
    // because it shows the new case.
    AssetBundleManager::Instance().UnloadMission();
    MissionManager::LoadArchives(m_ChooseIndex);
    UpdateDossier();
}

bool Window_Dossier::IsSecondPartOpen() const {
    // The first condition alone opens the second part. FinishChapter in the progress edits saves
    // this same flag.
    return IsDo(ShownCase().UnlockCondition.front());
}

bool Window_Dossier::IsCompleteMission(int) const {
    // Answers for the shown case, whatever number is passed, and wants each of its conditions met.
    // An empty list would count as complete, which Check rules out.
    return std::ranges::all_of(ShownCase().UnlockCondition, IsDo);
}

void Window_Dossier::ShowNewPatient() {
    m_ArrowImage->SetSprite(m_NewPatientSprite[1]);
    m_NewPatientTweener.Play();
    m_NewTipsImage->SetActive(true);
}

void Window_Dossier::HideNewPatient() {
    // Removing the saved flag marks the notice as seen, besides stopping it on screen.
    DeleteDo("ShowNewPaper");
    m_NewTipsImage->SetActive(false);
    m_ArrowImage->SetSprite(m_NewPatientSprite[0]);
    m_NewPatientTweener.Rewind();
    // Puts the arrow upright whatever angle the wiggle had reached.
    m_ArrowImage->GetNode()->SetRotation(0);
}

void Window_Dossier::OnClickRole(int index) {
    // Cases beyond the furthest one reached are refused with a message. A click on the case
    // already shown does nothing, which spares a reload.
    if (index > Data::LastMaxMission()) {
        PlayEffect("TouchButton");
        ShowTop("C_018");
    } else if (index != m_ChooseIndex) {
        PlayEffect("Page");
        ChangeRole(index);
    }
}

void Window_Dossier::OnClickRoleTips() {
    // A patient without a row in the role table gives no hint.
    if (const RoleInfo* role = Data::ConfigRoleData().GetRoleInfoById(ShownCase().m_PatientName)) ShowTop(role->Hint);
}

// Enters the shown case; type 1 is its second part and other values its first. The current chapter
// may be entered freely, a closed one only after its record was deleted. Otherwise a chat is
// started and nothing else happens.
void Window_Dossier::OnClickInMission(int type) {
    PlayEffect("TouchButton");
    const int chapter = m_ChooseIndex;
    const bool isCurrent = chapter == Data::LastMaxMission();
    const bool isSecondPart = type == 1;
    if (isCurrent) {
        LogInfo("当前章节可以进");
        DataMgr::SetIsRetrospect(false);
        Data::SetLastMission(chapter);
    } else if (DataMgr::IsDeleteChapter(chapter)) {
        LogInfo("删除记录 回顾");
    } else {
        LogInfo("已完成 需要删除记录");
        Window_Chat::StartChatNoSave("Dz_013");
        return;
    }
    // This applies to replayed cases too: their second part has to be opened again.
    if (isSecondPart && !IsSecondPartOpen()) {
        if (isCurrent) LogInfo("场景未解锁");
        return ShowTop("C_019");
    }

    // The current chapter's first part, while it is the only one, simply goes on where it was left.
    if (!isCurrent || IsSecondPartOpen()) {
        // Only the second part of the current chapter counts as fresh play here. Its first part,
        // once the second is open, is a replay, and so are both parts of a closed case.
        DataMgr::SetIsRetrospect(!isCurrent || !isSecondPart);
        Data::SetLastMission(chapter);
        // StartMission is not told which part was chosen, so the part's first panel is stored
        // beforehand.
        DataMgr::SetExitPanelName(isSecondPart ? DataMgr::ExitPanelP2Name() : DataMgr::ExitPanelP1Name());
    }
    GameManager::Instance().StartMission(chapter);
}

void Window_Dossier::OnClickDelete() {
    // There is no record yet, and the case must not count as replayed.
    if (MissionManager::IsStillToCome(m_ChooseIndex)) return ShowTop("Chapter_ToCome");
    if (Window_CW* dialog = Window_CW::OpenWindow()) {
        dialog->DeleteMission(Extension::ToLanguage(ShownCase().m_PatientName),
                              Guard([this] { DeleteRecord(m_ChooseIndex); }));
    }
}

// The chapter's stamp and its bought hints are in other stores, and stay.
void Window_Dossier::DeleteRecord(int chapter) {
    Data::SetLastMission(chapter);
    Data::ClearBagData();
    Data::ClearMissionDatas(chapter);
    // The stores are opened again right after they are cleared, since the marks below and the
    // mission itself come next.
    Data::GetMissionDatas(chapter);
    const bool isClosedCase = chapter != Data::LastMaxMission();
    // A closed case is marked as deleted, the state that OnClickInMission asks about before it
    // allows a replay. The current chapter needs no mark and starts again as normal play.
    if (isClosedCase) DataMgr::DoDeleteChapter(chapter);
    DataMgr::SetIsRetrospect(isClosedCase);
    DataMgr::SaveDoGame(fmt::format("M{}DeleteRecord", chapter));
    GameManager::Instance().StartMission(chapter);
}

void Window_Dossier::OnClickTransformation() {
    const TransformationManager& transformations = TransformationManager::Instance();
    // Picks the transformation that the tip is for; none means there is nothing to sell, and a
    // message says so.
    const TransformationInfo* next = transformations.GetTransformationForMissionUnlock(m_ChooseIndex);
    if (!next) {
        PlayEffect("TouchButton");
        // The bought tip has its own flag, BeforeName with "Unlock" added. BeforeName alone is a
        // different flag, the one that CatchAllTransformations saves.
        ShowTop("C_020");
    } else if (IsDo(next->BeforeName + "Unlock")) {
        PlayEffect("TouchButton");
        ShowTransformationTip(*next);
    } else if (Window_CW* dialog = Window_CW::OpenWindow()) {
        // The handler keeps the pointer `next` until the dialog is answered, so the
        // transformation's data must stay in place that long.
        const auto buy = [this, next] {
            // Without payment nothing is saved. After it, the flag comes before the redraw, and
            // the tip is shown at once.
            if (!Window_CW::TryPay(next->UseGold)) return;
            SaveDo(next->BeforeName + "Unlock");
            UpdateTransformation();
            ShowTransformationTip(*next);
        };
        dialog->BuyTransformationConfirm(next->UseGold, transformations.GetTransformationWord(next->Name), Guard(buy));
    }
}

void Window_Dossier::ShowTransformationTip(const TransformationInfo& info) const {
    if (Window_CueTips* tip = Window_CueTips::OpenWindow()) tip->UpdateTransformation(info, m_ChooseIndex);
}

// Puts the dossier back on the desk. Without a home window it returns before touch is blocked, so
// touch is never left switched off.
void Window_Dossier::OnClickClose() {
    Window_Start* home = Window_Start::GetWindow();
    if (!home) return;
    // Touch comes back in the completion handler below, which hangs on the dossier's move.
    // Replacing that move must not lose the handler.
    SetCanUITouch(false);
    PlayEffect("WindowClose");
    home->m_DossierButton->SetActive(true);
    home->m_DossierMaskImage->SetActive(false);
    Tweens::Scale(home->m_ClinicTrans, 1.f, kCloseSeconds).SetEase(Ease::OutCirc);
    Tweens::MoveX(home->m_ClinicTrans, Window_Start::kClinicRestX, kCloseSeconds).SetEase(Ease::OutCirc);
    Extension::Hide(home->m_ShadeImage, kCloseSeconds);

    Tweens::Scale(m_DossierTans, kRestScale, kCloseSeconds);
    Tweens::Rotate(m_DossierTans, kRestDegrees, kCloseSeconds);
    Tweens::MoveX(m_RoleHeadImage, kPatientHiddenX, kCloseSeconds);
    Tweens::Move(m_DossierTans, Window_Start::kDossierRest, kCloseSeconds)
        .SetEase(Ease::OutCirc)
        .OnComplete([this, home] {
            // A fade still running on the gear would compete with the new one, so it is stopped
            // first.
            Tweens::Kill(m_SettingImage);
            Tweens::Fade(m_SettingImage, 1, 1);
            Extension::Show(m_ArrowImage);
            home->OpenTitle(true);
            SetCanUITouch(true);
            // Hidden only now, so that the patient does not vanish during the movement.
            m_RoleImage->SetActive(false);
        });
}

void Window_Dossier::Btn_Setting() {
    // The gear is still fading in for a second after the dossier has closed; clicks during that
    // time are ignored.
    if (ShowsSettings()) Window_Setting::OpenWithoutHomeButton();
}

const Node* Window_Dossier::SettingsGear() const {
    return m_SettingImage ? m_SettingImage->GetNode() : nullptr;
}

bool Window_Dossier::ShowsSettings() const {
    // The gear counts as shown only at full opacity, so 0.9 in the middle of a fade is still
    // hidden. Its parents must be active as well.
    return m_SettingImage->Alpha() == 1 && m_SettingImage->GetNode()->IsActiveInTree();
}

}  // namespace Hollowmere
