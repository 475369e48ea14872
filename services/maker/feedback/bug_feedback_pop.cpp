/*
 * Runs the bug report form: it sets the wording for the channel, checks the contact and the
 * description, and hands them to `FeedBack::Send`. The contact may be an email address or a QQ
 * number, and a prefix records which one it was. The form does not wait for the result, which
 * comes back through the free function `ShowOutcome`.
 */
#include "services/maker/feedback/bug_feedback_pop.h"

#include <regex>

#include "core/sdk/device_tools.h"
#include "engine/scene/type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/maker/channels.h"
#include "services/maker/feedback/feedback.h"

namespace Velmora {
namespace {

// The ending after the last dot must have 2 to 7 letters, so "museum" passes and "technology"
// fails.
constexpr const char* EMAIL_PATTERN =
    R"(^[a-zA-Z0-9_+&*-]+(?:\.[a-zA-Z0-9_+&*-]+)*@(?:[a-zA-Z0-9-]+\.)+[a-zA-Z]{2,7}$)";

void Toast(const char* english, const char* chinese) {
    Authentication_Flow::ShowMsg(IsInternationalChannel() ? english : chinese);
}

void ShowOutcome(bool isSent) {
    if (isSent) return Toast("send successfully", "反馈发送成功");
    Toast("send fail", "反馈发送失败");
}

}  // namespace

REGISTER_COMPONENT(Pop_BugFeedback);

void Pop_BugFeedback::Describe(Engine::Type<Pop_BugFeedback>& type) {
    using Self = Pop_BugFeedback;
    type.Extends<AuthenticationPopBase>()
        .Field<&Self::m_btnText>()
        .Field<&Self::m_TitleText>()
        .Field<&Self::m_NamePlaceholder>()
        .Field<&Self::m_BodyPlaceholder>()
        .Field<&Self::m_input1>()
        .Field<&Self::m_input2>()
        .Operation("Btn_Send", &Self::Btn_Send)
        .Operation("Btn_Close", &Self::Btn_Close);
}

bool Pop_BugFeedback::IsEmail(const std::string& email) {
    return std::regex_match(email, std::regex(EMAIL_PATTERN));
}
bool Pop_BugFeedback::IsQQ(const std::string& qq) {
    // The whole text must be 5 to 15 digits. A space before or after the number makes it fail, as
    // nothing is trimmed.
    return std::regex_match(qq, std::regex(R"(^\d{5,15}$)"));
}

void Pop_BugFeedback::OnStart() {
    m_btnText->SetText(V_SDK::Tools::IsChinese() && !IsInternationalChannel() ? "提交" : "Submit");
    // On other channels these three texts keep what the prefab gave them.
    if (IsInternationalChannel()) {
        m_TitleText->SetText("BugFeedback");
        m_NamePlaceholder->SetText("Your email");
        m_BodyPlaceholder->SetText("Problem description");
    }
    OpinionPopBase::OnStart();
}

void Pop_BugFeedback::Btn_Send() {
    if (isSending) return;
    const std::string contact = m_input1->GetText();
    const std::string description = m_input2->GetText();
    const bool isEmail = IsEmail(contact);
    if (!isEmail && !IsQQ(contact)) return Toast("Email Error", "联系方式输入错误");
    if (description.empty()) return Authentication_Flow::ShowMsg("反馈内容不能为空");

    // Set only after both checks pass, so a refused form can be corrected and sent again. Nothing
    // clears it, so one form sends at most one report.
    isSending = true;
    // First, since the outcome comes at once when no robot is set up.
    Toast("sending", "反馈发送中");
    // `ShowOutcome` holds no pointer to the form, so it can run after `Closed()`.
    FeedBack::Send((isEmail ? "Email:" : "QQ:") + contact, description, ShowOutcome);
    Closed();
}

}  // namespace Velmora
