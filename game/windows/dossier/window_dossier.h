#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/tween/tween.h"
#include "game/windows/window_base.h"

namespace Engine {
class CanvasGroup;
class ScrollView;
}  // namespace Engine

namespace Hollowmere {

class ClueItem;
struct TransformationInfo;

/// One chapter's case.
struct SectionData {
    static void Describe(Type<SectionData>& type);

    std::string m_PatientName;                 ///< a role id, a figure's template and a language id
    Strings UnlockCondition;                   ///< the first is the key that opens the second part
    std::vector<SpriteRef> UnlockImageSprite;  ///< a picture for each part
    Strings EnterScene;                        ///< each part's first panel, for developers
};

/// The folder of cases, and the way into the chapters. It is a part of the start window, which slides it in.
/// Showing a case also loads that chapter's archives and opens its stores.
class Window_Dossier : public Window<Window_Dossier, WindowName::Window_Dossier> {
public:
    static void Describe(Type<Window_Dossier>& type);

    void Init(WindowName name) override;
    void Open() override;
    void Check(DataCheck& check) const override;
    void OnUpdate() override;

    void ChangeRole(int index);
    void SetChooseIndex(int index) { ChangeRole(index); }
    int GetChooseIndex() const { return m_ChooseIndex; }
    /// Page 0 is the case history, any other the clues.
    void TouchTitleAnim(int index, bool isSound);
    void SetIsShowMedicalHistory(bool isShown) { m_IsShowMedicalHistory = isShown; }
    /// Whether all keys of the shown case are done, whichever chapter is asked for.
    bool IsCompleteMission(int) const;
    void UpdateLanguage();

    /// Counts up the chapter's score and stamps its case. Input stays blocked until the stamp has landed.
    void ShowConsciousness(int mission);
    void ShowNewPatient();
    void HideNewPatient();
    /// Resumes the tutorial when the dossier has come in front.
    void AutoGuide();

    std::vector<SectionData> m_SectionData;  ///< by chapter
    int m_ChooseIndex = 0;
    Node* m_DossierTans = nullptr;
    Node* m_RoleImage = nullptr;
    Node* m_RoleHeadImage = nullptr;
    Image* m_ArrowImage = nullptr;
    CanvasGroup* m_SettingImage = nullptr;

    /// Whether its gear is there to be tapped: the clinic's way to the settings.
    bool ShowsSettings() const;
    /// The gear drawn on the dossier's cover, which the clinic's dialogues cover with their own.
    const Node* SettingsGear() const;

private:
    const SectionData& ShownCase() const { return m_SectionData[m_ChooseIndex]; }
    bool IsSecondPartOpen() const;

    // window_dossier_pages.cpp: what the pages show.
    void UpdateDossier();
    void UpdatePatient();
    void UpdateClues();
    void UpdateCaseHistory();
    void UpdateTransformation();
    void ChooseHead(int index);
    void ScrollToHead();
    void ShowPage();

    // window_dossier.cpp: the buttons.
    void OnClickRole(int index);
    void OnClickRoleTips();
    void TouchTitle(int index) { TouchTitleAnim(index, true); }
    void OnClickInMission(int type);
    void OnClickDelete();
    void DeleteRecord(int chapter);
    void OnClickTransformation();
    void ShowTransformationTip(const TransformationInfo& info) const;
    void OnClickClose();
    void Btn_Setting();

    // window_dossier_verdict.cpp: the score, the stamp and what follows it.
    void UptateConsciousness(int value);
    void UpdateWinLose();
    bool IsWon() const;
    void ShowStamp();
    void StartFollowUp();
    void PickupMedicalHistory();
    void PickupInM0P1();
    void PickUpCloseDossier();

    Node* m_RoleTrans = nullptr;
    Text *m_NameText = nullptr, *m_GenderText = nullptr, *m_AgeText = nullptr, *m_InfoText = nullptr;

    ScrollView* m_Scroll = nullptr;
    std::vector<Image*> m_HeadImage;
    float m_PlayerScale = 0.8f, m_PlayerMaxScale = 1.2f;

    std::vector<Node*> m_ShowOjbect;  ///< the case history's page and the clues'
    bool m_IsShowMedicalHistory = true;
    Text *m_MedicalHistoryText = nullptr, *m_ClueText = nullptr;
    Node *m_MedicalHistory = nullptr, *m_CloseDossierTrans = nullptr;
    std::vector<Image*> m_UnlockImage;

    Node* m_ClueParent = nullptr;
    ClueItem* m_ClueObject = nullptr;
    std::vector<ClueItem*> m_ClueItemList;
    Image *m_TransformationImage = nullptr, *m_TransformationShadowImage = nullptr;
    Image *m_TransformationLock = nullptr, *m_TransformationMagnifyingGlass = nullptr;
    std::vector<SpriteRef> m_TransformationSprite;
    Text *m_TransformationCompleteText = nullptr, *m_ChatCompleteText = nullptr;

    std::vector<Image*> m_ConsciousnessImage;
    std::vector<SpriteRef> m_ConsciousnessSprite;
    Image* m_WinLoseImage = nullptr;
    std::vector<SpriteRef> m_WinSprite, m_LoseSprite;  ///< by language index
    bool m_IsAddAction = false;
    float m_addScore = 0;

    std::vector<SpriteRef> m_NewPatientSprite;  ///< the arrow at rest, and calling
    Image* m_NewTipsImage = nullptr;
    Tween m_NewPatientTweener;
};

}  // namespace Hollowmere
