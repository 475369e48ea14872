/*
 * Works a two-tap aiming lock from a pair of endless, paused sweeps and the step counter
 * `m_Index`. `Init` builds the sweeps once, and `BigMove` starts the sideways one at step 0. The
 * first tap freezes it and starts the up-and-down one, and the second calls `Fire`, which reads
 * the shot from where the two sights stand. A miss goes back to `BigMove`, and a hit goes on to
 * `LockOpen`.
 */
#include "game/chapters/ch8/home_door.h"

#include <cmath>

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
REGISTER_COMPONENT(C8HHomeDoorLock);

void C8HHomeDoorLock::Describe(Type<C8HHomeDoorLock>& type) {
    using Lock = C8HHomeDoorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_AimAtImage>()
        .Field<&Lock::m_AimAtPoint>()
        .Field<&Lock::m_Excursion>()
        .Field<&Lock::m_BulletHoleImage>()
        .Field<&Lock::m_BulletHoleParent>()
        .Field<&Lock::m_HeadImage>()
        .Field<&Lock::m_GunImage>()
        .Operation("BigMove", &Lock::BigMove);
}

void C8HHomeDoorLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_AimAtImage, 2)
        .Positive(m_Excursion)
        .Set(m_BulletHoleImage)
        .Set(m_BulletHoleParent)
        .That(m_BulletHoleParent,
              !m_BulletHoleImage || !m_BulletHoleParent || m_BulletHoleImage->GetNode()->Parent() != m_BulletHoleParent,
              "holds the dents, which go at each opening, so the dent it copies must stand elsewhere")
        .Set(m_GunImage);
}

void C8HHomeDoorLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    // An existing sweep means that `Init` has already run here; going on would set a second pair
    // of endless tweens on the same sights.
    if (HasBadData() || m_BigSeq) return;
    Image* across = m_AimAtImage[0];
    Image* upDown = m_AimAtImage[1];
    m_BigSeq = Sequence::Create(this)
                   .Append(Tweens::MoveLocalX(across, kSweep.x, kAcrossSeconds))
                   .Append(Tweens::MoveLocalX(across, -kSweep.x, kAcrossSeconds));
    // Kept and paused, the sweep can be stopped and resumed for each shot without being built
    // again.
    m_BigSeq.SetLoops(kEndless).Keep().Pause();
    m_SmallSeq = Sequence::Create(this)
                     .Append(Tweens::MoveLocalY(upDown, kSweep.y, kUpDownSeconds).SetEase(Ease::Linear))
                     .Append(Tweens::MoveLocalY(upDown, -kSweep.y, kUpDownSeconds).SetEase(Ease::Linear));
    m_SmallSeq.SetLoops(kEndless).Keep().Pause();
    // Both sights start unseen, and stay so until `BigMove` fades the first one in.
    across->SetAlpha(0);
    upDown->SetAlpha(0);
    MoveHand();
}

void C8HHomeDoorLock::MoveHand() {
    if (!m_HeadImage) return;
    // To and fro between the two points, 1.5 s each way, with no jump back at the end of a pass.
    m_HeadImage->GetNode()->SetAnchoredPosition(kHeadNod[0]);
    m_HeadSeq = Sequence::Create(this).Append(Tweens::Move(m_HeadImage, kHeadNod[1], kHeadNodSeconds));
    m_HeadSeq.SetLoops(kEndless, LoopType::Yoyo).SetDrawRate(kHeadNodDrawRate);
}

void C8HHomeDoorLock::Open() {
    LockBase::Open();
    if (HasBadData()) return;
    // Without the pistol no sweep is started by opening the close-up.
    if (IsDo(kPistolKey)) BigMove();
    RemoveAllChild(m_BulletHoleParent);
}

void C8HHomeDoorLock::BigMove() {
    // Once the plate is open the sights have nothing to aim at.
    if (!IsPlayable()) return;
    m_Index = 0;
    m_SmallSeq.Pause();
    m_BigSeq.Play();
    Tweens::Fade(m_AimAtImage[1], 0, kSightFadeSeconds);
    Tweens::Fade(m_AimAtImage[0], 1, kSightFadeSeconds);
}

void C8HHomeDoorLock::Btn_TriggerClick(int index) {
    if (!IsPlayable()) return;
    LockBase::Btn_TriggerClick(index);
    // The sideways sight is only paused, not reset, so its position still holds the shot's x when
    // the second tap comes.
    if (m_Index == 0) {
        m_BigSeq.Pause();
        m_SmallSeq.Play();
        m_Index = 1;
        Tweens::Fade(m_AimAtImage[1], 1, kSightFadeSeconds);
    } else if (m_Index == 1) {
        Fire();
    }
}

void C8HHomeDoorLock::Fire() {
    // Each sight gives the one axis it sweeps: with the first at x = 120 and the second at y =
    // -40, the shot lands at (120, -40).
    const Vec2 shot(m_AimAtImage[0]->GetNode()->AnchoredPosition().x, m_AimAtImage[1]->GetNode()->AnchoredPosition().y);
    Image* dent = Clone(m_BulletHoleImage, m_BulletHoleParent);
    // The copy is made visible at full alpha and scale, whatever state the dent it was cloned from
    // is in.
    dent->GetNode()->SetActive(true);
    dent->SetAlpha(1);
    dent->GetNode()->SetScale(1);
    dent->GetNode()->SetAnchoredPosition(shot);

    m_SmallSeq.Pause();
    PlayEffect(kShotSound);
    m_GunImage->GetNode()->SetActive(true);
    m_GunImage->GetImage()->SetAlpha(1);
    m_GunImage->Play();

    // Counted before the test, so the shot being fired is included: a hit on the third gives 3 <=
    // 3 and is remembered, one on the fourth is not. Opening the close-up again doesn't reset the
    // count.
    ++m_BulletCount;
    m_Index = 0;
    if (!IsOnTarget(shot)) return BigMove();
    if (m_BulletCount <= kFewShots) SaveDo(kFewShotsKey);
    LockOpen();
    // A hit the chapter refuses to count yet is only one more shot.
    if (IsPlayable()) BigMove();
}

bool C8HHomeDoorLock::IsOnTarget(Vec2 shot) const {
    const auto within = static_cast<float>(m_Excursion);
    // The target is a square, not a circle: with an excursion of 35, a shot 30 off on both axes
    // hits though it lies about 42 away, and one exactly 35 off on either axis misses.
    return std::abs(shot.x - m_AimAtPoint.x) < within && std::abs(shot.y - m_AimAtPoint.y) < within;
}

void C8HHomeDoorLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip can come in the middle of a sweep, so both are stopped here, although `Fire` has
    // already halted them after a hit.
    m_BigSeq.Pause();
    m_SmallSeq.Pause();
    if (m_IsSkip) {
        for (Image* sight : m_AimAtImage) Tweens::Fade(sight, 0, kSightFadeSeconds);
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
