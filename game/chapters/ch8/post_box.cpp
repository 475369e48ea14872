/*
 * Runs a timing puzzle in which a tap freezes a moving bolt head and its height at that instant
 * decides the outcome. One sequence loops the head and is built once in `Init`, then only played
 * and paused; a second is built for each miss and ends by calling `BeginGame`. `m_IsTurning` spans
 * the time from an accepted opening to the end of the turn and shuts out taps, restarts and a
 * second opening. The base class hears of the solution only when the turn has finished.
 */
#include "game/chapters/ch8/post_box.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/animation/animation_component.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
REGISTER_COMPONENT(C8BBoxLock);

void C8BBoxLock::Describe(Type<C8BBoxLock>& type) {
    using Lock = C8BBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_ComponentImage>()
        .Field<&Lock::m_ComponentSprite>()
        .Field<&Lock::m_WrenchTrans>()
        .Field<&Lock::m_RotateWrenchTrans>()
        .Field<&Lock::m_WrenchMovePoint>()
        .Field<&Lock::m_Correct>()
        .Field<&Lock::m_Interval>()
        .Operation("BeginGame", &Lock::BeginGame);
}

// An interval of 0 passes and leaves one fitting height, `m_Correct` itself. `m_ComponentSprite`
// is not required, so its uses test for null.
void C8BBoxLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_ComponentImage)
        .Set(m_WrenchTrans)
        .Set(m_RotateWrenchTrans)
        .That(m_Interval, m_Interval >= 0, "is below 0, so that no height fits")
        // The band is judged on the anchored height and the run is made in the local one.
        .That(m_ComponentImage,
              !m_ComponentImage ||
                  m_ComponentImage->GetNode()->AnchoredPosition().y == m_ComponentImage->GetNode()->LocalPosition().y,
              "must stand where its anchored and local heights agree");
}

// The resting place and angle are read before anything moves the wrench, since misses and skips
// return to them. The test on `m_WrenchSeq` keeps a repeated call from building a second loop.
void C8BBoxLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData() || m_WrenchSeq) return;
    m_WrenchPoint = m_WrenchTrans->AnchoredPosition();
    m_WrenchAngle = m_WrenchTrans->Rotation();
    m_WrenchSeq = Sequence::Create(this)
                      .Append(Tweens::MoveLocalY(m_ComponentImage, kLowest, kRunSeconds).SetEase(Ease::Linear))
                      .Append(Tweens::MoveLocalY(m_ComponentImage, kHighest, kRunSeconds).SetEase(Ease::Linear));
    m_WrenchSeq.SetLoops(kEndless).Keep().Pause();
}

// Resumes the head on a later visit, once the wrench has been used here.
void C8BBoxLock::Open() {
    LockBase::Open();
    if (IsPlayable() && !m_IsTurning && IsDo(kWrenchKey)) m_WrenchSeq.Play();
}

void C8BBoxLock::BeginGame() {
    if (!IsPlayable() || m_IsTurning) return;
    m_WrenchSeq.Play();
    if (m_ComponentSprite) m_ComponentSprite->Play();
    SetCanTouch(true);
}

void C8BBoxLock::HoldStill() {
    m_WrenchSeq.Pause();
    if (m_ComponentSprite) m_ComponentSprite->Stop();
    SetCanTouch(false);
}

// The head must stop before `AutoMove` reads its height, so that the judged height is the one on
// screen.
void C8BBoxLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || m_IsTurning || m_TryWrenchSeq.IsPlaying()) return;
    LockBase::Btn_TriggerClick(index);
    HoldStill();
    AutoMove();
}

// With `m_Correct` -30 and `m_Interval` 5, -29 is Short, -30 and -35 fit, and -36 is Over.
C8BBoxLock::Fit C8BBoxLock::FitAt(float height) const {
    if (height > m_Correct) return Fit::Short;
    if (height >= m_Correct - m_Interval) return Fit::Fits;
    return Fit::Over;
}

void C8BBoxLock::AutoMove() {
    const Fit fit = FitAt(m_ComponentImage->GetNode()->AnchoredPosition().y);
    if (fit == Fit::Fits) {
        LogInfo("刚好");
        LockOpen();
        // Refused for now by the chapter: the bolt runs on for another try.
        if (!m_IsTurning) BeginGame();
        return;
    }
    // Either miss ends with the wrench at rest and the head running: 2 seconds for a short reach,
    // 3 for a slip. The slip's two rotations cancel out, so repeated misses don't tilt the wrench.
    m_TryWrenchSeq = Sequence::Create(this);
    if (fit == Fit::Short) {
        LogInfo("小了===");
        m_TryWrenchSeq.Append(Tweens::Move(m_WrenchTrans, m_WrenchMovePoint - Vec2(kShortBy, 0), kReachSeconds));
    } else {
        LogInfo("大了==");
        m_TryWrenchSeq.Append(Tweens::Move(m_WrenchTrans, m_WrenchMovePoint, kReachSeconds))
            .Append(Tweens::RotateBy(m_WrenchTrans, kSlipDegrees, kSlipSeconds))
            .Append(Tweens::RotateBy(m_WrenchTrans, -kSlipDegrees, kSlipSeconds));
    }
    m_TryWrenchSeq.Append(Tweens::Move(m_WrenchTrans, m_WrenchPoint, kReachSeconds)).AppendCallback([this] {
        BeginGame();
    });
}

// Reached from a fitting tap or from a skip. A refusal leaves `m_IsTurning` false, which is how
// `AutoMove` knows to restart the head.
void C8BBoxLock::LockOpen() {
    if (!CanOpen() || m_IsTurning) return;
    m_IsTurning = true;
    // A skip may come while the wrench is on its way back from a miss.
    m_TryWrenchSeq.Kill();
    Screen().HideLockButtons();
    // A skip hasn't been through the tap handler, so it stops the head and holds input itself,
    // puts the head at a fitting height and undoes any tilt left by a slip cut short.
    if (m_IsSkip) {
        HoldStill();
        m_ComponentImage->GetNode()->SetAnchoredPosition(
            {m_ComponentImage->GetNode()->AnchoredPosition().x, m_Correct});
        m_WrenchTrans->SetRotation(m_WrenchAngle);
    }
    PlayEffect(kTurnSound);
    PlayEffectLater(kTurnSound, 1);
    PlayEffectLater(kTurnSound, 2);
    // The turn is 1080 degrees, three full rounds.
    Sequence::Create(this)
        .Append(Tweens::Move(m_WrenchTrans, m_WrenchMovePoint, kReachSeconds))
        .Append(Tweens::RotateBy(m_RotateWrenchTrans, kTurnDegrees, kTurnSeconds))
        .AppendCallback([this] {
            LockBase::LockOpen();
            m_IsTurning = false;
            // A completion animation lets input go when it ends; without one, the box's completion does.
            if (!Get<AnimationComponent>()) SetCanTouch(true);
        });
}

}  // namespace Hollowmere
