/*
 * Builds the dialogs from templates, keeps them across scene loads and reports their outcome
 * through a callback. Show and Play hang the callback on the new node's component; a button, or
 * the end of the countdown, then destroys the node and runs the callback once.
 */
#include "platform/desktop/phone/dialogs.h"

#include <cmath>

#include "core/scene/scene_objects.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Desktop {
namespace {

using namespace Engine;

Node* Open(std::string_view name) {
    Node* node = Instantiate(name);
    return node ? SceneObjects::KeepAcrossSceneLoads(node) : nullptr;
}

void Label(Node* button, const std::string& words) {
    button->SetActive(!words.empty());
    button->GetInChildren<Text>()->SetText(words);
}

}  // namespace

REGISTER_COMPONENT(PhoneDialog);
void PhoneDialog::Describe(Type<PhoneDialog>& type) {
    type.Field<&PhoneDialog::m_Title>().Field<&PhoneDialog::m_Message>().Field<&PhoneDialog::m_Buttons>().Operation(
        "Btn_Answer", &PhoneDialog::Btn_Answer);
}

void PhoneDialog::Check(DataCheck& check) const {
    // Show uses both texts and indexes both buttons without looking again, so a template has to
    // meet this.
    check.Require(m_Title && m_Message && m_Buttons.size() == 2, "needs a title, a message and two buttons");
}

Node* PhoneDialog::ShowTemplate(std::string_view name, OnAnswer onAnswer) {
    Node* node = Open(name);
    // Without a node the callback is dropped and never runs; the caller can tell by the null
    // result.
    if (node) node->Get<PhoneDialog>()->m_OnAnswer = std::move(onAnswer);
    return node;
}

Node* PhoneDialog::Show(const Words& words, OnAnswer onAnswer) {
    Node* node = ShowTemplate("Phone/Dialog", std::move(onAnswer));
    if (!node) return nullptr;
    const PhoneDialog& dialog = *node->Get<PhoneDialog>();
    dialog.m_Title->SetText(words.title);
    dialog.m_Message->SetText(words.message);
    Label(dialog.m_Buttons[0], words.firstButton);
    Label(dialog.m_Buttons[1], words.secondButton);
    return node;
}

void PhoneDialog::Btn_Answer(int button) {
    // The callback is still read from this component after Destroy, so the component has to live
    // until the method returns.
    Destroy(GetNode());
    RunOnce(m_OnAnswer, button);
}

REGISTER_COMPONENT(VideoCard);
void VideoCard::Describe(Type<VideoCard>& type) {
    type.Field<&VideoCard::m_Seconds>()
        .Field<&VideoCard::m_Progress>()
        .Field<&VideoCard::m_Countdown>()
        .Field<&VideoCard::m_Traveller>()
        .Field<&VideoCard::m_Speed>()
        .Operation("Btn_Close", &VideoCard::Btn_Close);
}

void VideoCard::Check(DataCheck& check) const {
    check.Require(m_Progress && m_Countdown && m_Traveller && m_Seconds > 0, "needs its three parts and a length");
}

Node* VideoCard::Play(OnEnd onEnd) {
    Node* node = Open("Phone/Video");
    if (node) node->Get<VideoCard>()->m_OnEnd = std::move(onEnd);
    return node;
}

void VideoCard::OnUpdate() {
    const float step = Time::Delta(Clock::Real);
    m_Elapsed += step;
    // The tolerance makes up for rounding in the summed steps, which could otherwise cost one more
    // frame. Returning here also keeps the countdown from showing 0.
    if (m_Elapsed + Time::kTolerance >= m_Seconds) return End(true);
    m_Progress->SetFillAmount(static_cast<float>(m_Elapsed / m_Seconds));
    // Rounds up, so after 3.2 of 5 seconds it shows 2 while the bar is filled to 0.64.
    m_Countdown->SetText(std::to_string(static_cast<int>(std::ceil(m_Seconds - m_Elapsed))));
    m_Traveller->SetAnchoredPosition(m_Traveller->AnchoredPosition() + Vec2(m_Speed * step, 0));
}

// Both ways out meet here: OnUpdate passes true when the time is up, the close button false.
void VideoCard::End(bool wasWatched) {
    Destroy(GetNode());
    RunOnce(m_OnEnd, wasWatched);
}

}  // namespace Desktop
