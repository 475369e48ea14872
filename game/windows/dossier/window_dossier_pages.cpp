/*
 * Fills every part of the dossier from the chapter in m_ChooseIndex: the patient's figure and
 * texts, the clues, the case history's pictures, the transformation and the column of heads.
 * UpdateDossier runs the whole refresh, and each step reads m_ChooseIndex again, so the index has
 * to be set before it is called. The clue rows and page flag live on between refreshes, while the
 * figure is rebuilt each time. The score and the stamp are drawn by the verdict's methods, called
 * from the same refresh.
 */
#include "core/assets/asset_bundle_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/set_text_id.h"
#include "game/windows/dossier/clue_item.h"
#include "game/windows/dossier/cue_windows.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

namespace Data = GameDataManager;

constexpr Color kOtherHead = Color::FromBytes(125, 125, 125);
constexpr float kHeadSeconds = 0.3f;
/// The heads of this many chapters are in view from the top of their column.
constexpr int kHeadsAtTop = 4;

// Empties the parent first, so two figures never stand in one place. If nothing can be
// instantiated, the parent is left empty.
void PlaceFigure(const SceneRef& figure, Node* parent) {
    DestroyChildren(parent);
    if (Node* node = Instantiate(figure, parent)) {
        node->SetLocalPosition(Vec2(0));
        node->SetScale(1);
    }
}

std::string Progress(int done, int total) {
    return fmt::format("{}/{}", done, total);
}

}  // namespace

void Window_Dossier::UpdateDossier() {
    Data::GetMissionDatas(m_ChooseIndex);
    UpdatePatient();
    UpdateClues();
    UpdateWinLose();
    UptateConsciousness(Data::GetConsciousness(m_ChooseIndex));
    UpdateCaseHistory();
    UpdateTransformation();
    ChooseHead(m_ChooseIndex);
    ShowPage();
    UpdateLanguage();
    ScrollToHead();
}

void Window_Dossier::UpdatePatient() {
    const std::string& patient = ShownCase().m_PatientName;
    const SceneRef figure = AssetBundleManager::GetPrefabs(patient);
    // The cut-out's layers cast their own shadows; a tinted copy behind them shows as a ghost.
    PlaceFigure(figure, m_RoleTrans);

    // The same string finds both the row and the figure. Without a row the four texts are blanked,
    // so the previous patient's details don't linger; Age is shown as stored, while the others
    // pass through ToLanguage.
    const RoleInfo* role = Data::ConfigRoleData().GetRoleInfoById(patient);
    if (!role || !figure) LogError("The patient {} lacks a role row or a figure", patient);
    m_NameText->SetText(role ? Extension::ToLanguage(role->NameID) : "");
    m_GenderText->SetText(role ? Extension::ToLanguage(role->Gender) : "");
    m_InfoText->SetText(role ? Extension::ToLanguage(role->Info) : "");
    m_AgeText->SetText(role ? role->Age : "");
}

void Window_Dossier::UpdateClues() {
    // Both callbacks read m_ChooseIndex when they run, not when the row was filled.
    const auto showTip = [this](const ClueInfo& clue) {
        if (Window_CueTips* tip = Window_CueTips::OpenWindow()) tip->UpdateClue(clue, m_ChooseIndex);
    };
    const auto showClue = [this](const ClueInfo& clue) {
        if (Window_Cue* cue = Window_Cue::OpenWindow()) cue->ShowCue(clue, m_ChooseIndex);
    };

    // Rows are reused and never destroyed here. With 3 rows and 5 clues, the steps at i = 3 and i
    // = 4 each clone one; a later chapter with 2 clues fills the first two and leaves the other
    // three hidden.
    for (const ClueItem* entry : m_ClueItemList) entry->SetActive(false);
    const std::vector<const ClueInfo*> clues = ClueManager::Instance().GetClueForMission(m_ChooseIndex);
    for (int i = 0; i < Count(clues); ++i) {
        if (i == Count(m_ClueItemList)) m_ClueItemList.push_back(Clone(m_ClueObject, m_ClueParent));
        m_ClueItemList[i]->SetActive(true);
        m_ClueItemList[i]->Init(*clues[i], showTip, showClue);
    }
}

void Window_Dossier::UpdateCaseHistory() {
    const std::vector<SpriteRef>& pictures = ShownCase().UnlockImageSprite;
    // With LastMaxMission at 3, chapter 3 has arrived but isn't closed, chapter 2 is closed unless
    // it was deleted, and chapter 4 shows its frames without icons.
    const bool hasArrived = m_ChooseIndex <= Data::LastMaxMission();
    const bool isClosed = m_ChooseIndex < Data::LastMaxMission() && !DataMgr::IsDeleteChapter(m_ChooseIndex);
    for (int part = 0; part < Count(m_UnlockImage); ++part) {
        Node* frame = m_UnlockImage[part]->GetNode();
        // Frames beyond the chapter's pictures are hidden and skipped, which also keeps
        // pictures[part] within range.
        frame->SetActive(part < Count(pictures));
        if (!frame->IsActive()) continue;

        const bool isOpen = part == 0 || (part == 1 && IsSecondPartOpen());
        Image* icon = frame->Find<Image>("icon");
        icon->SetSprite(pictures[part]);
        // Chapter 0 shows its icons whatever the progress. Elsewhere the first part needs only the
        // chapter's arrival, the second also its key, and a third would stay hidden.
        icon->SetActive(m_ChooseIndex == 0 || (hasArrived && isOpen));
        if (Node* mark = frame->Find("complete")) mark->SetActive(isClosed);
    }
}

void Window_Dossier::UpdateTransformation() {
    const TransformationManager& transformations = TransformationManager::Instance();
    const int done = transformations.GetTransformationCompleteCountForMission(m_ChooseIndex);
    const int total = transformations.GetTransformationCountForMission(m_ChooseIndex);
    m_TransformationShadowImage->SetSprite(m_TransformationSprite[m_ChooseIndex]);
    m_TransformationImage->SetSprite(m_TransformationSprite[m_ChooseIndex]);
    // Dividing as floats keeps the fraction: 2 of 5 fills 0.4, where whole numbers would give 0. A
    // chapter without transformations gets 0 instead of a division by zero.
    m_TransformationImage->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
    m_TransformationCompleteText->SetText(Progress(done, total));

    const TransformationInfo* next = transformations.GetTransformationForMissionUnlock(m_ChooseIndex);
    // The glass and the lock exclude each other: the glass shows when the next transformation's
    // "Unlock" key is done, the lock when it isn't. With no next one, both are hidden.
    const bool hasTip = next && IsDo(next->BeforeName + "Unlock");
    m_TransformationMagnifyingGlass->SetActive(hasTip);
    m_TransformationLock->SetActive(next && !hasTip);

    const Config_ChatData& chats = Data::ConfigChatData();
    m_ChatCompleteText->SetText(Progress(chats.GetChatCompleteCount(m_ChooseIndex), chats.GetChatCount(m_ChooseIndex)));
}

void Window_Dossier::ChooseHead(int index) {
    for (int i = 0; i < Count(m_HeadImage); ++i) {
        Node* head = m_HeadImage[i]->GetNode();
        const bool isChosen = i == index;
        // The "shadow" is the face; that of a patient still to come stays unseen.
        const float alpha = i > Data::LastMaxMission() ? 0 : 1;
        head->Find<Image>("shadow")->SetColor((isChosen ? kWhite : kOtherHead).WithAlpha(alpha));
        // Finishes a scaling still under way, so that quick changes of chapter don't leave two
        // tweens pulling at one head.
        Tweens::Complete(head);
        Tweens::Scale(head, isChosen ? m_PlayerMaxScale : m_PlayerScale, kHeadSeconds);
        if (isChosen) head->MoveToFront();
    }
}

void Window_Dossier::ScrollToHead() {
    Node* content = m_Scroll->Content();
    if (!content) return LogWarning("The dossier's scroll view has no content");
    if (!content->Child(0)) LogWarning("The dossier's scroll view has no heads");
    if (m_Scroll->IsHorizontal() && m_Scroll->IsVertical()) LogWarning("The dossier's heads scroll both ways");
    // There are just two resting places. With content 1000 high in a viewport of 600, chapters 0
    // to 3 rest at 0 and later ones at 400, the column's end.
    const float end = content->Size().y - m_Scroll->Viewport()->Size().y;
    // Momentum left from a drag would otherwise carry the column away from the place set next.
    m_Scroll->StopMovement();
    content->SetAnchoredPosition({0, m_ChooseIndex < kHeadsAtTop ? 0 : end});
}

void Window_Dossier::TouchTitleAnim(int index, bool isSound) {
    if (isSound) PlayEffect("Page");
    m_IsShowMedicalHistory = index == 0;
    ShowPage();
}

void Window_Dossier::ShowPage() {
    // The flag alone decides, so one page is on and the other off. The list needs both entries.
    m_ShowOjbect[0]->SetActive(m_IsShowMedicalHistory);
    m_ShowOjbect[1]->SetActive(!m_IsShowMedicalHistory);
}

void Window_Dossier::UpdateLanguage() {
    for (const Text* tab : {m_MedicalHistoryText, m_ClueText}) {
        // A tab without a SetTextId keeps its text.
        if (SetTextId* label = tab->Get<SetTextId>()) label->RestText();
    }
}

}  // namespace Hollowmere
