/*
 * Runs a shooting close-up in which a crosshair sweeps by itself and the player chooses the moment
 * to fire. The crosshair's collider reports to the pop-up through M2SPWR2GunsightCubeCollision,
 * which sets m_IsWalloping, and DoAttack reads that flag to tell a hit from a miss. Hits are saved
 * as done keys and counted again at each opening, so progress outlasts the pop-up. M2SPWR2Panel
 * counts saved hits in the same way to dress its own figure.
 */
#include "game/chapters/ch2/attack_pop.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"

namespace Hollowmere {
namespace {

constexpr char kPeaKey[] = "UseQNW_2Room2_Pea";
// The panel counts hits under this key and the pop-up under its m_OpreationName, so the two agree
// only while both names are the same.
constexpr char kZombieKey[] = "TouchC2AttackZombie";
constexpr char kMissText[] = "2_408";
constexpr float kFadeSeconds = 1;
constexpr float kSweepXSeconds = 6;
constexpr float kLeftX = 0, kRightX = 300, kLowY = -50, kHighY = 160;
constexpr float kSweepYSeconds[] = {1.5f, 1.0f, 0.5f};  ///< by hits, and up to half a second more
// How long after leaving the target the crosshair still counts as on it, by hits so far: the
// window shrinks as the hits add up.
constexpr float kGraceSeconds[] = {0.1f, 0.08f, 0.04f};
constexpr float kShotSeconds = 1.2f;
constexpr float kShakeSeconds = 0.2f;

int HitsSaved(const std::string& key) {
    int hits = 0;
    for (int hit = 0; hit < M2SPWR2AttackPop::kHits; ++hit) hits += GameBase::IsDo(key + std::to_string(hit));
    return hits;
}

}  // namespace

REGISTER_COMPONENT(M2SPWR2AttackPop);
REGISTER_COMPONENT(M2SPWR2GunsightCubeCollision);
REGISTER_COMPONENT(M2SPWR2Panel);

void SetZombieType(std::span<Figure* const> zombies, int hits) {
    for (Figure* zombie : zombies) {
        // Gaps are allowed: the pop-up's Check does not ask for m_MainZombie, yet UpdateZombie
        // passes it in. A count other than 1 or 2 leaves the skin as it is.
        if (!zombie) continue;
        if (hits == 1) zombie->SetSkin("NoLeft");
        if (hits == 2) zombie->SetSkin("NoAll");
    }
}

void M2SPWR2AttackPop::Describe(Type<M2SPWR2AttackPop>& type) {
    using Pop = M2SPWR2AttackPop;
    type.Extends<LockBase>()
        .Field<&Pop::m_Pea>()
        .Field<&Pop::m_Zombie>()
        .Field<&Pop::m_MainZombie>()
        .Field<&Pop::m_Bomb>()
        .Field<&Pop::m_AimAtImage>()
        .Field<&Pop::m_AimAtSprite>()
        .Field<&Pop::m_ZombieImage>()
        .Operation("MoveAinAt", &Pop::MoveAinAt)
        .Operation("DoAttack", &Pop::DoAttack)
        .Operation("AttackStart", &Pop::AttackStart)
        .Operation("AttackComp", &Pop::AttackComp);
}

void M2SPWR2AttackPop::Check(DataCheck& check) const {
    check.Require(m_Pea && m_Zombie && m_Bomb && m_AimAtImage && m_ZombieImage,
                  "needs the shooter, the shambler, the hit's burst, the crosshair and the picture that shakes");
    check.Require(Count(m_AimAtSprite) == 2, "m_AimAtSprite needs the crosshair off and on the target");
}

void M2SPWR2AttackPop::CloseInit() {
    LockBase::CloseInit();
    // Each sweep flips its direction before it moves, so from false the first legs run to kRightX
    // and kHighY.
    m_IsDirectionX = m_IsDirectionY = m_IsWalloping = false;
}

void M2SPWR2AttackPop::Open() {
    LockBase::Open();
    if (HasBadData()) return;
    // The hits are counted before the sweeps are started, so that a solved pop-up does not start them again.
    UpdateZombie();
    MoveAinAt();
}

void M2SPWR2AttackPop::Close() {
    LockBase::Close();
    if (HasBadData()) return;
    StopSweeps();
}

void M2SPWR2AttackPop::StopSweeps() {
    // Clearing the flag lets a later MoveAinAt start the sweeps again.
    m_IsSweeping = false;
    Tweens::Kill(m_AimAtImage->GetNode());
    Tweens::Kill(m_AimAtImage);
}

void M2SPWR2AttackPop::UpdateZombie() {
    m_CompleteIndex = HitsSaved(m_OpreationName);
    Figure* const zombies[] = {m_Zombie, m_MainZombie};
    SetZombieType(zombies, m_CompleteIndex);
}

void M2SPWR2AttackPop::MoveAinAt() {
    // Each sweep restarts itself when a leg ends, so starting twice would leave two chains pulling
    // at one crosshair. m_IsSweeping prevents that.
    if (!IsPlayable() || m_IsSweeping || !IsDo(kPeaKey) || m_CompleteIndex >= kHits) return;
    m_IsSweeping = true;
    MoveAinAtX();
    MoveAinAtY();
}

void M2SPWR2AttackPop::MoveAinAtX() {
    Tweens::Fade(m_AimAtImage, 1, kFadeSeconds);
    m_IsDirectionX = !m_IsDirectionX;
    // The time is fixed for each leg, not for the distance: a full leg covers 300 units in 6
    // seconds, and one that starts part way is slower.
    Tweens::MoveLocalX(m_AimAtImage, m_IsDirectionX ? kRightX : kLeftX, kSweepXSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { MoveAinAtX(); });
}

void M2SPWR2AttackPop::MoveAinAtY() {
    m_IsDirectionY = !m_IsDirectionY;
    // The index is capped because a leg can end after the third hit, before the pop-up opens, when
    // m_CompleteIndex is 3 and the table ends at 2. After one hit a leg takes between 1 and 1.5
    // seconds.
    const float seconds = Random::Range(0.0f, 0.5f) + kSweepYSeconds[std::min(m_CompleteIndex, kHits - 1)];
    Tweens::MoveLocalY(m_AimAtImage, m_IsDirectionY ? kHighY : kLowY, seconds).SetEase(Ease::Linear).OnComplete([this] {
        MoveAinAtY();
    });
}

float M2SPWR2AttackPop::GraceSeconds() const {
    // After the last hit there is no entry left for the count, so the first one is used.
    return m_CompleteIndex < kHits ? kGraceSeconds[m_CompleteIndex] : kGraceSeconds[0];
}

void M2SPWR2AttackPop::OnAimEnter() {
    ++m_AimChanges;
    m_AimAtImage->SetSprite(m_AimAtSprite[1]);
    m_IsWalloping = true;
    // The burst is placed where the crosshair came onto the target, and stays there while the
    // crosshair moves on.
    m_Bomb->GetNode()->SetLocalPosition(m_AimAtImage->GetNode()->LocalPosition());
}

void M2SPWR2AttackPop::OnAimExit() {
    m_AimAtImage->SetSprite(m_AimAtSprite[0]);
    // Each entry and exit takes a new number, and the delayed clear acts only if its own is still
    // the latest. If an exit takes 2 and the crosshair returns as 3 within the grace time, the
    // clear finds 3 and leaves the aim on.
    const int change = ++m_AimChanges;
    Delay(GraceSeconds(), [this, change] {
        if (change == m_AimChanges) m_IsWalloping = false;
    });
}

void M2SPWR2AttackPop::DoAttack() {
    if (!IsPlayable() || m_IsShooting) return;
    m_IsShooting = true;
    m_AimAtImage->SetAlpha(0);
    SetCanTouch(false);
    m_Pea->Play(0, "Attack", false, [this] { AttackComp(); });

    // The shot is judged as it is fired, not when kShotSeconds are over, so the sweep that goes on
    // meanwhile cannot change the result.
    const bool hit = m_IsWalloping;
    LogInfo("Walloping{}", hit ? "True" : "False");
    // The hit is saved under the old count, which then rises: the first is saved with a 0 at the
    // end and leaves m_CompleteIndex at 1, the number that the skins below need.
    if (hit && m_CompleteIndex < kHits) SaveDo(m_OpreationName + std::to_string(m_CompleteIndex++));

    // Touches and the next shot are held back for the whole shot, and a third hit opens the lock
    // only once they are given back.
    Delay(kShotSeconds, [this] {
        SetCanTouch(true);
        m_IsShooting = false;
        if (m_CompleteIndex >= kHits) {
            m_IsSkip = false;
            return LockOpen();
        }
        m_AimAtImage->SetAlpha(1);
    });

    if (hit) {
        PlayEffect("Vertigo");
        const Figure* zombies[] = {m_Zombie, m_MainZombie};
        SetZombieType(std::span(const_cast<Figure* const*>(zombies), 2), m_CompleteIndex);
        m_Bomb->Play();
        return;
    }
    PlayEffect("SingleSwish");
    Tweens::Shake(m_ZombieImage, kShakeSeconds, {.strength = Vec2{100}, .vibrato = 10, .randomness = 90})
        .OnComplete([this] { ShowTop(kMissText); });
}

void M2SPWR2AttackPop::LockOpen() {
    // Tested before the sweeps are stopped, so that a refused opening does not halt them here.
    if (!CanOpen()) return;
    StopSweeps();
    m_AimAtImage->SetAlpha(0);
    LockBase::LockOpen();
}

void M2SPWR2AttackPop::AttackComp() {
    m_Pea->Play(0, "Idle", false);
}

void M2SPWR2GunsightCubeCollision::Describe(Type<M2SPWR2GunsightCubeCollision>& type) {
    type.Field<&M2SPWR2GunsightCubeCollision::m_Pop>();
}

void M2SPWR2GunsightCubeCollision::OnTriggerEnter(Collider&) {
    if (m_Pop) m_Pop->OnAimEnter();
}

void M2SPWR2GunsightCubeCollision::OnTriggerExit(Collider&) {
    if (m_Pop) m_Pop->OnAimExit();
}

void M2SPWR2Panel::Describe(Type<M2SPWR2Panel>& type) {
    type.Extends<MPanelBase>().Field<&M2SPWR2Panel::m_MainZombie>();
}

void M2SPWR2Panel::Open() {
    MPanelBase::Open();
    UpdateZombie();
}

void M2SPWR2Panel::UpdateZombie() {
    SetZombieType({&m_MainZombie, 1}, HitsSaved(kZombieKey));
}

}  // namespace Hollowmere
