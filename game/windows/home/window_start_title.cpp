// The title, the ways out of it, and the clinic's share of the tutorial.

#include "core/sdk/time_tools.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/extension.h"
#include "game/windows/guide/guide.h"
#include "game/windows/home/window_start.h"

namespace Hollowmere {
namespace {

constexpr char kSawOpeningKey[] = "CGBeginAnim";
constexpr float kRiseSeconds = 6;
constexpr float kAppearSeconds = 4;
constexpr float kDissolveInSeconds = 3;
constexpr float kDissolveOutSeconds = 0.5f;
constexpr float kTitleRestY = 40;
constexpr float kClinicSlideSeconds = 2;
constexpr float kGuideRadius = 40;

// Shared by the tutorial steps below, which differ in target, text and step name.
void PointAt(const Object* target, std::string_view titleId, std::string_view step) {
    Guide::Instance().InitClick(titleId, target, kGuideRadius, step, {}, GameDataManager::NoviceGuide2);
}

}  // namespace

void Window_Start::PlayEffects() {
    UIRoot& root = UIRoot::Instance();
    root.ShowEffect();
    root.ShowBlack(0);
    root.HideBlack(1);
    // The player may tap through the arrival from its first frame, the black included.
    root.SetCoverTap(Guard([this] { TouchContinueGame(); }));
    m_IsShowEffects = true;
    // Writes the starting amount to the material at once, so the title does not show a leftover
    // value before the tween moves it.
    SetDissolve(FadeSpeed);

    // The parts overlap: the dissolve ends at 3 s, the fade and the prompt come at 4 s, and the
    // title goes on rising until 6 s. Between 4 and 6 s the prompt is up while the sequence is
    // still alive.
    m_TitleEntrance = Sequence::Create(this)
                          .Insert(0, Extension::Show(m_TitleImage, kAppearSeconds))
                          .Insert(0, Tweens::Recolor(m_TitleImage, kWhite, kRiseSeconds))
                          .Insert(0, Tweens::MoveLocalY(m_TitleImage, kTitleRestY, kRiseSeconds))
                          .Insert(0, Tweens::Scale(m_TitleImage, 1.f, kRiseSeconds))
                          .Insert(0, Tweens::Value(this, FadeSpeed, 0.f, kDissolveInSeconds,
                                                   [this](float value) { FadeSpeed = value; }))
                          .InsertCallback(kAppearSeconds, [this] { ShowPrompt(); });
}

// May run twice: the timeline calls it at 4 s, and a tap at 5 s calls it again through
// FinishEntrance. Each step sets a final state, so the repeat is harmless to the prompt. The
// cover's tap is dropped here because the prompt now takes over.
void Window_Start::ShowPrompt() {
    if (m_EntranceTap) m_EntranceTap->SetActive(false);
    UIRoot::Instance().SetCoverTap({});
    Extension::Show(m_SubTitle);
    Extension::Show(m_counselText);
    m_ContinueImage->SetActive(true);
    m_TouchContinue->SetActive(true);
    UIRoot::Instance().CloseEffect();
    m_16Year->SetActive(true);
    LogInfo("InstallDay {}", V_SDK::Tools::InstallDay());
}

void Window_Start::FinishEntrance() {
    m_TitleEntrance.Complete();
    // The black may still be lifting when the player taps, so its tween is brought to its end as
    // well.
    Tweens::Complete(UIRoot::Instance().m_LoadingBg);
    ShowPrompt();
}

// FadeSpeed, passed in by PlayEffects, is an amount and not a speed: the entrance takes it to 0
// for a whole title, and DissolveTitle takes it to 1.
void Window_Start::SetDissolve(float factor) {
    m_TitleImage->GetMaterial()->SetFloat("_Factor", factor);
}

// Decides between the clinic and a chapter. With the second guide done, some mission must have
// been reached; before that, one of two tutorial chats must have been seen.
bool Window_Start::IsTouchClinic() {
    if (DataMgr::IsNegotiate(0)) return true;
    if (DataMgr::IsGuide2()) return GameDataManager::LastMission() != 0 || GameDataManager::LastMaxMission() > 0;
    return Window_Chat::IsChat("D0_031") || Window_Chat::IsChat("D0_032");
}

void Window_Start::TouchContinueGame() {
    // A tap while the title arrives brings it to its end at once, and then counts as a tap on the prompt.
    if (m_TitleEntrance.IsAlive()) FinishEntrance();
    // Every way out takes the prompt away, so a second tap starts nothing twice.
    if (!m_ContinueImage->GetNode()->IsActive()) return;
    // There are three ways out: the clinic, the current chapter, or the opening film. The film
    // comes first for anyone who has not seen it, whatever IsTouchClinic says.
    const bool sawOpening = DataMgr::IsDoGame(kSawOpeningKey);
    if (sawOpening && IsTouchClinic()) return BeginClinic();

    SoundManager::Instance().PlayButtonEffect();
    if (sawOpening) {
        DissolveTitle().OnComplete([this] { BegingGameNoAnim(); });
        Extension::InVisiable(m_SubTitle);
        Extension::InVisiable(m_counselText);
        return;
    }
    DissolveTitle().OnComplete([this] {
        // The film replaces the cover in the callback of the black, so the swap itself stays
        // hidden, and then the black is lifted.
        UIRoot::Instance().ShowBlack(1, [this] {
            PlayBGM("AnimP0_Start");
            m_coverObject->SetActive(false);
            m_CgAnim->SetActive(true);
            UIRoot::Instance().HideBlack(0);
        });
    });
}

Tween Window_Start::DissolveTitle() {
    m_RecommendImage->SetActive(false);
    // TouchContinueGame tests this picture, so switching it off at once is what turns further taps
    // away during the half second of the dissolve.
    m_ContinueImage->SetActive(false);
    Extension::Hide(m_SubTitle);
    Extension::Hide(m_counselText);
    m_IsHideEffects = true;
    return Tweens::Value(this, FadeSpeed, 1.f, kDissolveOutSeconds, [this](float value) { FadeSpeed = value; });
}

void Window_Start::CGEnd() {
    Window_Chat::StartChat1(
        "D0_028", [this] { BegingGameNoAnim(); }, false, true);
}

void Window_Start::BegingGameNoAnim() {
    // The opening counts as seen here, after the film and its closing chat. A player who leaves
    // earlier gets the film again next time.
    DataMgr::SaveDoGame(kSawOpeningKey);
    GameManager::Instance().StartMission(GameDataManager::CurrentChapter(), [this] {
        UIRoot::Instance().ShowUI();
        m_CgAnim->SetActive(false);
    });
}

void Window_Start::BeginClinic() {
    PlayEffect("WindowOpen");
    // Touch stays off for the 0.5 s dissolve and the 2 s slide, and comes back when the clinic is
    // in place.
    SetCanUITouch(false);
    m_DossierButton->SetActive(true);
    m_TouchContinue->SetActive(false);
    // The grain is switched off after its strength has reached zero, so it does not vanish with a
    // jump.
    Tweens::Value(this, m_GrainFade, 0.f, kDissolveOutSeconds, [this](float value) {
        m_GrainFade = value;
    }).OnComplete([] { UIRoot::Instance().m_Grain.enabled = false; });
    DissolveTitle().OnComplete([this] {
        m_PostHintLoop.Play();
        Tweens::Move(m_DossierTrans, kDossierRest, kClinicSlideSeconds).SetEase(Ease::OutCirc);
        // Both slides last equally long, so the clinic's alone carries the follow-up. The tutorial
        // is resumed last because it points at things that must already be shown and at rest.
        Tweens::MoveX(m_ClinicTrans, kClinicRestX, kClinicSlideSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
            m_coverObject->SetActive(false);
            OpenTitle(true);
            SetCanUITouch(true);
            m_UI->SetActive(true);
            Tweens::Fade(m_UI, 1, 1);
            m_Window_DossierObject->SetActive(true);
            ResumeTutorial();
        });
    });
}

// Finds the first step not yet recorded and starts that one, so a tutorial broken off goes on
// where it stopped: dossier, then arranging day 0, then rest. The phone rings once nothing is
// left.
void Window_Start::ResumeTutorial() {
    if (DataMgr::IsGuide2()) return ShowPhoneRing();
    if (!DataMgr::IsDoGame("PickupInM0P1")) return PickUpDossier();
    if (!GameDataManager::IsArrange(0)) return GuideArrange();
    if (!DataMgr::IsDoGame("PickUpRest")) return PickUpRest();
    ShowPhoneRing();
}

void Window_Start::PickUpDossier() {
    PointAt(m_DossierButton, "0_032", "PickUpDossier");
}
void Window_Start::PickUpProperty() {
    PointAt(m_PropertyTrans, "0_027", "PickUpProperty");
}
void Window_Start::PickUpArrange() {
    PointAt(m_buttions[kPlanButton], "0_029", "PickUpArrange");
}

void Window_Start::GuideArrange() {
    // Tests again for itself, so a call made after day 0 is arranged, or after the guide, does
    // nothing.
    if (DataMgr::IsGuide2() || GameDataManager::IsArrange(0)) return;
    Window_Chat::StartChat1(
        "D0_035", [this] { PickUpArrange(); }, false);
}

void Window_Start::PickUpRest() {
    // The pointer appears when the chat has closed, so the two do not compete for the player's
    // taps.
    Window_Chat::StartChat1(
        "D0_037", [this] { PointAt(m_buttions[kSleepButton], "0_030", "PickUpRest"); }, false);
}

}  // namespace Hollowmere
