/*
 * Runs a stall where balloons fall past a blade that the player slides sideways, until the wanted
 * number of each kind has been popped. The lock spawns copies on a timer and lists them; each copy
 * falls by itself and the blade reports contacts back to the lock. A plain balloon pops and lowers
 * its count, while a bomb freezes the run and, after a delay, brings up the panel to restart,
 * continue or skip. Balloons leave through BombOver and DeleteBalloon, or all at once through
 * ClearBalloons, which counts nothing. A run number lets a delayed bomb notice that its run has
 * ended.
 */
#include "game/chapters/ch7/balloons.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/flow/screen_fit.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/blink.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

/// The share of balloons of each frequency class: below 11 of 100 the first, below 40 the second, else the third.
int ClassOf(int draw) {
    // Draws 0 to 10 are eleven values and 11 to 39 twenty-nine. The result is a class, which
    // m_Type then maps to a kind.
    if (draw <= 10) return 0;
    return draw < 40 ? 1 : 2;
}

/// Balloons fall faster as fewer are left to pop.
float SpeedAt(float schedule) {
    // The argument is the share still to pop, falling from 1 to 0. With 10 of 40 left it is 0.25,
    // giving a speed between 1.5 and 2.5.
    if (schedule < 0.15f) return 2;
    if (schedule < 0.3f) return Random::Range(1.5f, 2.5f);
    if (schedule < 0.6f) return Random::Range(1.2f, 2.f);
    if (schedule < 0.8f) return Random::Range(1.f, 1.5f);
    return Random::Range(0.6f, 1.f);
}

/// Half the screen's width, either side of the stall's centre.
float HalfWidth() {
    return ScreenAdaptCtrl::FullScreenSize().x / 2;
}

}  // namespace

REGISTER_COMPONENT(M7GFBalloon);
REGISTER_COMPONENT(M7GFKnife);
REGISTER_COMPONENT(M7GFBalloonHitLock);

// A balloon.

void M7GFBalloon::Describe(Type<M7GFBalloon>& type) {
    using Balloon = M7GFBalloon;
    type.Extends<GameBase>()
        .Field<&Balloon::m_Lock>()
        .Field<&Balloon::moveSpeed>()
        .Field<&Balloon::m_Type>()
        .Field<&Balloon::m_ChangeValue>()
        .Field<&Balloon::m_BombImage>()
        .Field<&Balloon::m_BombCore>()
        .Field<&Balloon::m_Bomb>()
        .Operation("BombOver", &Balloon::BombOver)
        .Operation("ChangeBomb", &Balloon::ChangeBomb);
}

// The lock is not required here, because CrateBallon hands it to each copy through Init.
void M7GFBalloon::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Set(m_BombImage)
        .Set(m_BombCore)
        .Set(m_Bomb)
        .That(m_Type, m_Type >= 0 && m_Type < M7GFBalloonHitLock::kKinds, "must be 0, 1 or 2");
}

void M7GFBalloon::Init(M7GFBalloonHitLock* lock, float speed, float bombHeight, int kind) {
    m_Lock = lock;
    moveSpeed = speed;
    m_ChangeValue = bombHeight;
    m_Type = kind;
    m_IsMove = true;
}

void M7GFBalloon::OnUpdate() {
    if (HasBadData() || !m_IsMove) return;
    Node* node = GetNode();
    const Vec2 at = node->AnchoredPosition();
    // The speed is in world units per second, converted to canvas units and scaled by the frame's
    // time, so the fall doesn't depend on the frame rate.
    const float y = at.y - moveSpeed * kCanvasUnitsPerWorldUnit * Time::Delta();
    {
        // It moves, and meets the blade, in every frame; only its picture may wait for the next of its steps.
        const SlowChanges slow(m_Lock ? m_Lock->DriftDraws() : 0);
        node->SetAnchoredPosition({at.x, y});
    }
    // A balloon that falls out uncut is removed without counting. It returns at once because the
    // balloon has been given up for destruction.
    if (y < kExit) return BombOver(false);
    if (!m_IsChangeBomb && y < m_ChangeValue) ChangeBomb();
}

void M7GFBalloon::ChangeBomb() {
    // Set as the fade starts so that OnUpdate doesn't start it again every frame; m_IsBomb follows
    // only when the fade is done, and until then a cut still pops the balloon.
    m_IsChangeBomb = true;
    // Until the bomb is all there, the balloon is still a balloon.
    Tweens::Fade(m_BombImage, 1, kBombFade).OnComplete([this] {
        m_BombCore->SetActive(true);
        m_IsBomb = true;
    });
}

void M7GFBalloon::Pop() {
    PlayEffect(M7GFBalloonHitLock::kPopSound);
    PlayFrameBySprites* pop = GetNode()->GetInChildren<PlayFrameBySprites>();
    // With an animation to play, the balloon is not counted here; that waits for a later call of
    // BombOver. Without one it is removed and counted at once.
    pop ? pop->Play() : BombOver(true);
}

void M7GFBalloon::BombOver(bool isCount) {
    // The destroyed test keeps a second call from counting the same balloon twice.
    if (!m_Lock || GetNode()->IsDestroyed()) return;
    GetNode()->SetActive(false);
    m_Lock->DeleteBalloon(*this, isCount);
}

// The blade.

void M7GFKnife::Describe(Type<M7GFKnife>& type) {
    type.Extends<GameBase>()
        .Field<&M7GFKnife::m_Lock>()
        .Field<&M7GFKnife::m_KnifeBlink>()
        .Field<&M7GFKnife::moveSpeed>()
        .Operation("BegResurgence", &M7GFKnife::BegResurgence)
        .Operation("ResurgenceOver", &M7GFKnife::ResurgenceOver)
        .Operation("InitPoint", &M7GFKnife::InitPoint);
}

void M7GFKnife::Check(DataCheck& check) const {
    FieldCheck(check, *this).Set(m_Lock).Set(m_KnifeBlink);
}

void M7GFKnife::Init(M7GFBalloonHitLock* lock, float speed) {
    m_Lock = lock;
    moveSpeed = speed;
}

void M7GFKnife::OnDrag(const PointerEvent& event) {
    if (HasBadData() || !m_Lock->IsBalloonAnim()) return;
    // The pointer's pixels, as they come: the blade keeps pace with the finger only at the stage's own size.
    Node* node = GetNode();
    const Vec2 at = node->AnchoredPosition();
    const float x = std::clamp(at.x + event.delta.x, -HalfWidth(), HalfWidth());
    // Only a real change of place cuts. With a half width of 960, a drag of 30 from 950 stops at
    // 960 and cuts; another 30 the same way changes nothing and doesn't renew the time.
    if (x != at.x) {
        m_SlideLeft = kCutSeconds;
        m_IsArmed = true;
    }
    node->SetAnchoredPosition({x, at.y});
}

void M7GFKnife::OnUpdate() {
    // A cut outlasts the last movement by kCutSeconds, then stops at exactly 0, which Touch takes
    // as a blade at rest.
    m_SlideLeft = std::max(0.f, m_SlideLeft - Time::Delta());
}

void M7GFKnife::OnTriggerEnter(Collider& other) {
    Touch(other, true);
}

// A balloon that drifted onto the blade at rest is cut once the blade moves on it; a bomb goes off only as it meets
// the blade, and only once the player has slid it.
void M7GFKnife::OnTriggerStay(Collider& other) {
    Touch(other, false);
}

void M7GFKnife::Touch(Collider& other, bool isMeeting) {
    if (HasBadData() || m_IsResurgence) return;
    M7GFBalloon* balloon = other.GetNode()->Get<M7GFBalloon>();
    // A balloon already hit, or frozen by a pause, has m_IsMove off, so repeated contacts don't
    // hit it again.
    if (!balloon || !balloon->m_IsMove) return;
    // A balloon that becomes a bomb while lying on the blade doesn't go off there, since staying
    // in contact is not a meeting.
    if (balloon->m_IsBomb ? isMeeting && m_IsArmed : m_SlideLeft > 0) m_Lock->BalloonEnter(*balloon);
}

void M7GFKnife::BegResurgence() {
    // Until this is cleared, Touch ignores balloons and bombs alike.
    m_IsResurgence = true;
    m_KnifeBlink->Play();
}

void M7GFKnife::InitPoint() {
    // Disarmed, the blade can't set off a bomb that falls on it before the player has moved it
    // again.
    m_IsArmed = false;
    m_IsHeld = false;
    m_SlideLeft = 0;
    Node* node = GetNode();
    node->SetAnchoredPosition({0, node->AnchoredPosition().y});
}

// The stall.

void M7GFBalloonHitLock::Describe(Type<M7GFBalloonHitLock>& type) {
    using Lock = M7GFBalloonHitLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Balloon>()
        .Field<&Lock::m_BalloonParent>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_NumberText>()
        .Field<&Lock::m_BoomMaxCount>()
        .Field<&Lock::m_GameOver>()
        .Field<&Lock::m_M7GFKnife>()
        .Field<&Lock::m_UseKnife>()
        .Operation("ReseatGame", &Lock::ReseatGame)
        .Operation("ContinueGame", &Lock::ContinueGame)
        .Operation("SkipGame", &Lock::SkipGame)
        .Operation("HideUI", &Lock::HideUI)
        .Operation("ShowUI", &Lock::ShowUI)
        .Operation("PauseBalloonGame", &Lock::PauseBalloonGame)
        .Operation("ContinueBalloonGame", &Lock::ContinueBalloonGame);
}

void M7GFBalloonHitLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Balloon, kKinds).Length(m_NumberText, kKinds).Length(m_MyKey, kKinds);
    data.Set(m_BalloonParent).Set(m_GameOver).Set(m_M7GFKnife).Set(m_UseKnife).Positive(m_BoomMaxCount);
    data.That(m_MyKey, std::ranges::all_of(m_MyKey, [](int count) { return count >= 0; }), "has a count below 0");
    // With all counts at 0 no pop would ever count, and DeleteBalloon tests for the win only after
    // one that does.
    data.That(m_MyKey, std::ranges::any_of(m_MyKey, [](int count) { return count > 0; }), "must not be all 0");
    // The loop below indexes the list by kind, so the lengths must hold first.
    if (!data) return;
    for (int kind = 0; kind < kKinds; ++kind) {
        // The kind serves as index into the balloons, the counts and the texts, so the order must
        // agree.
        data.That(m_Balloon, m_Balloon[kind]->m_Type == kind, "must hold the kinds 0, 1 and 2 in order");
    }
}

void M7GFBalloonHitLock::CloseInit() {
    LockBase::CloseInit();
    // Changes which kind is rare and which is common, as ClassOf picks a slot of this list and not
    // a kind.
    Random::Shuffle(m_Type);
    ShowCounts();
    // The starting counts, kept as the base for GetSchedule and for a restart.
    m_InitKey = m_MyKey;
}

void M7GFBalloonHitLock::ShowCounts() const {
    for (int kind = 0; kind < kKinds; ++kind) m_NumberText[kind]->SetText(std::to_string(m_MyKey[kind]));
}

bool M7GFBalloonHitLock::IsKnifeInUse() const {
    return m_UseKnife && m_UseKnife->Value() == 1;
}

void M7GFBalloonHitLock::HideUI() const {
    Screen().ShowUI(false);
}

void M7GFBalloonHitLock::ShowUI() const {
    Screen().ShowUI(true);
}

float M7GFBalloonHitLock::DriftDraws() const {
    return m_M7GFKnife && m_M7GFKnife->IsInHand() ? 0 : M7GFBalloon::kDriftDraws;
}

float M7GFBalloonHitLock::GetSchedule() const {
    const int start = std::accumulate(m_InitKey.begin(), m_InitKey.end(), 0);
    if (start <= 0) return 0;
    // Cast before dividing, as whole numbers would give 0 as soon as one balloon is popped. With 6
    // of 24 left the share is 0.25.
    return static_cast<float>(std::accumulate(m_MyKey.begin(), m_MyKey.end(), 0)) / static_cast<float>(start);
}

void M7GFBalloonHitLock::Open() {
    LockBase::Open();
    if (!IsShown() || HasBadData() || !IsPlayable()) return;
    // A run that ended on a bomb stays over behind its panel, the bag put away, until one of its buttons is used.
    if (m_Over.IsShown()) {
        Screen().ShowBag(false);
        return;
    }
    // The first balloon comes at once instead of waiting for the timer.
    CrateBallon(false);
    m_IsBalloonAnim = true;
    if (IsKnifeInUse()) HideUI();
}

void M7GFBalloonHitLock::Close() {
    // Read before the base closes the lock, so that the HUD is brought back only if it was open.
    // The counts are not reset, so pops made so far are kept.
    const bool wasOpen = IsShown();
    LockBase::Close();
    if (HasBadData()) return;
    // A bomb's pending end of the run goes with the run.
    ++m_Run;
    m_IsBalloonAnim = false;
    if (wasOpen && IsKnifeInUse()) ShowUI();
    ClearBalloons();
    m_M7GFKnife->InitPoint();
}

void M7GFBalloonHitLock::ClearBalloons() {
    for (const Ref<M7GFBalloon>& balloon : m_BalloonList) {
        if (balloon) Destroy(balloon->GetNode());
    }
    m_BalloonList.clear();
}

void M7GFBalloonHitLock::OnUpdate() {
    if (HasBadData() || !IsPlayable() || !m_IsBalloonAnim) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer >= 0) return;
    const float schedule = GetSchedule();
    // The wait shrinks with the share left: 1 to 2 seconds at the start, and 0.2 to 0.3 once a
    // tenth remains.
    spawnTimer = Random::Range(std::max(schedule, 0.2f), std::max(2 * schedule, 0.3f));
    // Spawns count towards a bomb only while the knife is in use. With a maximum of 5, four plain
    // balloons are followed by one bomb.
    if (IsKnifeInUse()) ++m_BoomCount;
    if (m_BoomCount < m_BoomMaxCount) return CrateBallon(false);
    m_BoomCount = 0;
    CrateBallon(true);
}

void M7GFBalloonHitLock::CrateBallon(bool isBomb) {
    const int kind = m_Type[ClassOf(Random::Range(0, 100))];
    Node* copy = Clone(m_Balloon[kind]->GetNode(), m_BalloonParent);
    if (!copy) return;
    copy->SetActive(true);
    copy->SetScale(1);
    const float speed = SpeedAt(GetSchedule());
    const auto top = static_cast<float>(Random::Range(355, 500));
    // At most the spawn height, so a bomb shows itself somewhere on the way down.
    const float bombHeight = Random::Range(-100.f, top);
    auto* balloon = copy->Get<M7GFBalloon>();
    balloon->Init(this, speed, isBomb ? bombHeight : Ch7Layouts::kBombLine, kind);
    copy->SetAnchoredPosition({Random::Range(-HalfWidth(), HalfWidth()), top});
    m_BalloonList.emplace_back(balloon);
}

void M7GFBalloonHitLock::BalloonEnter(M7GFBalloon& balloon) {
    if (!IsPlayable()) return;
    // Stopped before anything else, so that the next contact in Touch passes it by.
    balloon.m_IsMove = false;
    if (!balloon.m_IsBomb) return balloon.Pop();
    PauseBalloonGame();
    balloon.m_Bomb->SetActive(true);
    // The lock's own delayed call, which the solve or a close makes void: the run it would end is over.
    Delay(kBombSeconds, [this, run = m_Run, bomb = Ref<M7GFBalloon>(&balloon)] {
        if (run != m_Run || !IsPlayable()) return;
        GameOver();
        if (bomb) bomb->BombOver(false);
    });
}

void M7GFBalloonHitLock::DeleteBalloon(M7GFBalloon& balloon, bool isCount) {
    const int kind = balloon.m_Type;
    // A kind whose count has reached 0 can still be popped, but the count never goes below 0.
    const bool counts = isCount && kind >= 0 && kind < kKinds && m_MyKey[kind] > 0;
    if (counts) {
        --m_MyKey[kind];
        ShowCounts();
    }
    // Taken off the list before it is destroyed, so the ClearBalloons that a win leads to doesn't
    // meet it again.
    std::erase_if(m_BalloonList, [&](const Ref<M7GFBalloon>& held) { return held.operator->() == &balloon; });
    Destroy(balloon.GetNode());
    if (counts && std::ranges::all_of(m_MyKey, [](int count) { return count == 0; })) {
        m_IsSkip = false;
        LockOpen();
    }
}

void M7GFBalloonHitLock::PauseBalloonGame() {
    // Stops the spawning; the loop then stops the balloons already in the air.
    m_IsBalloonAnim = false;
    for (const Ref<M7GFBalloon>& balloon : m_BalloonList) {
        if (balloon) balloon->m_IsMove = false;
    }
}

void M7GFBalloonHitLock::ContinueBalloonGame() {
    m_IsBalloonAnim = true;
    for (const Ref<M7GFBalloon>& balloon : m_BalloonList) {
        if (balloon) balloon->m_IsMove = true;
    }
}

void M7GFBalloonHitLock::GameOver() {
    m_Over.Show([this] {
        ShowUI();
        Screen().ShowBag(false);
    });
}

void M7GFBalloonHitLock::ReseatGame() {
    // Only the counts, the balloons and the blade start afresh. The spawn timer, the tally towards
    // the next bomb and the shuffled kinds carry on.
    m_Over.Restart([this] {
        m_IsBalloonAnim = true;
        HideUI();
        ClearBalloons();
        m_M7GFKnife->InitPoint();
        m_MyKey = m_InitKey;
        ShowCounts();
    });
}

void M7GFBalloonHitLock::ContinueGame() {
    // The counts and the remaining balloons stay. The blade goes back to the centre and is immune
    // for a while, so what hangs there can't end the run again at once.
    m_Over.Continue([this] {
        ContinueBalloonGame();
        HideUI();
        m_M7GFKnife->InitPoint();
        m_M7GFKnife->BegResurgence();
    });
}

void M7GFBalloonHitLock::SkipGame() {
    m_Over.Skip([this] { LockOpen(); });
}

void M7GFBalloonHitLock::LockOpen() {
    if (!CanOpen()) return;
    // Voids a bomb's delayed end of the run, which would otherwise bring up the panel over a
    // solved lock.
    ++m_Run;
    m_IsBalloonAnim = false;
    ClearBalloons();
    // Skipped from the HUD with the panel up, the panel goes too.
    if (m_IsSkip) m_Over.Hide();
    // The HUD and the bag come back with the run's end, for what the solve gives.
    if (IsShown() && IsKnifeInUse()) ShowUI();
    LockBase::LockOpen();
}

}  // namespace Hollowmere
