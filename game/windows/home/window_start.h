#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/tween/tween.h"
#include "game/windows/window_base.h"

namespace Engine {
class CanvasGroup;
class Figure;
}  // namespace Engine

namespace Hollowmere {

class PlayFrameBySprites;
class Window_Dossier;
struct MailInfo;
struct PhoneChatInfo;
struct RoleInfo;

/// The title screen and, behind it, the clinic in which the days between chapters pass. The dossier is a part of it.
/// Entering a chapter destroys the window, so every return begins at the title again.
class Window_Start : public Window<Window_Start, WindowName::Window_Start> {
public:
    /// Where the clinic and the dossier's panel stand while the clinic is in front.
    static constexpr float kClinicRestX = -80;
    static constexpr Vec2 kDossierRest{600, 70};

    static void Describe(Type<Window_Start>& type);

    void Init(WindowName name) override;
    void Open() override;
    void Close() override;
    void Check(DataCheck& check) const override;
    void OnUpdate() override;

    void RefreshTotalGold() override;
    void RefreshLanguage();
    /// Draws the doctor's pastimes afresh and puts up the trophies.
    void UpDatePeople() override;

    /// Whether the title leads to the clinic, and not back into the first chapter.
    static bool IsTouchClinic();
    /// Whether today's call has yet to be answered.
    static bool IsRing();

    void OnClickWindow_Dossier(bool IsAnim);
    /// From any face of the window straight to the dossier.
    void NoAnimDossier();
    /// Pop the clinic's signs in and out.
    void OpenTitle(bool isAnim);
    void CloseTitle(bool isAnim);
    /// Dusk, once the day's plan has run.
    void ChangeNightAnim();

    // Steps of the second tutorial.
    void PickUpProperty();
    void GuideArrange();
    void PickUpRest();

    Window_Dossier* m_Window_Dossier = nullptr;
    Node* m_ClinicTrans = nullptr;
    Image* m_DossierButton = nullptr;
    Image* m_DossierMaskImage = nullptr;
    Image* m_ShadeImage = nullptr;

private:
    friend class Window_Test;  // refreshes the clinic after it has changed the saves

    enum DayButton { kPlanButton = 0, kSleepButton = 1, kDaytimeButton = 4, kDayButtonCount };
    enum Background { kDay, kNight, kFallingAsleep, kBackgroundCount };
    /// Game flag: the badge with the days left is up.
    static constexpr char kShowEndDayKey[] = "ShowEndDay";
    /// Mission flag: the dossier has not been opened since the messenger came.
    static constexpr char kNewPaperKey[] = "ShowNewPaper";

    // window_start.cpp: the clinic and its buttons.
    void UpdateButton();
    void OnClickButton(int index);
    void OnClickWindow_CharacterAttribute();
    void OnClickWindow_Achievement();
    void OnClickCalendar();
    void OnClickWindows();
    void OnClickIosGift();
    void TouchGif();
    void Btn_Setting();
    void Btn_Like();
    void Btn_MoreGame();
    void OnClickmRecommend();
    void OnClickFullRecommend();
    void OnClickCloseFullRecommend();
    void OnClick16Year();
    void Btn_Test();
    void OnClickTest();
    void Back();
    void Ignore() {}
    void PeopleActionEnd(int) {}

    // window_start_title.cpp: the title, the ways out of it, and the tutorial.
    void PlayEffects();
    /// The end of the title's arrival: the prompt, and the filters off.
    void ShowPrompt();
    void FinishEntrance();
    void TouchContinueGame();
    Tween DissolveTitle();
    void SetDissolve(float factor);
    void CGEnd();
    void BegingGameNoAnim();
    void BeginClinic();
    void ResumeTutorial();
    void PickUpDossier();
    void PickUpArrange();

    // window_start_day.cpp: the turn of the days.
    void OnClickSleep();
    void PassNight();
    void BeginNextDay();
    /// Logs an error and gives null when the case has none.
    const RoleInfo* PatientOf(int chapter) const;
    void TurnOverChapter(int chapter);
    void WakeUp();
    void UpdateDate();
    void UpdateSurplusDay();
    void UpDateSurplus();

    // window_start_events.cpp: the telephone, the mail and the messenger.
    void BuildRing();
    void ShowPhoneRing();
    void HidePhoneRing();
    void OnClickphone();
    void OnClickphoneTip();
    void AnswerPhone(const PhoneChatInfo& call);
    void HangUp(const PhoneChatInfo& call);
    void UpDateMail();
    void StillBasket();
    void OnClickTrash();
    /// The doctor at her desk says one of her lines, each in turn.
    void OnClickDoctor();
    void MailAnimEnd();
    void ReadMail(const MailInfo& mail);
    void ShowPlayer();
    void StarPaperAnim(int index);
    bool UpdatePaper(int index);
    void OnClickPaper();
    void OnMessengerGone();

    // The title.
    Image* m_TitleImage = nullptr;
    Text* m_SubTitle = nullptr;
    Text* m_counselText = nullptr;
    Image* m_ContinueImage = nullptr;
    Image* m_TouchContinue = nullptr;
    Node* m_EntranceTap = nullptr;  ///< takes a tap while the title arrives
    Image* m_16Year = nullptr;
    Image* m_RecommendImage = nullptr;
    Image* m_RecommendFullImage = nullptr;
    Image* m_MoreGameImage = nullptr;
    std::vector<SpriteRef> m_MoreGameSprite;  ///< by language index
    Node* m_coverObject = nullptr;
    Node* m_CgAnim = nullptr;
    Node* m_gifObject = nullptr;
    Node* m_LikeObject = nullptr;
    Node* m_Debug = nullptr;
    Tween m_TitleEntrance;
    bool m_IsShowEffects = false, m_IsHideEffects = false;
    float FadeSpeed = 1;  ///< how far the title art is dissolved
    float m_GrainFade = 32;
    int m_gifCount = 0;
    int m_DoctorLine = 0;
    int m_TouchCoun = 0;

    // The clinic.
    std::vector<Image*> m_buttions;
    std::vector<CanvasGroup*> m_BgImage;
    std::vector<Node*> m_TitleTrans;
    std::vector<Image*> m_TrophyImage;
    CanvasGroup* m_UI = nullptr;
    CanvasGroup* m_DaytimePeople = nullptr;
    std::vector<PlayFrameBySprites*> m_People, m_PeopleNight;
    Text* m_DateText = nullptr;
    Text* m_GoldText = nullptr;
    Node* m_SurplusObject = nullptr;
    Text* m_SurplusText = nullptr;
    Node* m_PropertyTrans = nullptr;
    Node* m_FindTrans = nullptr;
    /// The letter's bubble popping up now and then, from the clinic's arrival on.
    Tween m_PostHintLoop;
    Node* m_DossierTrans = nullptr;
    Node* m_Window_DossierObject = nullptr;
    Vec2 m_SamllScale{0.7f};
    bool m_IsShowSleepEffects = false;
    float m_SleepEffecteValue = 0;

    // The telephone and the mail.
    std::vector<Image*> m_RingImage;
    std::vector<Image*> m_PhoneImage;  ///< on the hook, lifted
    Tween m_RingSeq;
    PlayFrameBySprites* m_PeopleMail = nullptr;
    PlayFrameBySprites* m_Trash = nullptr;
    Image* m_SpitballImage = nullptr;
    Vec2 m_SpitballInitPoint{0};
    Node* m_NoMailTrans = nullptr;
    bool m_IsFindAction = false;

    // The messenger.
    Figure* m_Pea = nullptr;
    Image* m_PeaBg = nullptr;
    Image* m_PeaSayBg = nullptr;
    Text *m_NameText = nullptr, *m_GenderText = nullptr, *m_AgeText = nullptr, *m_InfoText = nullptr;
    Strings m_PaperName{"LangCN", "LangEN", "LangJP", "LangCNTW"};
    bool m_IsNewPatient = false;
    bool m_IsNewPatientAnim = false;
};

}  // namespace Hollowmere
