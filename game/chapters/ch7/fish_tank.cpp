/*
 * Runs a tank game in which the player's fish eats smaller fish, grows by levels and is killed by
 * a fish of its own level or above. M7FishEatFishLock holds the shared state: it spawns fish and
 * rubbish, keeps them in lists, and its game-over flag stops their movement. The joystick writes a
 * direction into PlayerController, which turns it into a push on its body, and the triggers it
 * touches decide whether it bites, dies or is stunned. A bite goes through Eat to the level bar
 * and, for the big fish, to the key that opens the lock. A death goes through ShowBone to
 * PauseFish and the panel. Fish and rubbish must be dropped from the lock's lists when they are
 * destroyed.
 */
#include "game/chapters/ch7/fish_tank.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/layouts.h"
#include "game/flow/screen_fit.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/hotspots/operation_transformation.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/blink.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

using Ch7Layouts::kFishScore;

constexpr char kBiteSound[] = "Bite";
constexpr char kStunSound[] = "Vertigo";
constexpr char kBubbleSound[] = "bloon";
constexpr char kLevelPrefix[] = "lv";
constexpr float kBoneFade = 0.3f;
constexpr float kBoneStay = 0.2f;
constexpr float kRubbishFade = 0.5f;
constexpr float kKeyFade = 1;
// This must stay below Fish::kEdge (850), or a new fish would count as having left the tank in its
// first update.
constexpr float kSpawnX = 800;
constexpr float kTurnDegrees = 180;
constexpr Vec2 kFaintAt{-130, 90};

/// A picture's own fade to clear, then its skeleton's in, a pause and out again.
Sequence FadeToBones(const Object* owner, Image* picture, Image* bones) {
    // This fade is not part of the sequence and runs beside it. A callback appended by the caller
    // therefore comes after 0.3 + 0.2 + 0.3 = 0.8 seconds.
    if (picture) Tweens::Fade(picture, 0, kBoneFade);
    return Sequence::Create(owner)
        .Append(Tweens::Fade(bones, 1, kBoneFade))
        .AppendInterval(kBoneStay)
        .Append(Tweens::Fade(bones, 0, kBoneFade));
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (!graphic) return;
    // A fade still running would go on changing the alpha after it is set here, so it is stopped
    // first.
    Tweens::Kill(graphic);
    graphic->SetAlpha(alpha);
}

float Anchored(const Object* object, int axis) {
    const Vec2 at = object->GetNode()->AnchoredPosition();
    return axis == 0 ? at.x : at.y;
}

}  // namespace

REGISTER_COMPONENT(Fish);
REGISTER_COMPONENT(RubbishMove);
REGISTER_COMPONENT(PlayerController);
REGISTER_COMPONENT(BarGroundMove);
REGISTER_COMPONENT(M7FishEatFishLock);

// The computer's fish.

void Fish::Describe(Type<Fish>& type) {
    type.Extends<GameBase>()
        .Field<&Fish::moveSpeedRange>()
        .Field<&Fish::m_Level>()
        .Field<&Fish::m_TipsImage>()
        .Field<&Fish::m_BoneImage>()
        .Field<&Fish::m_Lock>();
}

void Fish::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_TipsImage)
        .Set(m_BoneImage)
        .Set(m_Lock)
        .That(moveSpeedRange, moveSpeedRange.x <= moveSpeedRange.y, "must not fall")
        .That(m_Level, m_Level >= 0 && m_Level <= M7FishEatFishLock::kKeyFishLevel, "must be 0 to 10");
}

void Fish::SpawnFish() {
    moveSpeed = Random::Range(moveSpeedRange.x, moveSpeedRange.y);
    // The picture faces left, so the mirrored scale makes it face right, in step with the +1 that
    // Heading gives at a tilt of 0.
    GetNode()->SetScale({-1, 1});
}

// The tilt is set to one of two angles, not added to, so repeated turns cannot drift: at 0 the
// heading is +1 and the tilt becomes 180, and at 180 the heading is -1 and it becomes 0 again.
void Fish::Turn() const {
    const Vec2 tilt = GetNode()->Tilt();
    GetNode()->SetTilt({tilt.x, Heading() > 0 ? kTurnDegrees : 0});
}

float Fish::Heading() const {
    return std::cos(Radians(GetNode()->Tilt().y)) < 0 ? -1.f : 1.f;
}

void Fish::OnUpdate() {
    if (HasBadData() || m_IsDie || m_Lock->IsGameOver()) return;
    Node* node = GetNode();
    const Vec2 at = node->AnchoredPosition();
    // The speed is in world units, a hundred tank units each: at 1.2 and a frame of 1/60 second,
    // the fish moves 2 units.
    const float x = at.x + Heading() * moveSpeed * kCanvasUnitsPerWorldUnit * Time::Delta();
    {
        // It swims, and meets the player's fish, in every frame; only its picture may wait for the next of its steps.
        const SlowChanges slow(m_Lock->SwimDraws());
        node->SetAnchoredPosition({x, at.y});
    }
    // The big fish turns back instead of leaving. Multiplying by the heading covers both edges
    // with one test: at x = -860 swimming left the product is 860, past 850, so it turns; in the
    // next frame the heading is +1, the product is negative, and it swims on inwards.
    if (m_Level == M7FishEatFishLock::kKeyFishLevel) {
        // Turned only while still heading out: after one long frame it might be beyond the edge for several more,
        // and turning at each would hold it there, out of reach.
        if (x * Heading() > kEdge) Turn();
        return;
    }
    if (std::abs(x) <= kEdge) return;
    node->SetActive(false);
    // It leaves the list before its node is destroyed, so that RefreshTips and ClearFish no longer
    // come to it.
    m_Lock->Forget(this);
    Destroy(node);
}

void Fish::ShowTips(int playerLevel) const {
    // This is the same comparison that decides a bite in OnTriggerEnter, and the two must agree.
    // For a player of level 3, a fish of level 2 has no mark, while one of level 3 already has it.
    SetAlpha(m_TipsImage, m_Level >= playerLevel ? 1.f : 0.f);
}

void Fish::ShowBone() {
    // Set at once, not after the fade: it stops the swimming and keeps the player's fish from
    // biting the same fish again during the 0.8 seconds in which it is still there.
    m_IsDie = true;
    if (m_TipsImage) Tweens::Fade(m_TipsImage, 0, kBoneFade);
    FadeToBones(this, Get<Image>(), m_BoneImage).AppendCallback([this] {
        GetNode()->SetActive(false);
        m_Lock->Forget(this);
        Destroy(GetNode());
        m_Lock->RefreshTips();
    });
}

// The rubbish.

void RubbishMove::Describe(Type<RubbishMove>& type) {
    type.Extends<GameBase>().Field<&RubbishMove::moveSpeed>().Field<&RubbishMove::m_Lock>();
}

void RubbishMove::OnUpdate() {
    // The lock is tested here because this class has no Check of its own to report a missing one;
    // SpawnRubbish fills it in on each copy.
    if (m_IsDie || !m_Lock || m_Lock->IsGameOver()) return;
    Node* node = GetNode();
    const Vec2 at = node->AnchoredPosition();
    {
        const SlowChanges slow(m_Lock->SwimDraws());
        node->SetAnchoredPosition({at.x, at.y - moveSpeed * kCanvasUnitsPerWorldUnit * Time::Delta()});
    }
    if (node->AnchoredPosition().y < kBottom) Spend(true);
}

// With isReplaced false, as when the piece hits the player's fish, the next one comes from
// CancelRubbish once the stun is over. The flag set first keeps OnUpdate from spending the same
// piece again while it fades.
void RubbishMove::Spend(bool isReplaced) {
    m_IsDie = true;
    Tweens::Fade(Get<Image>(), 0, kRubbishFade).OnComplete([this, isReplaced] {
        // Cleared away with the tank as the close-up closed: nothing follows it.
        if (GetNode()->IsDestroyed()) return;
        m_Lock->Forget(this);
        Destroy(GetNode());
        if (isReplaced) m_Lock->SpawnRubbish();
    });
}

// The player's fish.

void PlayerController::Describe(Type<PlayerController>& type) {
    using Player = PlayerController;
    type.Extends<GameBase>()
        .Field<&Player::moveForce>()
        .Field<&Player::m_Level>()
        .Field<&Player::m_fishBlink>()
        .Field<&Player::m_FishBy>()
        .Field<&Player::m_BoneImage>()
        .Field<&Player::m_Faint>()
        .Field<&Player::m_DizzinessObject>()
        .Field<&Player::m_DissinessStar>()
        .Field<&Player::m_Halo>()
        .Field<&Player::m_Lock>()
        .Operation("StarGame", &Player::StarGame)
        .Operation("ResurgenceOver", &Player::ResurgenceOver)
        .Operation("StarAnim", &Player::StarAnim)
        .Operation("StopAnim", &Player::StopAnim)
        .Operation("Die", &Player::Die);
}

void PlayerController::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_fishBlink).Set(m_FishBy).Set(m_BoneImage).Set(m_Faint).Set(m_DizzinessObject).Set(m_DissinessStar);
    // m_Halo is not among the required fields, so the code that uses it tests it for null.
    data.Set(m_Lock).Positive(moveForce);
    data.That(m_Level, m_Level >= 1 && m_Level <= kTopLevel, "must be 1 to 11");
    data.That(Get<Body>() != nullptr, "needs a Body");
}

void PlayerController::OnLoaded() {
    m_Body = Get<Body>();
    ApplyScale();
}

void PlayerController::ApplyScale() const {
    // The picture faces left, so facing right takes a negative x scale. Every change of fishScale,
    // facing or m_IsDie needs a call here to show on the node or its ring.
    GetNode()->SetScale({m_IsRight ? -fishScale : fishScale, fishScale});
    if (!m_Halo || fishScale <= 0) return;
    // The inverse cancels the parent's scale: at 0.1 the ring is scaled by 10, and the product
    // stays 1 at each level.
    m_Halo->SetScale(1 / fishScale);
    // At level 3 the fish is 0.3 * 240 = 72 long, under 80, and is ringed; at level 4 it is 96 and
    // the ring goes.
    m_Halo->SetActive(!m_IsDie && fishScale * kDrawnLength < kRingedUnder);
}

void PlayerController::Face(bool isRight) {
    m_IsRight = isRight;
    ApplyScale();
    m_Faint->SetLocalPosition(kFaintAt);
    // The star sits under the mirrored fish, so a second -1 cancels the mirroring and it looks the
    // same whichever way the fish faces.
    m_DissinessStar->SetScale({isRight ? -1.f : 1.f, 1});
}

void PlayerController::SetStill(bool isStill) const {
    m_Body->SetKinematic(isStill);
    if (isStill) m_Body->Halt();
}

void PlayerController::OnUpdate() {
    if (HasBadData() || m_IsDie) return;
    // While stunned, the fish takes no new direction and does not turn; the countdown is all that
    // runs, and CancelRubbish ends it.
    if (m_IsDizziness) {
        m_DizzinessTime -= Time::Delta();
        if (m_DizzinessTime < 0) CancelRubbish();
        return;
    }
    const float length = Length(m_Move);
    // Only the direction counts, so the push is equally strong however far the stick is dragged.
    // The threshold avoids a division by zero when the stick is at rest.
    moveDir = length > 1e-5f ? m_Move / length : Vec2(0);
    // Both tests are strict, so with no sideways movement the fish keeps the way it last faced.
    if (m_Move.x > 0 && !m_IsRight) Face(true);
    if (m_Move.x < 0 && m_IsRight) Face(false);
}

void PlayerController::OnFixedUpdate() {
    // Solved, the tank is still: the big fish is shown, not played.
    if (HasBadData() || !m_Lock->IsInUse() || !m_Lock->IsPlayable()) return;
    if (!m_Lock->IsGameOver() && !m_IsDie && !m_IsDizziness)
        m_Body->AddForce(moveDir * moveForce * kForceUnit / Heft());
}

// Level 1 gives exactly 1, and each level above it adds the same share. OnFixedUpdate divides the
// push by this, so the body's own mass is left unchanged.
float PlayerController::Heft() const {
    return 1 + Ch7Layouts::kGoldfishHeftPerLevel * static_cast<float>(m_Level - 1);
}

float PlayerController::TopSpeed() const {
    return moveForce * kForceUnit / (Heft() * kWaterDrag);
}

void PlayerController::OnLateUpdate() {
    if (HasBadData() || !m_Lock->IsInUse()) return;
    // Half the screen in the canvas's units, measured from the centre. With halves of 640 and 360,
    // the fish is kept within -615 to 615 across and -335 to 260 up. std::clamp needs its lower
    // bound not above the upper one, so the half height must be at least 62.5.
    const Vec2 half = ScreenAdaptCtrl::FullScreenSize() / ScreenAdaptCtrl::FullScreenScale() / 2.f;
    const Vec2 at = GetNode()->AnchoredPosition();
    const Vec2 kept{std::clamp(at.x, kMargin - half.x, half.x - kMargin),
                    std::clamp(at.y, kMargin - half.y, half.y - kTopMargin)};
    if (kept != at) GetNode()->SetAnchoredPosition(kept);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    if (HasBadData() || !m_Lock->IsPlayable()) return;
    const Node* node = other.GetNode();
    // A stun gives no protection: m_IsDizziness is not tested here, so a fish that swims into the
    // stunned one still kills it or is eaten.
    if (Fish* fish = node->Get<Fish>()) {
        // Blinking after a continue, it neither eats nor dies.
        if (m_IsResurgence || m_IsDie || fish->m_IsDie) return;
        PlayEffect(kBiteSound);
        // Equal levels kill the player's fish; only a strictly lower one is eaten.
        fish->m_Level >= m_Level ? ShowBone() : m_Lock->Eat(*fish);
        return;
    }
    // Swimming into such a hotspot acts as a tap on it.
    if (auto* hotspot = node->Get<OperationTransformation>()) return hotspot->OnPointerClick();
    auto* rubbish = node->Get<RubbishMove>();
    if (!rubbish || rubbish->m_IsDie || m_IsResurgence || m_IsDie) return;
    rubbish->Spend(false);
    PlayEffect(kStunSound);
    // The body is frozen as well as the steering, because the speed it already had would otherwise
    // carry it on during the stun.
    SetStill(true);
    m_DizzinessObject->SetActive(true);
    m_IsDizziness = true;
    m_DizzinessTime = Random::Range(0.5f, 1.5f);
}

// Level, size and force are left alone, so a continue resumes with the same fish. SetAlpha also
// stops what is left of the death fade, and ApplyScale brings back the ring that ShowBone hid.
void PlayerController::StarGame() {
    m_IsDie = false;
    SetAlpha(m_BoneImage, 0);
    SetAlpha(Get<Image>(), 1);
    SetStill(false);
    ApplyScale();
}

void PlayerController::RestGame() {
    StarGame();
    m_IsDizziness = false;
    m_DizzinessObject->SetActive(false);
    m_Level = 1;
    fishScale = kStartScale;
    // StarGame above applied the old scale, so the new one has to be applied again.
    ApplyScale();
    InitPoint();
    m_EatCount = 0;
    moveForce = kStartForce;
}

// These are the values that ten upgrades from level 1 lead to: 0.1 + 10 * 0.1 = 1.1 for the scale
// and 0.4 + 10 * 0.2 = 2.4 for the force. A change to the steps in FishUpgrade or to the start
// values needs a change here.
void PlayerController::BigFish() {
    m_Level = kTopLevel;
    m_IsDie = false;
    fishScale = 1.1f;
    moveForce = 2.4f;
    ApplyScale();
}

void PlayerController::FishUpgrade() {
    // The count starts again at zero, so bites beyond the level's score are not carried over to
    // the next level.
    m_EatCount = 0;
    if (m_Level >= kTopLevel) return;
    ++m_Level;
    fishScale += 0.1f;
    ApplyScale();
    moveForce += 0.2f;
}

void PlayerController::BegResurgence() {
    m_IsDie = false;
    m_IsResurgence = true;
    m_fishBlink->Play();
}

void PlayerController::StarAnim() const {
    m_FishBy->Play();
}

void PlayerController::StopAnim() const {
    m_FishBy->Stop();
}

void PlayerController::InitPoint() const {
    GetNode()->SetLocalPosition(Vec2(0));
    m_Body->Halt();
}

void PlayerController::ShowBone() {
    m_DizzinessObject->SetActive(false);
    m_IsDizziness = false;
    SetStill(true);
    // From here on the lock spawns no fish and the joystick is not read, but the other fish swim
    // on until PauseFish sets the game-over flag at the end of the fade.
    m_IsDie = true;
    if (m_Halo) m_Halo->SetActive(false);
    FadeToBones(this, Get<Image>(), m_BoneImage).AppendCallback([this] { m_Lock->PauseFish(); });
}

void PlayerController::CancelRubbish() {
    m_IsDizziness = false;
    m_DizzinessObject->SetActive(false);
    SetStill(false);
    // The piece that caused the stun was spent without a successor, so the next one is sent now.
    m_Lock->SpawnRubbish();
}

// The joystick.

void BarGroundMove::Describe(Type<BarGroundMove>& type) {
    type.Extends<GameBase>()
        .Field<&BarGroundMove::rockerOnOff>()
        .Field<&BarGroundMove::rockerStick>()
        .Field<&BarGroundMove::rockerFather>()
        .Field<&BarGroundMove::m_PlayerController>()
        .Field<&BarGroundMove::radius>();
}

void BarGroundMove::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(rockerOnOff)
        .Set(rockerStick)
        .Set(rockerFather)
        .Set(m_PlayerController)
        .Positive(radius);
}

bool BarGroundMove::IsTaken() const {
    // A tank already won has nothing left to steer.
    return !HasBadData() && m_PlayerController->m_Lock && m_PlayerController->m_Lock->IsPlayable();
}

void BarGroundMove::OnPointerDown(const PointerEvent& event) {
    if (!IsTaken()) return;
    rockerOnOff->SetLocalPosition(event.LocalPosition(rockerFather));
    rockerOnOff->SetActive(true);
    m_PlayerController->StarAnim();
}

void BarGroundMove::OnDrag(const PointerEvent& event) {
    if (!IsTaken()) return;
    // Measured from the base, which OnPointerDown put under the finger, so the direction is
    // relative to where the press began.
    const Vec2 at = event.LocalPosition(rockerOnOff);
    const float length = Length(at);
    dirV2 = length > 1e-5f ? at / length : Vec2(0);
    // With a radius of 50, a drag to (60, 80) has length 100: the direction is (0.6, 0.8) and the
    // knob stops at (30, 40). A shorter drag puts the knob under the finger.
    rockerStick->SetLocalPosition(length > radius ? dirV2 * radius : at);
}

void BarGroundMove::OnPointerUp(const PointerEvent&) {
    Release();
}

// IsTaken is not asked here, so a stick still held when the tank is won is put away as well.
void BarGroundMove::Release() {
    if (HasBadData()) return;
    rockerStick->SetLocalPosition(Vec2(0));
    dirV2 = Vec2(0);
    rockerOnOff->SetActive(false);
    m_PlayerController->StopAnim();
}

void BarGroundMove::OnUpdate() {
    if (HasBadData() || m_PlayerController->m_IsDie) return;
    // Zero is written once the tank is won, even if the finger is still down. SwimDraws reads the
    // same value to choose how often the other fish are drawn.
    m_PlayerController->m_Move = IsTaken() ? dirV2 : Vec2(0);
}

// The tank.

void M7FishEatFishLock::Describe(Type<M7FishEatFishLock>& type) {
    using Lock = M7FishEatFishLock;
    type.Extends<LockBase>()
        .Field<&Lock::fishPrefabs>()
        .Field<&Lock::spawnRateRange>()
        .Field<&Lock::m_FishParent>()
        .Field<&Lock::m_Fish>()
        .Field<&Lock::m_GameOver>()
        .Field<&Lock::m_FishScheduleText>()
        .Field<&Lock::m_FishScheduleImage>()
        .Field<&Lock::m_MaxFishScheduleLenght>()
        .Field<&Lock::m_MaxFish>()
        .Field<&Lock::m_KeyObject>()
        .Field<&Lock::m_BubbleObject>()
        .Field<&Lock::m_UseFishItem>()
        .Field<&Lock::m_RubbishParent>()
        .Field<&Lock::m_RubbishImage>()
        .Operation("ReseatGame", &Lock::ReseatGame)
        .Operation("ContinueGame", &Lock::ContinueGame)
        .Operation("SkipGame", &Lock::SkipGame)
        .Operation("HideUI", &Lock::HideUI);
}

void M7FishEatFishLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // The delays are looked up by the player's level itself, 1 to 11, so twelve entries are
    // needed, with entry 0 unused by a valid level.
    data.Length(fishPrefabs, kFishTemplates).Length(spawnRateRange, PlayerController::kTopLevel + 1);
    data.Set(m_FishParent).Set(m_Fish).Set(m_GameOver).Set(m_FishScheduleText).Set(m_FishScheduleImage);
    data.Set(m_MaxFish).Set(m_KeyObject).Set(m_BubbleObject).Set(m_UseFishItem).Set(m_RubbishParent);
    data.AtLeast(m_RubbishImage, 1).Positive(m_MaxFishScheduleLenght);
    // The checks below follow pointers that those above may have found missing, so they run only
    // if nothing has failed yet.
    if (!data) return;
    // SpawnNewFish uses the level as an index into the templates, so a wrong order would let in
    // fish of the wrong level.
    for (int level = 0; level < kFishTemplates; ++level) {
        data.That(fishPrefabs, fishPrefabs[level]->m_Level == level, "must hold the levels 0 to 9 in order");
    }
    data.That(m_MaxFish, m_MaxFish->m_Level == kKeyFishLevel, "must be of level 10");
    // A delay must be above zero, or OnUpdate would let in a fish in every frame.
    for (const Vec2 range : spawnRateRange) data.That(spawnRateRange, range.x > 0 && range.x <= range.y, "bad range");
}

void M7FishEatFishLock::Init(const Strings& itemName) {
    // The big fish's node is destroyed after it is eaten. This reference is what Open, RefreshTips
    // and LockOpen test before they use it, in place of the plain pointer m_MaxFish.
    m_KeyFish = m_MaxFish;
    if (!Value() || HasBadData()) return LockBase::Init(itemName);
    // Won in an earlier visit: the goldfish at its top size and the pike gone, and no more of a lock's set-up than
    // keeps it won; the pop-up still opens and closes.
    m_MaxFish->GetNode()->SetActive(false);
    m_Fish->BigFish();
    ShowLevel(PlayerController::kTopLevel);
    m_LockOpend = true;
    BagPopBase::Init(itemName);
}

void M7FishEatFishLock::CloseInit() {
    LockBase::CloseInit();
    // The big fish is not a copy made by SpawnNewFish, so it gets its speed here; otherwise
    // moveSpeed would stay 0 and it would not swim.
    m_MaxFish->SpawnFish();
    m_MaxFish->ShowTips(m_Fish->m_Level);
    ShowLevel(m_Fish->m_Level);
    SetBar(0);
}

bool M7FishEatFishLock::IsInUse() const {
    return m_UseFishItem && m_UseFishItem->Value() == 1;
}

void M7FishEatFishLock::HideUI() const {
    Screen().ShowUI(false);
}

void M7FishEatFishLock::Open() {
    LockBase::Open();
    if (!IsShown() || HasBadData()) return;
    // Only a game in play takes the HUD away; a solved tank is only looked at.
    if (IsInUse() && IsPlayable()) HideUI();
    // The big fish is gone once eaten.
    if (Fish* keyFish = m_KeyFish.Get(); keyFish && keyFish->GetNode()->IsActive()) {
        if (auto* wiggle = keyFish->Get<PlayFrameBySprites>()) wiggle->Play();
    }
    if (!IsInUse() || !IsPlayable()) return;
    if (m_IsGameOver) {
        // Closed while the panel came up: it waits there, as it would have on screen.
        Screen().ShowUI(true);
        Screen().ShowBag(false);
        return;
    }
    // A blink cut short by closing does not leave the fish immune in the next visit.
    m_Fish->m_IsResurgence = false;
    m_Fish->m_FishBy->Show();
    // The first fish comes at once, without waiting for spawnTimer, which is left as it was.
    SpawnNewFish();
    SpawnRubbish();
}

void M7FishEatFishLock::Close() {
    // Read before the base class closes the pop-up, as the HUD is to come back only if the tank
    // really was open.
    const bool wasOpen = IsShown();
    LockBase::Close();
    if (HasBadData()) return;
    ClearFish();
    ClearRubbish();
    // Only the position is reset: level, size and bites are kept for the next opening.
    m_Fish->InitPoint();
    if (wasOpen && IsInUse()) Screen().ShowUI(true);
}

// The big fish is not in this list, so it stays through a closing or a restart.
void M7FishEatFishLock::ClearFish() {
    for (const Ref<Fish>& fish : m_FishList) {
        if (fish) Destroy(fish->GetNode());
    }
    m_FishList.clear();
}

void M7FishEatFishLock::ClearRubbish() {
    for (const Ref<RubbishMove>& rubbish : m_RubbishList) {
        if (rubbish) Destroy(rubbish->GetNode());
    }
    m_RubbishList.clear();
}

// A fish that is not listed changes nothing, which is the case for the big fish when its ShowBone
// ends here.
void M7FishEatFishLock::Forget(const Fish* fish) {
    std::erase_if(m_FishList, [fish](const Ref<Fish>& held) { return held.operator->() == fish; });
}

void M7FishEatFishLock::Forget(const RubbishMove* rubbish) {
    std::erase_if(m_RubbishList, [rubbish](const Ref<RubbishMove>& held) { return held.operator->() == rubbish; });
}

void M7FishEatFishLock::OnUpdate() {
    if (HasBadData()) return;
    // The bubble sound is timed ahead of the tests below, so it also plays in a solved tank and
    // during a game over. The time starts at 0, so the first sound comes with the first update,
    // and later ones 4 to 6 seconds apart.
    m_BloonTime -= Time::Delta();
    if (m_BloonTime < 0) {
        PlayEffect(kBubbleSound);
        m_BloonTime = Random::Range(4.f, 6.f);
    }
    // The spawn timer stands still while any of these holds and goes on from the same value
    // afterwards.
    if (!IsPlayable() || !IsInUse() || m_IsGameOver || m_Fish->m_IsDie) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer >= 0) return;
    SpawnNewFish();
    const Vec2 range = spawnRateRange[m_Fish->m_Level];
    spawnTimer = Random::Range(range.x, range.y);
}

float M7FishEatFishLock::SwimDraws() const {
    return m_Fish && m_Fish->m_Move != Vec2(0) ? 0 : Fish::kSwimDraws;
}

// Fish are paced in groups of four, counted by m_FishCount. The fourth gets the edible level, one
// below the player's; the second and third do not, as such a roll is raised to the player's own
// level. The first may be edible only if m_IsSmall was clear when the group began. For a player of
// level 5, the rolls 4, 6, 4, 5 from a fresh state become 4, 6, 5, 4.
int M7FishEatFishLock::NextFishLevel() {
    const int level = m_Fish->m_Level, edible = level - 1;
    // The upper bound is not included: level 5 rolls 4 to 6, level 9 rolls 8 or 9, and levels 10
    // and 11 can roll only 9.
    int next = Random::Range(std::min(level - 1, 9), std::min(level + 2, 10));
    if (next == edible) {
        if (m_IsSmall) {
            next = level;
        } else {
            m_IsSmall = true;
        }
    }
    ++m_FishCount;
    if (m_IsSmall) {
        if (m_FishCount > 1) {
            if (next == edible) next = level;
            if (m_FishCount >= 4) {
                m_IsSmall = false;
                m_FishCount = 0;
                next = edible;
            }
        }
    } else if (m_FishCount >= 4) {
        m_FishCount = 0;
        m_IsSmall = true;
        next = edible;
    }
    return next;
}

void M7FishEatFishLock::SpawnNewFish() {
    const int level = NextFishLevel();
    // The pacing can ask for level 10, which has no template, so a player of level 10 or 11 gets
    // fish of level 9 instead.
    Node* copy = Clone(fishPrefabs[std::clamp(level, 0, kFishTemplates - 1)]->GetNode(), m_FishParent);
    if (!copy) return;
    copy->SetActive(true);
    if (auto* picture = copy->Get<Image>()) picture->SetEnabled(true);
    Fish* fish = copy->Get<Fish>();
    fish->SpawnFish();
    fish->ShowTips(m_Fish->m_Level);
    fish->m_Lock = this;
    const bool fromRight = Random::Value() > 0.5f;
    const auto y = static_cast<float>(Random::Range(-250, 236));
    copy->SetAnchoredPosition({fromRight ? kSpawnX : -kSpawnX, y});
    // SpawnFish leaves the copy facing right, so one that starts at the right side is turned to
    // swim inwards.
    if (fromRight) fish->Turn();
    m_FishList.emplace_back(fish);
}

void M7FishEatFishLock::SpawnRubbish() {
    // These are asked here because the calls from Spend and CancelRubbish come after a fade or a
    // stun, when the lock may already have been opened.
    if (HasBadData() || !IsPlayable() || !IsInUse()) return;
    RubbishMove* pattern = m_RubbishImage[Random::Range(0, Count(m_RubbishImage))];
    Node* copy = Clone(pattern->GetNode(), m_RubbishParent);
    if (!copy) return;
    copy->SetScale(1);
    const bool isAimed = Random::Range(0, 2) == 0;
    const auto y = static_cast<float>(Random::Range(400, 800));
    auto x = static_cast<float>(Random::Range(-550, 550));
    const int level = m_Fish->m_Level;
    const float playerX = Anchored(m_Fish, 0);
    float speed = 0;
    // The rubbish gets harder with the level: up to 3 it is slow and falls anywhere, from 4 to 6
    // about half the pieces start above the player's fish, and from 7 all do, at up to 0.8. From a
    // height of 500, a piece at 0.8 sinks 80 units a second and reaches the bottom at -300 in 10
    // seconds.
    if (level < 4) {
        speed = Random::Range(0.1f, 0.3f);
    } else if (level <= 6) {
        speed = Random::Range(0.2f, 0.5f);
        if (isAimed) x = playerX;
    } else {
        speed = Random::Range(0.4f, 0.8f);
        x = playerX;
    }
    copy->SetAnchoredPosition({x, y});
    copy->SetActive(true);
    auto* rubbish = copy->Get<RubbishMove>();
    rubbish->moveSpeed = speed;
    rubbish->m_Lock = this;
    m_RubbishList.emplace_back(rubbish);
}

void M7FishEatFishLock::RefreshTips() const {
    const int level = m_Fish->m_Level;
    for (const Ref<Fish>& fish : m_FishList) {
        if (fish) fish->ShowTips(level);
    }
    // The big fish is not in m_FishList, so its mark is set separately.
    if (Fish* keyFish = m_KeyFish.Get()) keyFish->ShowTips(level);
}

void M7FishEatFishLock::ShowLevel(int level) const {
    m_FishScheduleText->SetText(kLevelPrefix + std::to_string(level));
}

void M7FishEatFishLock::SetBar(float width) const {
    Tweens::Kill(m_FishScheduleImage);
    m_FishScheduleImage->SetSize({width, m_FishScheduleImage->Size().y});
}

void M7FishEatFishLock::Eat(Fish& fish) {
    // This count runs through all levels and survives a continue; ReseatGame clears it. The one
    // below is for the present level and fills the bar.
    if (++m_EatCout >= kFishAimCount) SaveDo(kFishAimKey);
    ++m_Fish->m_EatCount;
    AdvanceBar();
    const bool isKeyFish = fish.m_Level == kKeyFishLevel;
    const Vec2 at = fish.GetNode()->CanvasPosition();
    fish.ShowBone();
    if (isKeyFish) ShowKey(at);
}

void M7FishEatFishLock::AdvanceBar() {
    const int level = m_Fish->m_Level;
    // The top level has no next one, so neither the bar nor the score table is used there.
    if (level >= PlayerController::kTopLevel) return;
    // If the level asks for 4 fish, 3 bites give 0.75 and a width of 315 out of 420. The cap
    // matters when another bite lands before the level-up: without it the bar would grow past its
    // full length.
    const float share = std::min(static_cast<float>(m_Fish->m_EatCount) / static_cast<float>(kFishScore[level]), 1.f);
    Tweens::Kill(m_FishScheduleImage);
    const Vec2 size{share * static_cast<float>(m_MaxFishScheduleLenght), m_FishScheduleImage->Size().y};
    Tweens::Size(m_FishScheduleImage, size, kBarSeconds).OnComplete([this] {
        // Asked of the fish as it is now: a second bite while the bar moved has not made it two levels.
        const int now = m_Fish->m_Level;
        if (now >= PlayerController::kTopLevel || m_Fish->m_EatCount < kFishScore[now]) return;
        // The level must rise first, because the label and the danger marks below are made from
        // the new value.
        m_Fish->FishUpgrade();
        ShowLevel(m_Fish->m_Level);
        RefreshTips();
        SetBar(0);
    });
}

void M7FishEatFishLock::ShowKey(Vec2 canvasPosition) {
    Node* key = m_KeyObject->GetNode();
    key->SetActive(true);
    key->SetCanvasPosition(canvasPosition);
    SetAlpha(m_KeyObject, 1);
    // The lock's own delayed call: it goes on if only the close-up closes, and ends with the chapter.
    Delay(kKeySeconds, [this] {
        Tweens::Fade(m_KeyObject, 0, kKeyFade);
        // Won by eating the big fish, the player's fish already has its top level, so LockOpen
        // must leave out the set-up for a skip.
        m_IsSkip = false;
        LockOpen();
    });
}

void M7FishEatFishLock::PauseFish() {
    // This is called at the end of the skeleton's fade, and by then the lock may have been opened;
    // a solved tank gets no panel.
    if (!IsPlayable()) return;
    m_IsGameOver = true;
    if (!IsShown()) {
        // Closed as the fish died: the panel waits for the next opening.
        m_GameOver->SetActive(true);
        m_BubbleObject->SetActive(false);
        return;
    }
    m_Over.Show([this] {
        m_BubbleObject->SetActive(false);
        Screen().ShowUI(true);
        Screen().ShowBag(false);
    });
}

void M7FishEatFishLock::ReseatGame() {
    m_Over.Restart([this] {
        HideUI();
        // The level goes back to 1 before RefreshTips, which compares the big fish with it. The
        // rubbish is not cleared here: a piece halted by the game over sinks on once the flag is
        // cleared.
        m_Fish->RestGame();
        m_EatCout = 0;
        m_IsGameOver = false;
        ClearFish();
        m_BubbleObject->SetActive(true);
        ShowLevel(1);
        SetBar(0);
        RefreshTips();
    });
}

void M7FishEatFishLock::ContinueGame() {
    m_Over.Continue([this] {
        m_BubbleObject->SetActive(true);
        HideUI();
        // The fish is made visible and free before the blink starts. The other fish stay where
        // they were, perhaps right beside it, which is why it needs the immunity that
        // BegResurgence gives.
        m_Fish->StarGame();
        m_IsGameOver = false;
        m_Fish->BegResurgence();
    });
}

void M7FishEatFishLock::SkipGame() {
    m_Over.Skip([this] {
        m_IsSkip = true;
        LockOpen();
    });
}

void M7FishEatFishLock::LockOpen() {
    if (!CanOpen()) return;
    Screen().ShowUI(true);
    // A skip has to bring about what winning would have: no panel, no big fish, and the player's
    // fish at the top level. BigFish sets its size and force, and StarGame then undoes the death
    // that led to the panel.
    if (m_IsSkip) {
        m_IsGameOver = false;
        m_Over.Hide();
        m_BubbleObject->SetActive(true);
        if (Fish* keyFish = m_KeyFish.Get()) keyFish->GetNode()->SetActive(false);
        m_Fish->BigFish();
        m_Fish->StarGame();
        ShowLevel(PlayerController::kTopLevel);
        SetBar(0);
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
