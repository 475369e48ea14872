#include "game/chapters/ch3/fishing_hook.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kLaneX = 770;
constexpr int kClutterLowY = -180;
constexpr float kClutterSeconds[] = {16, 20};
constexpr float kIngotY = -264;
constexpr float kIngotScale = 0.6f;
constexpr float kIngotSeconds[] = {12, 16};
constexpr float kLineWidth = 2;
constexpr char kGameOverSound[] = "Falling";
/// Pictures a second for what moves by itself while the player looks on: the hook's swing, the clutter drifting and
/// the ingot rolling, a few units a step. A throw and its haul, which the player starts and follows, go at one picture
/// a frame.
constexpr float kIdleDrawRate = 20;

/// Sends something across the water, from the left or from the right.
Tween Cross(Node* node, bool isLeft, float y, const float (&seconds)[2]) {
    node->SetAnchoredPosition({isLeft ? -kLaneX : kLaneX, y});
    return Tweens::MoveX(node, isLeft ? kLaneX : -kLaneX, Random::Range(seconds[0], seconds[1]))
        .SetDrawRate(kIdleDrawRate);
}

}  // namespace

REGISTER_COMPONENT(PropScript);
REGISTER_COMPONENT(APGoFishingLock);
REGISTER_COMPONENT(FishhookPlayer);

// The hook.

Vec2 HookSwing::Down() const {
    return Rotated({0, -1}, rotation);
}

float HookSwing::Angle() const {
    return Degrees(std::acos(std::clamp(Down().x, -1.f, 1.f)));
}

bool HookSwing::Throw() {
    if (IsOut()) return false;
    phase = Phase::kOut;
    start = hook;
    return true;
}

void HookSwing::Rest() {
    if (IsOut()) hook = start;
    phase = Phase::kSwinging;
}

bool HookSwing::IsOutside() const {
    // The top edge too, or a hook thrown upward would fly on for ever.
    return std::abs(hook.y) > halfArea.y || std::abs(hook.x) > halfArea.x;
}

HookSwing::Step HookSwing::Advance(float seconds) {
    switch (phase) {
        case Phase::kSwinging: Swing(seconds); return Step::kNothing;
        case Phase::kOut:
            hook += Down() * moveSpeed * seconds;
            if (!IsOutside()) return Step::kNothing;
            phase = Phase::kBack;
            return Step::kLeftArea;
        case Phase::kBack: {
            // Home once it reaches or passes its start, however long the frame.
            const float left = Dot(hook - start, Down()) - kBackSpeed * seconds;
            if (left > kArrival) {
                hook -= Down() * kBackSpeed * seconds;
                return Step::kNothing;
            }
            hook = start;
            phase = Phase::kSwinging;
            return Step::kArrived;
        }
    }
    return Step::kNothing;
}

void HookSwing::Swing(float seconds) {
    const float angle = Angle();
    float by = 0;
    if (turn == Turn::kRight) {
        if (angle < kEdgeDegrees) {
            turn = Turn::kLeft;
        } else {
            by = -angleSpeed * seconds;
        }
    } else if (angle > 180 - kEdgeDegrees) {
        turn = Turn::kRight;
    } else {
        by = angleSpeed * seconds;
    }
    hook = pivot + Rotated(hook - pivot, by);
    rotation += by;
}

void FishhookPlayer::Describe(Type<FishhookPlayer>& type) {
    using Hook = FishhookPlayer;
    type.Field<&Hook::startTrans>()
        .Field<&Hook::m_fishhookTrans>()
        .Field<&Hook::nowDir>()
        .Field<&Hook::angleSpeed>()
        .Field<&Hook::moveSpeed>()
        .Field<&Hook::lineRenderer>()
        .Field<&Hook::m_lock>();
}

void FishhookPlayer::Check(DataCheck& check) const {
    check.Require(startTrans && m_lock, "needs its pivot and its lock");
    check.Require(!m_fishhookTrans || m_fishhookTrans->Parent() == GetNode()->Parent(),
                  "m_fishhookTrans must lie beside the hook's pivot");
    check.Require(!startTrans || startTrans->Parent() == GetNode()->Parent(), "startTrans must lie beside the hook");
    // Clockwise to the right keeps the swing below the pivot.
    check.Require(angleSpeed < 0, "angleSpeed must be negative, or the hook swings over its pivot");
    check.Require(moveSpeed > 0, "moveSpeed must be positive");
}

void FishhookPlayer::OnLoaded() {
    if (HasBadData()) return;
    if (!m_fishhookTrans) m_fishhookTrans = GetNode();
    startSpeed = moveSpeed;
    m_Swing = {.pivot = startTrans->LocalPosition(),
               .hook = m_fishhookTrans->LocalPosition(),
               .rotation = m_fishhookTrans->Rotation(),
               .turn = nowDir,
               .angleSpeed = angleSpeed,
               .moveSpeed = moveSpeed,
               .halfArea = GetNode()->Parent()->Size() / 2.f};
    ShowLine();
}

void FishhookPlayer::Pose() const {
    m_fishhookTrans->SetLocalPosition(m_Swing.hook);
    m_fishhookTrans->SetRotation(m_Swing.rotation);
    ShowLine();
}

void FishhookPlayer::ShowLine() const {
    if (!lineRenderer) return;
    Node* line = lineRenderer->GetNode();
    line->SetPivot({0.5f, 1});
    line->SetLocalPosition(m_Swing.pivot);
    line->SetRotation(m_Swing.rotation);
    line->SetSize({kLineWidth, Distance(m_Swing.pivot, m_Swing.hook)});
}

void FishhookPlayer::OnUpdate() {
    if (HasBadData() || !m_lock->GetNode()->IsActiveInTree()) return;
    m_Swing.moveSpeed = moveSpeed;
    if (!m_Swing.IsOut()) {
        // The swing keeps the pose last shown between its steps, so that a throw leaves from where the player saw it.
        const double seconds = m_UnshownSwing.Add(Time::Delta());
        if (!m_UnshownSwing.IsDue(kIdleDrawRate)) return;
        const SlowChanges slow(kIdleDrawRate);
        m_Swing.Advance(static_cast<float>(seconds));
        return Pose();
    }
    const HookSwing::Step step = m_Swing.Advance(Time::Delta());
    Pose();
    if (step != HookSwing::Step::kArrived) return;
    RestMoveSpeed();
    SetCanUITouch(true);
    m_lock->HookHome(chidrenObj);
    // The ingot stays on the hook of a solved lock; anything else is thrown away.
    if (!m_lock->m_LockOpend) DropCarried();
}

void FishhookPlayer::StartGame() {
    if (HasBadData() || !m_Swing.Throw()) return;
    m_UnshownSwing.Reset();
    SetCanUITouch(false);
}

void FishhookPlayer::DropCarried() {
    if (!chidrenObj) return;
    Destroy(chidrenObj->GetNode());
    chidrenObj = nullptr;
}

void FishhookPlayer::PlayStateRest() {
    if (HasBadData()) return;
    const bool wasOut = m_Swing.IsOut();
    m_Swing.Rest();
    m_UnshownSwing.Drop();
    DropCarried();
    RestMoveSpeed();
    Pose();
    // A throw that is called off lets the screen be touched again.
    if (wasOut) SetCanUITouch(true);
}

void FishhookPlayer::OnTriggerEnter(Collider& other) {
    LogInfo("{}", other.GetNode()->Name());
    if (HasBadData() || chidrenObj) return;
    auto* prop = other.GetNode()->Get<PropScript>();
    // Only a hook on its way out catches anything.
    if (!prop || m_Swing.phase != HookSwing::Phase::kOut) {
        LogInfo("没有脚本");
        return;
    }
    const Vec2 at = m_fishhookTrans->WorldPosition();
    Node* carried = Clone(prop->GetNode(), m_fishhookTrans);
    prop->GetNode()->SetActive(false);
    carried->SetWorldPosition(at);
    // It hangs as large as it was seen in the water: the ingot rolls there at less than its drawn size.
    carried->SetScale(prop->GetNode()->WorldScale() / m_fishhookTrans->WorldScale());
    carried->SetActive(true);
    if (auto* collider = carried->Get<Collider>()) collider->SetEnabled(false);
    chidrenObj = carried->Get<PropScript>();
    m_Swing.Haul();
}

// The objects.

void PropScript::Describe(Type<PropScript>& type) {
    type.Field<&PropScript::nowType>().Field<&PropScript::m_IsLeft>().Field<&PropScript::m_RotateSpeed>();
}

void PropScript::OnCreate() {
    m_Image = Get<Image>();
}

void PropScript::OnUpdate() {
    if (nowType != PropType::PropTypeIronIngot || !m_Image) return;
    const double seconds = m_UnshownSpin.Add(Time::Delta());
    if (!m_UnshownSpin.IsDue(kIdleDrawRate)) return;
    const SlowChanges slow(kIdleDrawRate);
    const float by = m_RotateSpeed * static_cast<float>(seconds);
    GetNode()->SetRotation(GetNode()->Rotation() + (m_IsLeft ? -by : by));
}

// The lock.

void APGoFishingLock::Describe(Type<APGoFishingLock>& type) {
    using Lock = APGoFishingLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_fishhookPlayer>()
        .Field<&Lock::m_propScripts>()
        .Field<&Lock::m_FishParentTrans>()
        .Field<&Lock::m_FishMaxInterval>()
        .Field<&Lock::m_GameOver>()
        .Field<&Lock::m_CountText>()
        .Field<&Lock::m_SkipGold>()
        .Operation("ShowGameOver", &Lock::ShowGameOver)
        .Operation("ReseatGame", &Lock::ReseatGame)
        .Operation("SkipGame", &Lock::SkipGame);
}

void APGoFishingLock::Check(DataCheck& check) const {
    check.Require(m_fishhookPlayer && m_FishParentTrans && m_GameOver && m_CountText,
                  "needs the hook, the parent of the clutter, the game-over panel and the count");
    check.Require(Count(m_propScripts) == 3 && !Has(m_propScripts, nullptr),
                  "m_propScripts needs two kinds of clutter and the ingot");
    check.Require(m_FishMaxInterval > 0, "m_FishMaxInterval must be positive");
}

void APGoFishingLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData()) return;
    UpdateCount();
}

void APGoFishingLock::CloseInit() {
    LockBase::CloseInit();
    CreateIronIngot();
}

void APGoFishingLock::UpdateCount() {
    m_CountText->SetText("x" + std::to_string(m_FishingCount));
}

void APGoFishingLock::OnUpdate() {
    if (HasBadData() || Time::Now() - m_FishUpdateTime <= m_FishMaxInterval) return;
    m_FishUpdateTime = Time::Now();
    CrateFish();
}

void APGoFishingLock::CrateFish() {
    const int kind = Random::Range(0, 2);
    const bool isLeft = Random::Range(0, 2) == 0;
    Node* fish = Clone(m_propScripts[kind]->GetNode(), m_FishParentTrans);
    fish->SetScale(1);
    fish->SetActive(true);
    fish->Get<PropScript>()->m_IsLeft = isLeft;
    Cross(fish, isLeft, static_cast<float>(Random::Range(kClutterLowY, 0)), kClutterSeconds).OnComplete([fish] {
        Destroy(fish);
    });
}

void APGoFishingLock::CreateIronIngot() {
    PropScript* ingot = m_propScripts[2];
    Node* node = ingot->GetNode();
    const bool isLeft = Random::Range(0, 2) == 0;
    node->SetScale(kIngotScale);
    node->SetActive(true);
    ingot->m_IsLeft = isLeft;
    Cross(node, isLeft, kIngotY, kIngotSeconds).OnComplete([this] { CreateIronIngot(); });
}

void APGoFishingLock::Btn_TriggerClick(int) {
    if (IsPlayable()) m_fishhookPlayer->StartGame();
}

void APGoFishingLock::HookHome(PropScript* caught) {
    --m_FishingCount;
    UpdateCount();
    if (caught && caught->nowType == PropScript::PropType::PropTypeIronIngot) {
        m_IsSkip = false;
        return LockOpen();
    }
    if (m_FishingCount <= 0) ShowGameOver();
}

void APGoFishingLock::LockOpen() {
    if (!CanOpen()) return;
    // Solved by the skip, a hook that is out comes home empty and gives the screen back.
    if (m_fishhookPlayer->IsOut()) m_fishhookPlayer->PlayStateRest();
    // Skipped from the HUD with the panel up, whose buttons are dead from now on, the panel goes too.
    if (m_IsSkip) m_Over.Hide();
    LockBase::LockOpen();
}

void APGoFishingLock::LockReset() {
    LockBase::LockReset();
    m_fishhookPlayer->PlayStateRest();
}

void APGoFishingLock::ShowGameOver() {
    if (HasBadData()) return;
    PlayEffect(kGameOverSound);
    m_Over.Show();
}

void APGoFishingLock::ReseatGame() {
    if (HasBadData()) return;
    m_Over.Restart([this] {
        m_FishingCount = kThrows;
        UpdateCount();
    });
}

void APGoFishingLock::SkipGame() {
    if (!HasBadData()) m_Over.Skip([this] { LockOpen(); }, {}, m_SkipGold);
}

}  // namespace Hollowmere
