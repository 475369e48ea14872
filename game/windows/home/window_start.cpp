/*
 * Runs the home screen, with the title in front and the clinic and its dossier behind. Init binds
 * the nodes and parks clinic and dossier one screen width aside; Open then redraws date, gold,
 * mail and buttons from the saves, and Close stops the title's arrival and the ringing. OnUpdate
 * copies values held in members to the title art and the screen filters while their flags are up.
 * Whether it is day or night is asked from the saves, by whether the current day has been
 * arranged. Taps arrive through the operations named in Describe, and an animated slide to the
 * dossier blocks input until it completes.
 */
#include "game/windows/home/window_start.h"

#include "core/config/settings.h"
#include "engine/animation/figure.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/host.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/app_const.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/extension.h"
#include "game/windows/settings/window_setting.h"
#include "game/windows/widgets/play_frame_by_sprites.h"
#include "services/maker/real_name/authentication_flow.h"

namespace Hollowmere {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kClinicAsideX = -300;
constexpr float kPatientShownX = -478;
constexpr float kShadeAlpha = 0.8f;
constexpr int kGiftTaps = 10;
constexpr int kDebugTaps = 100;
constexpr std::size_t kLanguageCount = 4;

std::string PromotionLink() {
    return Settings::Text("links.promotion");
}

void FollowLink(const std::string& link) {
    SoundManager::Instance().PlayButtonEffect();
    GetHost().OpenLink(link);
}

// The whole set is hidden first, so a second draw does not leave two figures showing. With an
// empty set there is no index to draw, and nothing happens.
void ShowOneOf(const std::vector<PlayFrameBySprites*>& figures) {
    for (const PlayFrameBySprites* figure : figures) figure->SetActive(false);
    if (!figures.empty()) figures[Random::Range(0, static_cast<int>(figures.size()))]->SetActive(true);
}

// Kills the tween still running on a node before scaling it; otherwise an older pop could go on
// and pull the node away from its new size, even after the scale was set at once.
void PopAll(const std::vector<Node*>& nodes, float scale, Ease ease, bool isAnim) {
    for (Node* node : nodes) {
        Tweens::Kill(node);
        if (isAnim) {
            Tweens::Scale(node, scale, kPopSeconds).SetEase(ease);
        } else {
            node->SetScale(scale);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Window_Start);

// The strings are the names under which the operations are reached, so a method can be renamed
// while its string stays. Three of them lead to the empty Ignore, so those names are still
// accepted but do nothing.
void Window_Start::Describe(Type<Window_Start>& type) {
    using Home = Window_Start;
    type.Extends<WindowBase>();
    // The title.
    type.Field<&Home::m_TitleImage>()
        .Field<&Home::m_SubTitle>()
        .Field<&Home::m_counselText>()
        .Field<&Home::m_ContinueImage>()
        .Field<&Home::m_TouchContinue>()
        .Field<&Home::m_16Year>()
        .Field<&Home::m_RecommendImage>()
        .Field<&Home::m_RecommendFullImage>()
        .Field<&Home::m_MoreGameImage>()
        .Field<&Home::m_MoreGameSprite>()
        .Field<&Home::m_coverObject>()
        .Field<&Home::m_CgAnim>()
        .Field<&Home::m_gifObject>()
        .Field<&Home::m_LikeObject>()
        .Field<&Home::m_Debug>()
        .Operation("TouchContinueGame", &Home::TouchContinueGame)
        .Operation("CGEnd", &Home::CGEnd)
        .Operation("OnClickIosGift", &Home::OnClickIosGift)
        .Operation("TouchGif", &Home::TouchGif)
        .Operation("Btn_Setting", &Home::Btn_Setting)
        .Operation("Btn_Like", &Home::Btn_Like)
        .Operation("Btn_MoreGame", &Home::Btn_MoreGame)
        .Operation("OnClickmRecommend", &Home::OnClickmRecommend)
        .Operation("OnClickFullRecommend", &Home::OnClickFullRecommend)
        .Operation("OnClickCloseFullRecommend", &Home::OnClickCloseFullRecommend)
        .Operation("OnClick16Year", &Home::OnClick16Year)
        .Operation("Btn_Test", &Home::Btn_Test)
        .Operation("OnClickTest", &Home::OnClickTest)
        .Operation("Back", &Home::Back)
        .Operation("CheckIsAuthentication", &Home::Ignore)
        .Operation("CheckIsNonage", &Home::Ignore)
        .Operation("ShowWindowFollow", &Home::Ignore);
    // The clinic and the dossier.
    type.Field<&Home::m_ClinicTrans>()
        .Field<&Home::m_buttions>()
        .Field<&Home::m_BgImage>()
        .Field<&Home::m_TitleTrans>()
        .Field<&Home::m_TrophyImage>()
        .Field<&Home::m_UI>()
        .Field<&Home::m_DaytimePeople>()
        .Field<&Home::m_People>()
        .Field<&Home::m_PeopleNight>()
        .Field<&Home::m_DateText>()
        .Field<&Home::m_GoldText>()
        .Field<&Home::m_SurplusObject>()
        .Field<&Home::m_SurplusText>()
        .Field<&Home::m_PropertyTrans>()
        .Field<&Home::m_FindTrans>()
        .Field<&Home::m_Window_Dossier>()
        .Field<&Home::m_DossierButton>()
        .Field<&Home::m_DossierMaskImage>()
        .Field<&Home::m_ShadeImage>()
        .Field<&Home::m_SamllScale>()
        .Operation("OnClickButton", &Home::OnClickButton)
        .Operation("OnClickWindow_Dossier", &Home::OnClickWindow_Dossier)
        .Operation("OnClickWindow_CharacterAttribute", &Home::OnClickWindow_CharacterAttribute)
        .Operation("OnClickWindow_Achievement", &Home::OnClickWindow_Achievement)
        .Operation("OnClickCalendar", &Home::OnClickCalendar)
        .Operation("OnClickWindows", &Home::OnClickWindows)
        .Operation("PeopleActionEnd", &Home::PeopleActionEnd);
    // The telephone, the mail and the messenger.
    type.Field<&Home::m_RingImage>()
        .Field<&Home::m_PhoneImage>()
        .Field<&Home::m_PeopleMail>()
        .Field<&Home::m_Trash>()
        .Field<&Home::m_SpitballImage>()
        .Field<&Home::m_NoMailTrans>()
        .Field<&Home::m_Pea>()
        .Field<&Home::m_PeaBg>()
        .Field<&Home::m_PeaSayBg>()
        .Field<&Home::m_PaperName>()
        .Field<&Home::m_NameText>()
        .Field<&Home::m_GenderText>()
        .Field<&Home::m_AgeText>()
        .Field<&Home::m_InfoText>()
        .Operation("OnClickphone", &Home::OnClickphone)
        .Operation("OnClickphoneTip", &Home::OnClickphoneTip)
        .Operation("OnClickTrash", &Home::OnClickTrash)
        .Operation("OnClickDoctor", &Home::OnClickDoctor)
        .Operation("MailAnimEnd", &Home::MailAnimEnd)
        .Operation("OnClickPaper", &Home::OnClickPaper);
}

// Holds the data to the sizes that other code indexes directly. kDayButtonCount follows
// kDaytimeButton, which is 4, and so comes to five; indexes 2 and 3 have no name in the enum yet
// still take up slots.
void Window_Start::Check(DataCheck& check) const {
    check.Require(m_buttions.size() == kDayButtonCount, "m_buttions needs five buttons");
    check.Require(m_BgImage.size() == kBackgroundCount, "m_BgImage needs the day, the night and the dark");
    check.Require(m_RingImage.size() == 2 && m_PhoneImage.size() == 2,
                  "the ring and the telephone need two pictures each");
    check.Require(m_PaperName.size() == kLanguageCount && m_MoreGameSprite.size() == kLanguageCount,
                  "m_PaperName and m_MoreGameSprite need an entry for each language");
    check.Require(m_TitleImage && m_TitleImage->GetMaterial(), "m_TitleImage needs a dissolving material");
}

void Window_Start::Init(WindowName name) {
    WindowBase::Init(name);
    m_EntranceTap = m_coverObject->Find("EntranceTap");
    PlayEffects();

    m_Window_DossierObject = m_Window_Dossier->GetNode();
    m_DossierTrans = m_Window_Dossier->m_DossierTans;
    // The distance comes from the screen itself, so it grows with a wider display. NoAnimDossier
    // replaces it with the resting positions before it changes to the dossier.
    const float offStage = UIRoot::Instance().m_FullScreenSize.x;
    Extension::SetX(m_ClinicTrans, offStage);
    Extension::SetX(m_DossierTrans, offStage);
    m_DossierMaskImage->SetActive(false);
    m_DossierButton->SetActive(false);

    BuildRing();
    m_Window_Dossier->Init(WindowName::Window_Dossier);
    RefreshLanguage();
    m_SpitballInitPoint = m_SpitballImage->GetNode()->AnchoredPosition();
    m_gifObject->SetActive(true);
    m_counselText->SetActive(true);
    m_LikeObject->SetActive(false);
    // A button with no page to open is left off the title.
    m_RecommendImage->SetActive(!PromotionLink().empty());
    m_MoreGameImage->SetActive(!AppConst::MoreGameUrl().empty());

    // The letter's bubble waits while the clinic stands off the stage, where its pops would only cost pictures.
    m_PostHintLoop = Sequence::Create(this)
                         .Append(Tweens::Scale(m_FindTrans, 1.f, kPopSeconds).SetEase(Ease::OutBack))
                         .AppendInterval(2)
                         .Append(Tweens::Scale(m_FindTrans, 0.f, kPopSeconds).SetEase(Ease::InBack))
                         .AppendInterval(8)
                         .SetLoops(kEndless)
                         .SetDrawRate(15)
                         .Pause();
}

void Window_Start::Open() {
    WindowBase::Open();
    UpdateButton();
    UpdateDate();
    UpDatePeople();
    PlayBGM("P_Room");
    RefreshTotalGold();
    if (IsDo(kNewPaperKey)) {
        // Stays up until OnClickWindow_Dossier consumes it and opens the medical history.
        m_IsNewPatient = true;
        m_Window_Dossier->ShowNewPatient();
    }
    UpDateSurplus();
    UpDateMail();
}

// Also takes back what the title has set on the shared UIRoot, the cover tap and the grain, since
// that object does not belong to this window.
void Window_Start::Close() {
    WindowBase::Close();
    m_TitleEntrance.Kill();
    if (m_EntranceTap) m_EntranceTap->SetActive(false);
    UIRoot::Instance().SetCoverTap({});
    UIRoot::Instance().m_Grain.enabled = false;
    // While the title does not lead to the clinic, its parts are put back for the next showing.
    // The two flags go down before the dissolve is reset: with either still up, the next OnUpdate
    // would write FadeSpeed over the zero.
    if (!IsTouchClinic()) {
        m_IsShowEffects = m_IsHideEffects = false;
        m_ContinueImage->SetActive(true);
        Extension::Visiable(m_SubTitle);
        Extension::Visiable(m_counselText);
        SetDissolve(0);
    }
    m_RingSeq.Pause();
}

// The dusk tweens, for one, change only m_SleepEffecteValue, and this carries it to the filter.
// FadeSpeed is an amount and not a rate: 0 leaves the title art whole, 1 has it fully dissolved.
void Window_Start::OnUpdate() {
    UIRoot& root = UIRoot::Instance();
    if (m_IsShowEffects || m_IsHideEffects) SetDissolve(FadeSpeed);
    if (m_IsHideEffects && root.m_Grain.enabled) root.m_Grain.strength = m_GrainFade;
    if (m_IsShowSleepEffects && root.m_Artefact.enabled) root.m_Artefact.strength = m_SleepEffecteValue;
}

void Window_Start::RefreshTotalGold() {
    m_GoldText->SetText(std::to_string(GameDataManager::Gold()));
}

void Window_Start::RefreshLanguage() {
    m_MoreGameImage->SetSprite(m_MoreGameSprite.at(GameDataManager::GetLanguageIndex()));
    m_Window_Dossier->UpdateLanguage();
}

// A day figure and a night figure are both drawn, whichever is in view. Trophies light from the
// first up to the number earned, capped by the pictures there are: five earned with three pictures
// lights three. None is switched off here.
void Window_Start::UpDatePeople() {
    ShowOneOf(m_People);
    ShowOneOf(m_PeopleNight);
    const int earned = AchievementManager::Instance().GetCompleteAchievementCount();
    for (int i = 0; i < earned && i < std::ssize(m_TrophyImage); ++i) m_TrophyImage[i]->SetActive(true);
}

// An arranged day counts as night. The backgrounds are all cleared first, the falling-asleep one
// included, and then a single one is made opaque. Plan and daytime buttons go with the day, the
// sleep button with the night; buttons 2 and 3 are left as they are.
void Window_Start::UpdateButton() {
    const bool isNight = GameDataManager::IsArrange(GameDataManager::GetCurrentDay());
    for (CanvasGroup* background : m_BgImage) background->SetAlpha(0);
    m_BgImage[isNight ? kNight : kDay]->SetAlpha(1);
    m_buttions[kPlanButton]->SetActive(!isNight);
    m_buttions[kSleepButton]->SetActive(isNight);
    m_buttions[kDaytimeButton]->SetActive(!isNight);
}

void Window_Start::OpenTitle(bool isAnim) {
    PopAll(m_TitleTrans, 1, Ease::OutBack, isAnim);
}
void Window_Start::CloseTitle(bool isAnim) {
    PopAll(m_TitleTrans, 0, Ease::InBack, isAnim);
}

// Slides the clinic aside and brings the dossier to the front. A jump takes the same path in zero
// seconds, so both ways end in the same places. A ringing telephone turns back a tap but not a
// jump.
void Window_Start::OnClickWindow_Dossier(bool IsAnim) {
    if (IsAnim && IsRing()) return OnClickphoneTip();

    const float seconds = IsAnim ? kSlideSeconds : 0;
    Window_Dossier& dossier = *m_Window_Dossier;
    Extension::ShowAlpha(m_ShadeImage, seconds, kShadeAlpha);
    PlayEffect("WindowOpen");
    CloseTitle(IsAnim);
    // A jump leaves the blocker to its caller: the count-up that follows must not be let go of.
    if (IsAnim) SetCanUITouch(false);
    m_DossierMaskImage->SetActive(true);
    m_DossierButton->SetActive(false);
    Tweens::MoveX(m_ClinicTrans, kClinicAsideX, seconds);
    Tweens::Scale(m_ClinicTrans, m_SamllScale, seconds);

    dossier.m_RoleImage->SetActive(true);
    Tweens::MoveX(dossier.m_RoleHeadImage, kPatientShownX, seconds);
    Extension::Hide(dossier.m_ArrowImage);
    Tweens::Kill(dossier.m_SettingImage);
    Tweens::Fade(dossier.m_SettingImage, 0, 1);
    Tweens::MoveX(m_Window_DossierObject, 0, seconds);
    // Reads and clears the flag in one step, so a new patient's history is opened once and later
    // visits leave it alone.
    if (std::exchange(m_IsNewPatient, false)) dossier.SetIsShowMedicalHistory(true);
    dossier.ChangeRole(dossier.m_ChooseIndex);

    Tweens::Scale(m_DossierTrans, 1.f, seconds);
    Tweens::Rotate(m_DossierTrans, 0, seconds);
    // The panel goes to minus half the screen width, x = -960 on a width of 1920. The slides last
    // equally long, so hanging the end on this one gives input back once they are over, and only
    // then does the guide start.
    Tweens::Move(m_DossierTrans, {-UIRoot::Instance().m_FullScreenSize.x / 2, 0}, seconds).OnComplete([this, IsAnim] {
        m_Window_Dossier->HideNewPatient();
        if (!IsAnim) return;
        SetCanUITouch(true);
        m_Window_Dossier->AutoGuide();
    });
}

// Brings the window to the state it has once the title is left: title parts hidden, clinic visible
// and at rest. From there the ordinary change to the dossier runs in zero time.
void Window_Start::NoAnimDossier() {
    // The window has only just been built, and its title must not go on arriving over the dossier.
    m_TitleEntrance.Kill();
    if (m_EntranceTap) m_EntranceTap->SetActive(false);
    UIRoot::Instance().CloseEffect();
    m_RecommendImage->SetActive(false);
    m_coverObject->SetActive(false);
    Extension::InVisiable(m_SubTitle);
    Extension::InVisiable(m_counselText);
    m_ContinueImage->SetActive(false);
    m_TouchContinue->SetActive(false);
    // With the flag up and the amount at 1, OnUpdate keeps the title art fully dissolved.
    m_IsHideEffects = true;
    FadeSpeed = 1;

    Extension::Visiable(m_ShadeImage);
    m_UI->SetActive(true);
    m_UI->SetAlpha(1);
    // The slide moves the clinic along x alone, so its height has to be right beforehand.
    m_ClinicTrans->SetAnchoredPosition({kClinicRestX, 0});
    // Starts the loop that Init left paused. One round takes 10.6 seconds: 0.3 to pop up, 2 in
    // view, 0.3 to shrink and 8 out of sight.
    m_PostHintLoop.Play();
    m_Window_DossierObject->SetActive(true);
    m_DossierTrans->SetAnchoredPosition(kDossierRest);
    OnClickWindow_Dossier(false);
}

// Number 2 has no name in DayButton, hence the local constant. Numbers without a case, such as 4,
// do nothing beyond the log line.
void Window_Start::OnClickButton(int index) {
    constexpr int kContinueButton = 2;
    LogInfo("OnClickButton{}", index);
    switch (index) {
        case kPlanButton:
            if (IsRing()) return OnClickphoneTip();
            WindowManager::Instance().OpenWindow(WindowName::Window_Schedule);
            break;
        case kSleepButton: OnClickSleep(); break;
        case kContinueButton:
            SoundManager::Instance().PlayButtonEffect();
            // There is no chapter -1 to start, so it is saved as 0 and the first chapter begins; a
            // saved 3 is started as it is.
            if (GameDataManager::LastMission() == -1) GameDataManager::SetLastMission(0);
            GameManager::Instance().StartMission(GameDataManager::LastMission());
            break;
        default: break;
    }
}

void Window_Start::OnClickWindows() {
    SoundManager::Instance().PlayButtonEffect();
    Window_Chat::StartChatNoSave(GameDataManager::IsArrange(GameDataManager::GetCurrentDay()) ? "Dz_004" : "Dz_005");
}

void Window_Start::OnClickWindow_CharacterAttribute() {
    WindowManager::Instance().OpenWindow(WindowName::Window_CharacterAttributes);
}
void Window_Start::OnClickWindow_Achievement() {
    WindowManager::Instance().OpenWindow(WindowName::Window_Achievement);
}
void Window_Start::OnClickCalendar() {
    WindowManager::Instance().OpenWindow(WindowName::Window_Calendar);
}
void Window_Start::OnClickIosGift() {
    WindowManager::Instance().OpenWindow(WindowName::Window_GiftKey);
}
void Window_Start::OnClickTest() {
    WindowManager::Instance().OpenWindow(WindowName::Window_Test);
}
void Window_Start::Btn_Setting() {
    Window_Setting::OpenWithoutHomeButton();
}
void Window_Start::Btn_Like() {
    FollowLink(AppConst::LikeUrl());
}
void Window_Start::Btn_MoreGame() {
    FollowLink(AppConst::MoreGameUrl());
}
void Window_Start::OnClickmRecommend() {
    FollowLink(PromotionLink());
}
void Window_Start::OnClickFullRecommend() {
    SoundManager::Instance().PlayButtonEffect();
}
void Window_Start::OnClick16Year() {
    Authentication_Flow::OpenAgeTip();
}
void Window_Start::Back() {
    GameManager::Instance().BackToStart();
}

void Window_Start::OnClickCloseFullRecommend() {
    SoundManager::Instance().PlayButtonEffect();
    m_RecommendFullImage->SetActive(false);
}

void Window_Start::TouchGif() {
    if (++m_gifCount >= kGiftTaps) m_gifObject->SetActive(true);
}

// Taps 1 to 99 only count; the hundredth sets the debug flag and shows the panel. The count lives
// in the window, so a rebuilt window begins again at zero.
void Window_Start::Btn_Test() {
    if (++m_TouchCoun < kDebugTaps) return;
    GameDataManager::SetIsDubug(true);
    m_Debug->SetActive(true);
}

}  // namespace Hollowmere
