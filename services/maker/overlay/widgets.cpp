#include "services/maker/overlay/widgets.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

using namespace Engine;

namespace {

constexpr std::string_view kLoadingName = "PPLoading";
constexpr float kSpinSeconds = 1.2f;

constexpr float kToastMargin = 50;
constexpr float kToastRise = 40;
constexpr float kToastFadeSeconds = .3f;
constexpr float kToastStaySeconds = 2;

}  // namespace

REGISTER_COMPONENT(PPLoading);
void PPLoading::Describe(Type<PPLoading>& type) {
    type.Extends<AuthenticationPopBase>().Field<&PPLoading::m_Text>().Field<&PPLoading::m_Spinner>();
}

void PPLoading::Show(const std::string& msg) {
    Node* mark = Authentication_Flow::GetChildByName(kLoadingName);
    if (!mark) mark = OpenOnOverlay("Prefab/PPLoading");
    if (!mark) return;
    mark->SetName(kLoadingName);
    mark->Get<PPLoading>()->SetMsg(msg);
}

void PPLoading::Hide() {
    Authentication_Flow::RemoveChild(Authentication_Flow::GetChildByName(kLoadingName));
}

void PPLoading::SetMsg(const std::string& msg) {
    if (!m_Text) m_Text = GetNode()->Find<Text>("Text");
    if (m_Text) m_Text->SetText(msg);
}

void PPLoading::OnStart() {
    AuthenticationPopBase::OnStart();
    if (m_Spinner)
        Tweens::RotateBy(m_Spinner, -360, kSpinSeconds).SetEase(Ease::Linear).SetLoops(kEndless).SetClock(Clock::Real);
}

REGISTER_COMPONENT(PPFloatingToast);
void PPFloatingToast::Describe(Type<PPFloatingToast>& type) {
    type.Field<&PPFloatingToast::m_FloatingTrans>().Field<&PPFloatingToast::m_FloatingText>();
}

void PPFloatingToast::Show(const std::string& msg) {
    if (auto* toast = OpenOnOverlay<PPFloatingToast>("Prefab/FloatingToast", false)) toast->m_msg = msg;
}

void PPFloatingToast::Check(DataCheck& check) const {
    check.Require(m_FloatingTrans && m_FloatingText && Get<CanvasGroup>(), "needs its two parts and a CanvasGroup");
}

void PPFloatingToast::OnStart() {
    if (HasBadData()) return AnimEnd();
    m_FloatingText->SetText(m_msg);
    m_FloatingTrans->SetSize(Vec2(m_FloatingText->PreferredWidth(), m_FloatingText->PreferredHeight()) + kToastMargin);
    Sequence::Create(this)
        .Append(Tweens::Fade(Get<CanvasGroup>(), 1, kToastFadeSeconds))
        .Join(Tweens::MoveBy(m_FloatingTrans, {0, kToastRise}, kToastFadeSeconds))
        .AppendInterval(kToastStaySeconds)
        .Append(Tweens::Fade(Get<CanvasGroup>(), 0, kToastFadeSeconds))
        .SetClock(Clock::Real)
        .OnComplete([this] { AnimEnd(); });
}
