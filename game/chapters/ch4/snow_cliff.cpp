/*
 * Runs the climb as a cycle of charge, step, landing and scroll, and draws the climber's legs to
 * match. OnClickBeginButton raises the current foot, OnClickEndButton releases it into Walk, and
 * Walk's sequence lands it, arms its detector for a moment, lowers the cliff and passes the turn
 * to the other foot. Contacts end in Crash, which counts them only while m_IsCrash is set and
 * pauses the step, so that ContinueGame can resume it or StandAt discard it. Progress is held in
 * the cliff's y, which goes from 0 down to TopOfCliff.
 */
#include "game/chapters/ch4/snow_cliff.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/flow/screen_fit.h"
#include "game/framework/conditions.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kLightFadeSeconds = 1;
constexpr float kTiltDegrees = 10;
// For each half of the tilt, out and back, so the whole movement takes two seconds.
constexpr float kTiltSeconds = 1;
constexpr char kLandSound[] = "Stepwood";
constexpr char kFallSound[] = "Falling";

}  // namespace

REGISTER_COMPONENT(M4SnowHand);
REGISTER_COMPONENT(M4ClimberLeg);
REGISTER_COMPONENT(M4SnowCliffLock);

void M4SnowHand::Describe(Type<M4SnowHand>& type) {
    type.Extends<GameBase>();
}

void M4SnowHand::OnTriggerEnter(Collider&) {
    // The lock's Init sets m_Lock; a contact before that is ignored.
    if (m_Lock) m_Lock->Crash();
}

void M4ClimberLeg::Describe(Type<M4ClimberLeg>& type) {
    using Leg = M4ClimberLeg;
    type.Field<&Leg::m_Hip>()
        .Field<&Leg::m_Foot>()
        .Field<&Leg::m_Ankle>()
        .Field<&Leg::m_Lines>()
        .Field<&Leg::m_Length>()
        .Field<&Leg::m_Bend>();
}

void M4ClimberLeg::Check(DataCheck& check) const {
    check.Require(m_Hip && m_Foot && !m_Lines.empty() && !Has(m_Lines, nullptr), "needs a hip, a foot and its lines");
    check.Require(m_Length > 0, "m_Length must be positive");
    // A null line has been reported above, so it passes here instead of being dereferenced.
    for (const Polyline* line : m_Lines)
        check.Require(!line || line->PointCount() == 3, "each line needs three points");
}

void M4ClimberLeg::OnLateUpdate() {
    if (!m_Hip || !m_Foot) return;
    const Vec2 hip = m_Hip->AnchoredPosition(), ankle = m_Foot->AnchoredPosition() + m_Ankle;
    const Vec2 way = ankle - hip;
    const float reach = Length(way);
    // Straight when the foot is as far as the leg reaches; otherwise the knee stands out from the line hip to ankle, to
    // its side while the foot is below, and rising as the foot steps up.
    Vec2 knee = (hip + ankle) * .5f;
    // The bounds keep the division by reach and the square root below valid. Outside them the knee
    // stays at the midpoint, and the lines still end at the ankle.
    if (reach > 0 && reach < 2 * m_Length) {
        // Thigh and shin are equal, so the knee lies above the middle of the line hip to ankle:
        // with m_Length 100 and a reach of 120, it stands out by sqrt(10000 - 3600) = 80.
        const float out = std::sqrt(m_Length * m_Length - reach * reach / 4);
        const Vec2 side = Rotated(way / reach, 90);
        // Of the two perpendiculars this takes the one that points up, unless both are nearly
        // level; then m_Bend decides. With the foot straight below, side.y is 0 and a bend of 1
        // gives the right-hand side.
        knee += side * out * (side.y + .5f * m_Bend * side.x >= 0 ? 1.f : -1.f);
    }
    for (Polyline* line : m_Lines) {
        // The three points were worked out in the shared parent's coordinates, and each line wants
        // them relative to its own node.
        const Vec2 origin = line->GetNode()->AnchoredPosition();
        line->SetPoint(0, hip - origin);
        line->SetPoint(1, knee - origin);
        line->SetPoint(2, ankle - origin);
    }
}

void M4SnowCliffLock::Describe(Type<M4SnowCliffLock>& type) {
    using Lock = M4SnowCliffLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_TreeImage>()
        .Field<&Lock::m_FootTrans>()
        .Field<&Lock::m_FootUpPoint>()
        .Field<&Lock::m_FootDownPoint>()
        .Field<&Lock::m_footCrash>()
        .Field<&Lock::m_HandDirectionTrans>()
        .Field<&Lock::m_LightImage>()
        .Field<&Lock::m_GameOver>()
        .Field<&Lock::m_LandMark>()
        .Field<&Lock::m_FootSpeed>()
        .Field<&Lock::m_ShowPanelName>()
        .Operation("OnClickBeginButton", &Lock::OnClickBeginButton)
        .Operation("OnClickEndButton", &Lock::OnClickEndButton)
        .Operation("ChangeDirection", &Lock::ChangeDirection)
        .Operation("ReseatGame", &Lock::ReseatGame)
        .Operation("ContinueGame", &Lock::ContinueGame)
        .Operation("SkipGame", &Lock::SkipGame);
}

void M4SnowCliffLock::Check(DataCheck& check) const {
    check.Require(m_TreeImage && m_LightImage && m_GameOver, "needs the cliff, the charge light and the failure panel");
    check.Require(
        Count(m_FootTrans) == 2 && Count(m_FootUpPoint) == 2 && Count(m_FootDownPoint) == 2 && Count(m_footCrash) == 2,
        "needs two feet, each with its up point, rest point and crash detector");
    check.Require(!Has(m_FootTrans, nullptr) && !Has(m_FootUpPoint, nullptr) && !Has(m_FootDownPoint, nullptr) &&
                      !Has(m_footCrash, nullptr) && !Has(m_HandDirectionTrans, nullptr),
                  "names a node that is missing");
    check.Require(m_FootSpeed > 0, "m_FootSpeed must be positive");
    // SetDetectors and Walk use these colliders without testing for them.
    for (const M4SnowHand* hand : m_footCrash)
        check.Require(!hand || hand->Get<Collider>(), "each crash detector needs a collider");
}

void M4SnowCliffLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    // With bad data the detectors may be missing, so nothing below may touch them.
    if (HasBadData()) return;
    for (M4SnowHand* hand : m_footCrash) hand->m_Lock = this;
    SetDetectors(false);
    ShowLandMark(false);
}

void M4SnowCliffLock::Open() {
    LockBase::Open();
    if (!IsShown()) return;
    Screen().ShowBag(false);
    ShowTopIfAny(m_ShowPanelName);
}

void M4SnowCliffLock::Close() {
    // Read before the base closes the lock, so that the bag comes back only if this lock was
    // showing.
    const bool wasOpen = IsShown();
    LockBase::Close();
    if (wasOpen) Screen().ShowBag(true);
}

void M4SnowCliffLock::SetDetectors(bool on) const {
    for (const M4SnowHand* hand : m_footCrash) hand->Get<Collider>()->SetEnabled(on);
}

float M4SnowCliffLock::TopOfCliff() const {
    // Negative for a cliff taller than the screen: 1080 less 5000 gives -3920, the y at which the
    // climb is over.
    return ScreenAdaptCtrl::FullScreenSize().y - m_TreeImage->Size().y;
}

void M4SnowCliffLock::OpenInit() {
    LockBase::OpenInit();
    StandAt(TopOfCliff());
}

float M4SnowCliffLock::StepHeight(int foot, int charge) const {
    const float share = static_cast<float>(charge) / kFullCharge;
    const float raised = m_FootDownPoint[foot]->AnchoredPosition().y + static_cast<float>(charge);
    // With the rest point at y 0 and the up point at 500, a charge of 50 climbs 0.5 * (500 - 50) =
    // 225. A charge of 20 would give 96 and is lifted to kLeastStep.
    return std::max(share * (m_FootUpPoint[foot]->AnchoredPosition().y - raised), kLeastStep);
}

Vec2 M4SnowCliffLock::LandingPoint(int foot, int charge) const {
    const float raised = m_FootDownPoint[foot]->AnchoredPosition().y + static_cast<float>(charge);
    return {m_FootUpPoint[foot]->AnchoredPosition().x, raised + StepHeight(foot, charge)};
}

void M4SnowCliffLock::ShowLandMark(bool show) const {
    if (!m_LandMark) return;
    m_LandMark->SetActive(show);
    if (show) m_LandMark->SetAnchoredPosition(LandingPoint(m_FootIndex, m_TouchTime));
}

void M4SnowCliffLock::OnClickBeginButton() {
    // Solved, the button climbs no further.
    if (!IsPlayable()) return;
    // The fade from the last release would otherwise go on dimming the light during this charge.
    Tweens::Kill(m_LightImage);
    m_LightImage->SetAlpha(1);
    // From nothing, 50 calls reach the full charge, and further calls hold it there.
    m_TouchTime = std::min(m_TouchTime + kChargeStep, kFullCharge);
    m_IsTouch = true;
    Node* foot = m_FootTrans[m_FootIndex];
    const Vec2 rest = m_FootDownPoint[m_FootIndex]->AnchoredPosition();
    // Set from the rest point, not from where the foot is, so repeated calls do not add up.
    foot->SetAnchoredPosition({rest.x, rest.y + static_cast<float>(m_TouchTime)});
    // Comes after m_TouchTime has grown, because the mark's place is worked out from it.
    ShowLandMark(true);
}

void M4SnowCliffLock::OnClickEndButton() {
    if (HasBadData()) return;
    Tweens::Fade(m_LightImage, 0, kLightFadeSeconds);
    ShowLandMark(false);
    // A release with no charge behind it fades the light but takes no step.
    if (!m_IsTouch || !IsPlayable()) return;
    // Touch stays off until the last callback of Walk's sequence turns it on again.
    SetCanTouch(false);
    Walk(m_FootIndex);
    // Cleared only after Walk, which reads the charge for the step's time and height.
    m_TouchTime = 0;
    m_IsTouch = false;
}

void M4SnowCliffLock::Walk(int foot) {
    // m_FootSpeed is the seconds a full charge takes, so a larger value is slower: at 1, a charge
    // of 50 gives 0.5. The foot's rise, the cliff's scroll and the foot's return each last this
    // long.
    const float seconds = m_FootSpeed * static_cast<float>(m_TouchTime) / kFullCharge;
    Node* node = m_FootTrans[foot];
    const Vec2 at = node->AnchoredPosition();
    const Vec2 up = m_FootUpPoint[foot]->AnchoredPosition();
    // Kept by value for the callbacks, which run when m_TouchTime is already zero again.
    const float height = StepHeight(foot, m_TouchTime);

    m_FootSeq[foot].Kill();
    m_FootSeq[foot] = Sequence::Create(this)
                          .Append(Tweens::Move(node, {up.x, at.y + height}, seconds))
                          .AppendCallback([this, foot] {
                              m_footCrash[foot]->Get<Collider>()->SetEnabled(true);
                              m_IsCrash = true;
                              PlayEffect(kLandSound);
                          })
                          .AppendInterval(kLandingSeconds)
                          .AppendCallback([this, height, seconds] {
                              m_IsCrash = false;
                              SetDetectors(false);
                              // The cliff sinks by what the foot climbed, over the same time as
                              // the foot's return, so the two move down together. From -300 a step
                              // of 225 leads to -525; if the top is at -450, the cliff stops there
                              // and the climb is over.
                              float y = m_TreeImage->AnchoredPosition().y - height;
                              const bool isOver = y < TopOfCliff();
                              if (isOver) y = TopOfCliff();
                              Tweens::MoveY(m_TreeImage, y, seconds);
                              m_IsClimbOver = isOver;
                          })
                          .Append(Tweens::Move(node, m_FootDownPoint[foot]->AnchoredPosition(), seconds))
                          .AppendCallback([this] {
                              SetCanTouch(true);
                              m_FootIndex = 1 - m_FootIndex;
                              // Tested only now, so the lock opens after the cliff has finished
                              // its scroll.
                              if (m_IsClimbOver) {
                                  // Marks a real climb, so that LockOpen does not reposition the
                                  // climber.
                                  m_IsSkip = false;
                                  LockOpen();
                              }
                          });
}

void M4SnowCliffLock::OnTriggerStay(Collider&) {
    Crash();
}

void M4SnowCliffLock::Crash() {
    // One fall for each landing, however many hazards the foot touches.
    if (!m_IsCrash || !IsPlayable()) return;
    m_IsCrash = false;
    SetDetectors(false);
    // Paused, not killed, so that a continue can finish this same step with its height intact.
    for (const Sequence& step : m_FootSeq) step.Pause();
    Tweens::Pause(m_TreeImage);
    PlayEffect(kFallSound);
    m_Over.Show();
}

void M4SnowCliffLock::ReseatGame() {
    m_Over.Restart([this] { StandAt(0); });
}

void M4SnowCliffLock::StandAt(float cliffY) {
    // Killed first, or a running step would carry the foot and the cliff away from the places set
    // below. The turn does not change, so a foot that fell steps again.
    for (const Sequence& step : m_FootSeq) step.Kill();
    Tweens::Kill(m_TreeImage);
    for (int foot = 0; foot < 2; ++foot)
        m_FootTrans[foot]->SetAnchoredPosition(m_FootDownPoint[foot]->AnchoredPosition());
    m_TreeImage->SetAnchoredPosition({0, cliffY});
    ShowLandMark(false);
    m_IsCrash = false;
    SetDetectors(false);
}

void M4SnowCliffLock::ContinueGame() {
    m_Over.Continue([this] {
        // The step goes on from its landing. m_IsCrash is still false, so the same landing cannot
        // cause a second fall.
        for (const Sequence& step : m_FootSeq) step.Play();
        Tweens::Play(m_TreeImage);
        SetDetectors(false);
    });
}

void M4SnowCliffLock::SkipGame() {
    m_Over.Skip([this] { LockOpen(); }, [this] { StandAt(TopOfCliff()); });
}

void M4SnowCliffLock::LockOpen() {
    if (!CanOpen()) return;
    // Skipped from the HUD, after a fall or between steps, the climber stands at the top as a climb would leave it.
    const bool isStepping = std::ranges::any_of(m_FootSeq, [](const Sequence& step) { return step.IsPlaying(); });
    if (m_IsSkip && !isStepping) {
        m_Over.Hide();
        StandAt(TopOfCliff());
    }
    LockBase::LockOpen();
}

void M4SnowCliffLock::ChangeDirection(int direction) {
    for (Node* hand : m_HandDirectionTrans) {
        // A new tilt replaces an unfinished one and starts from the angle the hand has reached.
        Tweens::Kill(hand);
        Sequence::Create(hand)
            .Append(Tweens::Rotate(hand, direction == 0 ? kTiltDegrees : -kTiltDegrees, kTiltSeconds))
            .Append(Tweens::Rotate(hand, 0, kTiltSeconds));
    }
}

}  // namespace Hollowmere
