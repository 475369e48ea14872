#include "game/windows/widgets/auto_motion.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kBounceSeconds = 0.5f;

struct Pointing {
    float degrees;
    Vec2 bounce;
};
/// In the order of `CursorDirection`.
constexpr Pointing kPointings[] = {{0, {0, -10}}, {180, {0, 10}},  {270, {-10, 0}},
                                   {90, {10, 0}}, {-45, {10, 10}}, {45, {-10, 10}}};

}  // namespace

REGISTER_COMPONENT(FadeAuto);

void FadeAuto::Describe(Type<FadeAuto>& type) {
    type.Field("m_Image", &FadeAuto::m_Image)
        .Field("m_times", &FadeAuto::m_times)
        .Field("ease", &FadeAuto::ease)
        .Field("m_LoopType", &FadeAuto::m_LoopType)
        .Field("m_PlayOnEnable", &FadeAuto::m_PlayOnEnable)
        .Operation("Play", &FadeAuto::Play)
        .Operation("Stop", &FadeAuto::Stop)
        .Operation("Hide", &FadeAuto::Hide);
}

Image* FadeAuto::GetImage() {
    if (!m_Image) m_Image = Get<Image>();
    return m_Image;
}

void FadeAuto::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void FadeAuto::Play() {
    if (GetImage()) Tweens::Fade(m_Image, 1, m_times).SetEase(ease).SetLoops(kEndless, m_LoopType);
}

void FadeAuto::Stop() {
    Tweens::Kill(GetImage());
}

void FadeAuto::Hide() {
    Stop();
    Extension::InVisiable(GetImage());
}

void MoveInfo::Describe(Type<MoveInfo>& type) {
    type.Field("m_Times", &MoveInfo::m_Times)
        .Field("m_MovePoint", &MoveInfo::m_MovePoint)
        .Field("m_ScaleVect", &MoveInfo::m_ScaleVect)
        .Field("m_BeginCallEvent", &MoveInfo::m_BeginCallEvent)
        .Field("m_EndCallEvent", &MoveInfo::m_EndCallEvent)
        .Field("m_WaiteTimes", &MoveInfo::m_WaiteTimes);
}

REGISTER_COMPONENT(MoveAuto);

void MoveAuto::Describe(Type<MoveAuto>& type) {
    type.Field("m_trans", &MoveAuto::m_trans)
        .Field("m_MoveInfo", &MoveAuto::m_MoveInfo)
        .Field("m_WaiteTimes", &MoveAuto::m_WaiteTimes)
        .Field("m_BeginCallEvent", &MoveAuto::m_BeginCallEvent)
        .Field("m_EndCallEvent", &MoveAuto::m_EndCallEvent);
}

void MoveAuto::OnStart() {
    if (!m_trans) m_trans = GetNode();
    m_Seq.Kill();
    m_Seq = Sequence::Create(this).AppendInterval(m_WaiteTimes);
    for (const MoveInfo& leg : m_MoveInfo) {
        m_Seq
            .AppendCallback([this, leg] {
                leg.m_BeginCallEvent.Invoke();
                m_trans->SetScale(leg.m_ScaleVect);
            })
            .Append(Tweens::MoveLocal(m_trans, leg.m_MovePoint, leg.m_Times))
            .AppendCallback([event = leg.m_EndCallEvent] { event.Invoke(); })
            .AppendInterval(leg.m_WaiteTimes);
    }
    m_Seq.AppendCallback([this] { m_EndCallEvent.Invoke(); }).SetLoops(kEndless);
    m_BeginCallEvent.Invoke();
}

REGISTER_COMPONENT(RotateAuto);

void RotateAuto::Describe(Type<RotateAuto>& type) {
    type.Field("m_trans", &RotateAuto::m_trans)
        .Field("m_times", &RotateAuto::m_times)
        .Field("angle", &RotateAuto::angle)
        .Field("m_RotateMode", &RotateAuto::m_RotateMode)
        .Field("m_LoopType", &RotateAuto::m_LoopType)
        .Operation("Player", &RotateAuto::Player)
        .Operation("Stop", &RotateAuto::Stop);
}

void RotateAuto::Player() {
    if (!m_trans) m_trans = GetNode();
    Stop();
    const auto turn = m_RotateMode == RotateMode::Add    ? Tweens::RotateBy
                      : m_RotateMode == RotateMode::Full ? Tweens::RotateFull
                                                         : Tweens::Rotate;
    m_Turn = turn(m_trans, angle, m_times).SetEase(Ease::Linear).SetLoops(kEndless, m_LoopType);
}

REGISTER_COMPONENT(ComponentCursorMove);

void ComponentCursorMove::Describe(Type<ComponentCursorMove>& type) {
    type.Field("m_Direction", &ComponentCursorMove::m_Direction).Field("m_Trans", &ComponentCursorMove::m_Trans);
}

void ComponentCursorMove::OnCreate() {
    if (!m_Trans) m_Trans = GetNode();
    const auto index = static_cast<std::size_t>(m_Direction);
    if (index >= std::size(kPointings)) return;
    m_Trans->SetRotation(kPointings[index].degrees);
    m_Bounce = Tweens::Move(m_Trans, m_Trans->AnchoredPosition() + kPointings[index].bounce, kBounceSeconds)
                   .SetLoops(kEndless, LoopType::Yoyo)
                   .Keep();
}

}  // namespace Hollowmere
