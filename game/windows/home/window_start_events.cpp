// What a day brings to the clinic: a call, a letter in the basket, the messenger with a new patient's paper.

#include "engine/animation/figure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/content/mail_manager.h"
#include "game/data/content/phone_chat_manager.h"
#include "game/data/game_data_manager.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/dossier/window_dossier.h"
#include "game/windows/extension.h"
#include "game/windows/home/window_mail.h"
#include "game/windows/home/window_start.h"
#include "game/windows/hud/window_cw.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

// Indexes m_PhoneImage: the picture of the phone at rest, and the one shown during a call.
enum Receiver { kOnHook, kLifted };
// Body and paper play on separate tracks, so the paper clip picked by language runs beside the
// entry instead of replacing it.
enum MessengerTrack { kBodyTrack, kPaperTrack };

constexpr int kBurstsPerRing = 3;
constexpr float kBurstSeconds = 0.5f;
// Counted from the start of one burst to the start of the next: 0.5 s loud, then 1.5 - 0.5 = 1 s
// quiet. Three bursts make a ring of 4.5 s.
constexpr float kBurstInterval = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kNoMailSeconds = 2;
constexpr float kSpitballRestScale = 0.1f;
constexpr int kRatingChapter = 2;
constexpr int kRatingGold = 2;

// The tables count days from 1.

const PhoneChatInfo* TodaysCall() {
    return PhoneChatManager::Instance().GetPhoneChatInfo(GameDataManager::GetCurrentDay() + 1);
}

/// A row whose key is a single character marks a day without post.
const MailInfo* TodaysMail() {
    const MailInfo* mail = MailManager::Instance().GetMailInfoForId(GameDataManager::GetCurrentDay() + 1);
    // A missing row and a day without post both come back as null, so callers need one test.
    return mail && CharCount(mail->Content) > 1 ? mail : nullptr;
}

}  // namespace

// The telephone.

void Window_Start::BuildRing() {
    const auto showFrame = [this](bool isLoud) {
        m_RingImage[1]->SetActive(isLoud);
        m_RingImage[0]->SetActive(!isLoud);
    };
    const Sequence ring = Sequence::Create(this).AppendCallback([this] { PlayEffect("Telephone"); });
    for (int burst = 0; burst < kBurstsPerRing; ++burst) {
        ring.AppendCallback([showFrame] { showFrame(true); })
            .AppendInterval(kBurstSeconds)
            .AppendCallback([showFrame] { showFrame(false); })
            .AppendInterval(kBurstInterval - kBurstSeconds);
    }
    m_RingSeq = ring.OnComplete([this] { ShowPhoneRing(); }).Keep().Pause();
}

// A call is pending while the day is not yet arranged and the call's ChatId is not saved as done.
// HangUp saves it, so this stays true throughout the conversation.
bool Window_Start::IsRing() {
    if (GameDataManager::IsArrange(GameDataManager::GetCurrentDay())) return false;
    const PhoneChatInfo* call = TodaysCall();
    return call && !DataMgr::IsDoGame(call->ChatId);
}

void Window_Start::ShowPhoneRing() {
    if (IsRing()) m_RingSeq.Restart();
}

void Window_Start::HidePhoneRing() {
    // Once the call is saved as done this returns early and hides nothing, so AnswerPhone has to
    // come here before HangUp does its saving.
    if (!IsRing()) return;
    m_RingSeq.Pause();
    for (const Image* frame : m_RingImage) frame->SetActive(false);
    SoundManager::Instance().StopEffect();
}

void Window_Start::OnClickphone() {
    if (IsRing()) {
        m_Window_Dossier->TouchTitleAnim(0, false);
        AnswerPhone(*TodaysCall());
    } else if (!GameDataManager::IsArrange(GameDataManager::GetCurrentDay())) {
        // The day is still open but nobody is calling, so a line is shown instead. On an arranged
        // day the tap does nothing.
        ShowTop("C_010");
    }
}

void Window_Start::OnClickphoneTip() {
    SoundManager::Instance().PlayButtonEffect();
    Window_Chat::StartChatNoSave("Dz_002");
}

void Window_Start::AnswerPhone(const PhoneChatInfo& call) {
    SetCanUITouch(false);
    HidePhoneRing();
    PlayEffect("PhonePickUp");
    if (call.IsNewPatient > 0) SaveDo(kNewPaperKey);
    DataMgr::SaveDoGame(kShowEndDayKey);
    Extension::Hide(m_PhoneImage[kOnHook]);
    // The call is captured by value, as the conversation outlasts the reference passed in. Touch
    // stays off until the lifted receiver has appeared.
    Extension::Show(m_PhoneImage[kLifted]).OnComplete([this, call] {
        SetCanUITouch(true);
        Window_Chat::StartChat1(
            call.ChatId, [this, call] { HangUp(call); }, false);
    });
}

void Window_Start::HangUp(const PhoneChatInfo& call) {
    Extension::Show(m_PhoneImage[kOnHook]);
    Extension::Hide(m_PhoneImage[kLifted]);
    PlayEffect("PhoneHangUp");
    // From here IsRing is false for this call. It is saved at the end of the talk, so a
    // conversation broken off leaves the phone ringing.
    DataMgr::SaveDoGame(call.ChatId);
    // IsNewPatient serves as the messenger's index too; at zero or below StarPaperAnim returns and
    // nobody comes.
    StarPaperAnim(call.IsNewPatient);
}

// The mail.

void Window_Start::UpDateMail() {
    StillBasket();
    const MailInfo* mail = TodaysMail();
    // The basket moves for a letter not yet read; otherwise it keeps the still picture set above.
    if (mail && !DataMgr::IsDoGame(mail->Content)) m_Trash->Play();
}

void Window_Start::StillBasket() {
    m_Trash->Stop();
    m_Trash->ShowLastImage();
}

void Window_Start::OnClickTrash() {
    LogInfo("OnClickTrash");
    // The phone goes before the post: a pending call turns the tap into a reminder.
    if (IsRing()) return OnClickphoneTip();
    // The exchange returns the old value, so the first tap passes and later ones stop here until
    // ShowPlayer clears the flag.
    if (std::exchange(m_IsFindAction, true)) return;
    Tweens::Fade(m_DaytimePeople, 0, kFadeSeconds).OnComplete([this] {
        Extension::Show(m_PeopleMail->GetImage(), kFadeSeconds);
        m_PeopleMail->Play();
    });
}

void Window_Start::MailAnimEnd() {
    // Whether the letter was read is not asked here, so searching the basket again on the same day
    // brings it up again.
    const MailInfo* mail = TodaysMail();
    if (!mail) {
        LogInfo("没有信件");
        // The notice pops up for 0.3 s, stays 2 s and shrinks for 0.3 s. ShowPlayer must follow on
        // this path too, or the basket would take no more taps.
        Sequence::Create(this)
            .Append(Tweens::Scale(m_NoMailTrans, 1.f, kPopSeconds).SetEase(Ease::OutBack))
            .AppendInterval(kNoMailSeconds)
            .Append(Tweens::Scale(m_NoMailTrans, 0.f, kPopSeconds).SetEase(Ease::InBack))
            .OnComplete([this] { ShowPlayer(); });
        return;
    }
    SetCanUITouch(false);
    // The paper ball fades in first, then grows and moves to the centre together. The letter is
    // copied into the callback, which runs after this method has returned.
    Sequence::Create(this)
        .Append(Extension::Show(m_SpitballImage, kFadeSeconds))
        .Append(Tweens::Scale(m_SpitballImage, 1.f, kPopSeconds))
        .Join(Tweens::MoveLocal(m_SpitballImage, {0, 0}, kPopSeconds))
        .OnComplete([this, letter = *mail] { ReadMail(letter); });
}

void Window_Start::ReadMail(const MailInfo& mail) {
    // Touch comes back before the early return, so it is not left off when the window has gone.
    SetCanUITouch(true);
    if (IsDestroyed()) return;  // The player has gone into a chapter meanwhile.
    Extension::Hide(m_SpitballImage, kPopSeconds);
    DataMgr::SaveDoGame(mail.Content);
    if (Window_Mail* window = Window_Mail::OpenWindow()) window->SetContent(mail);
    // The ball needs 0.3 s to fade, so after a second it can jump back to its starting size and
    // place unseen, ready for the next search.
    Delay(1, [this] {
        m_SpitballImage->GetNode()->SetScale(kSpitballRestScale);
        m_SpitballImage->GetNode()->SetAnchoredPosition(m_SpitballInitPoint);
        ShowPlayer();
    });
}

// Both outcomes of a search end here. The flag is cleared once the mail figure has faded out, so a
// new search cannot start over the old one.
void Window_Start::ShowPlayer() {
    m_PeopleMail->Stop();
    Extension::Hide(m_PeopleMail->GetImage(), kFadeSeconds).OnComplete([this] {
        Tweens::Fade(m_DaytimePeople, 1, kFadeSeconds);
        StillBasket();
        m_IsFindAction = false;
    });
}

// The messenger.

void Window_Start::StarPaperAnim(int index) {
    // The paper is filled in before anything moves. Without a patient for the index the method
    // leaves with touch and sound unchanged.
    if (index <= 0 || !UpdatePaper(index)) return;
    m_IsNewPatientAnim = true;
    SetCanUITouch(false);
    m_PeaBg->SetActive(true);
    PlayEffect("WindowOpen");
    m_Pea->SetSkin(fmt::format("Role_Chapter{}", index));
    m_Pea->Play(kPaperTrack, m_PaperName.at(GameDataManager::GetLanguageIndex()), false);
    // Touch returns when the entry has ended, so the paper cannot be tapped while the messenger is
    // still arriving.
    m_Pea->Play(kBodyTrack, "Entry", false, [this] {
        ShowTop("C_017");
        SetCanUITouch(true);
        Extension::Show(m_PeaSayBg);
    });
}

bool Window_Start::UpdatePaper(int index) {
    LogInfo("==UpdatePaper {}", index);
    const RoleInfo* patient = PatientOf(index);
    if (!patient) return false;
    Extension::SetText(m_NameText, patient->NameID);
    Extension::SetText(m_GenderText, patient->Gender);
    Extension::SetText(m_InfoText, patient->Info);
    m_AgeText->SetText(patient->Age);
    return true;
}

void Window_Start::OnClickDoctor() {
    static constexpr const char* kLines[] = {"Z_007", "Z_008", "Z_009", "Z_010", "Z_011", "Z_012"};
    // The old value picks the line and the next is stored: 0 gives Z_007, 5 gives Z_012, and (5 +
    // 1) % 6 starts again at 0.
    const char* id = kLines[std::exchange(m_DoctorLine, (m_DoctorLine + 1) % std::size(kLines))];
    if (const ChatText* line = GameDataManager::ConfigChatText().GetChatTextById(id))
        UIRoot::Instance().ShowTopText(line->GetText());
}

void Window_Start::OnClickPaper() {
    // Takes one tap for each messenger: the flag set by StarPaperAnim is used up here, so a second
    // tap cannot start the exit twice.
    if (!std::exchange(m_IsNewPatientAnim, false)) return;
    Extension::Hide(m_PeaSayBg);
    PlayEffect("WindowClose");
    m_Pea->Play(kBodyTrack, "Exit", false, [this] {
        // The dossier is updated as soon as the exit ends, while OnMessengerGone waits for the
        // idle clip, so the rating question comes after the new patient is in.
        m_Pea->Play(kBodyTrack, "Idle", false, [this] { OnMessengerGone(); });
        m_IsNewPatient = true;
        m_Window_Dossier->ShowNewPatient();
        m_SurplusObject->SetActive(true);
    });
}

void Window_Start::OnMessengerGone() {
    m_PeaBg->SetActive(false);
    // The question comes up when the last mission is number 2 and no rating has been recorded.
    if (GameDataManager::LastMission() != kRatingChapter || GameDataManager::IsAppraise()) return;
    if (Window_CW* dialog = Window_CW::OpenWindow()) dialog->ShowAppraiseConfirm(kRatingGold);
}

}  // namespace Hollowmere
