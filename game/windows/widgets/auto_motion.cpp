/*
 * Gives scene nodes endless motion without further code: a fading image, a chain of moves, a
 * steady turn and a bouncing pointer. Each component takes its settings from its described fields,
 * falls back to its own node or image when no target is set, and starts a looping tween. All of
 * them are drawn at the lower ambient rate, as nobody has to follow such motion closely.
 */
#include "game/windows/widgets/auto_motion.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

// One way only; out and back takes a full second.
constexpr float kBounceSeconds = 0.5f;
/// Pictures a second for motion that goes on by itself: a breath, a slow turn, a bob.
constexpr float kAmbientDrawRate = 15;

// The rotation that points the cursor in one direction, and the offset from its resting place that
// it bounces to.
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
    type.Field<&FadeAuto::m_Image>()
        .Field<&FadeAuto::m_times>()
        .Field<&FadeAuto::ease>()
        .Field<&FadeAuto::m_LoopType>()
        .Field<&FadeAuto::m_PlayOnEnable>()
        .Operation("Play", &FadeAuto::Play)
        .Operation("Stop", &FadeAuto::Stop)
        .Operation("Hide", &FadeAuto::Hide);
}

Image* FadeAuto::GetImage() {
    // Looked up on first use and then remembered. The result can still be null, which Play checks
    // for.
    if (!m_Image) m_Image = Get<Image>();
    return m_Image;
}

void FadeAuto::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void FadeAuto::Play() {
    // Fades from the image's present alpha to 1, so the alpha it starts with sets the other end of
    // the breath.
    if (GetImage())
        Tweens::Fade(m_Image, 1, m_times).SetEase(ease).SetLoops(kEndless, m_LoopType).SetDrawRate(kAmbientDrawRate);
}

void FadeAuto::Stop() {
    Tweens::Kill(GetImage());
}

void FadeAuto::Hide() {
    // The fade has to end first, or it would go on changing the alpha of the hidden image.
    Stop();
    Extension::InVisiable(GetImage());
}

void MoveInfo::Describe(Type<MoveInfo>& type) {
    type.Field<&MoveInfo::m_Times>()
        .Field<&MoveInfo::m_MovePoint>()
        .Field<&MoveInfo::m_ScaleVect>()
        .Field<&MoveInfo::m_BeginCallEvent>()
        .Field<&MoveInfo::m_EndCallEvent>()
        .Field<&MoveInfo::m_WaiteTimes>();
}

REGISTER_COMPONENT(MoveAuto);

void MoveAuto::Describe(Type<MoveAuto>& type) {
    type.Field<&MoveAuto::m_trans>()
        .Field<&MoveAuto::m_MoveInfo>()
        .Field<&MoveAuto::m_WaiteTimes>()
        .Field<&MoveAuto::m_BeginCallEvent>()
        .Field<&MoveAuto::m_EndCallEvent>();
}

void MoveAuto::OnStart() {
    if (!m_trans) m_trans = GetNode();
    m_Seq.Kill();
    // One pass is the opening wait, then for each leg its begin event, scale, move, end event and
    // wait. An opening wait of 1 and a single leg of 2 seconds with a wait of 0.5 make a pass of
    // 3.5 seconds.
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
    // The component's end event is a step of the sequence and so comes round with every pass,
    // whereas its begin event is raised just once, below.
    m_Seq.AppendCallback([this] { m_EndCallEvent.Invoke(); }).SetLoops(kEndless).SetDrawRate(kAmbientDrawRate);
    m_BeginCallEvent.Invoke();
}

REGISTER_COMPONENT(RotateAuto);

void RotateAuto::Describe(Type<RotateAuto>& type) {
    type.Field<&RotateAuto::m_trans>()
        .Field<&RotateAuto::m_times>()
        .Field<&RotateAuto::angle>()
        .Field<&RotateAuto::m_RotateMode>()
        .Field<&RotateAuto::m_LoopType>()
        .Operation("Player", &RotateAuto::Player)
        .Operation("Stop", &RotateAuto::Stop);
}

void RotateAuto::Player() {
    if (!m_trans) m_trans = GetNode();
    // Ends the turn from an earlier call, so that two never drive the same node.
    Stop();
    // Add and Full have tweens of their own, and every other mode uses the plain Rotate.
    const auto turn = m_RotateMode == RotateMode::Add    ? Tweens::RotateBy
                      : m_RotateMode == RotateMode::Full ? Tweens::RotateFull
                                                         : Tweens::Rotate;
    m_Turn = turn(m_trans, angle, m_times)
                 .SetEase(Ease::Linear)
                 .SetLoops(kEndless, m_LoopType)
                 .SetDrawRate(kAmbientDrawRate);
}

REGISTER_COMPONENT(ComponentCursorMove);

void ComponentCursorMove::Describe(Type<ComponentCursorMove>& type) {
    type.Field<&ComponentCursorMove::m_Direction>().Field<&ComponentCursorMove::m_Trans>();
}

void ComponentCursorMove::OnCreate() {
    if (!m_Trans) m_Trans = GetNode();
    const auto index = static_cast<std::size_t>(m_Direction);
    // The cast to an unsigned type makes a negative direction very large, so this one test catches
    // values off either end of the table. The node then stays as it was, without a bounce.
    if (index >= std::size(kPointings)) return;
    m_Trans->SetRotation(kPointings[index].degrees);
    // The target is relative to where the node was placed: at (100, 50), the first direction
    // bounces between y 50 and y 40.
    m_Bounce = Tweens::Move(m_Trans, m_Trans->AnchoredPosition() + kPointings[index].bounce, kBounceSeconds)
                   .SetLoops(kEndless, LoopType::Yoyo)
                   .SetDrawRate(kAmbientDrawRate)
                   .Keep();
}

}  // namespace Hollowmere
