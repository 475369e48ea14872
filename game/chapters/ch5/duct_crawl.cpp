/*
 * Runs a hold-to-crawl game as a small state machine. A first press leads to GameTypeMove, where
 * `timer` counts down to a warning mark. Once the mark has grown, the look-up begins, and
 * `m_ComeupTimer` then leads back to GameTypeMove. Button events are checked for a fall through
 * `GameOver`, which acts only during a look-up; the panel's answers go through `WaitForPress` or
 * on to `LockOpen`. The crawl itself hangs on `m_IsMove` alone, so it goes on across these states
 * until the goal is passed, and GameTypeOver ends everything.
 */
#include "game/chapters/ch5/duct_crawl.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

constexpr char kTalkSound[] = "Peopletalk";
constexpr char kWarningSound[] = "Alarmwarning";
constexpr char kFallSound[] = "Falling";

/// The wait before the next warning, shorter as the figure nears the goal.
float WaitAt(float progress) {
    // The share runs from 1 at the start down to 0, so the first band is the start of the crawl.
    // At 0.5 the third test matches and the wait is 0.6 to 1 second; at or below 0.3, even past
    // the goal, the last line applies.
    if (progress > 0.8f) return Random::Range(1.5f, 2.f);
    if (progress > 0.6f) return Random::Range(1.f, 1.5f);
    if (progress > 0.3f) return Random::Range(0.6f, 1.f);
    return Random::Range(0.3f, 0.6f);
}

}  // namespace

REGISTER_COMPONENT(M5MRPipelinePop);

void M5MRPipelinePop::Describe(Type<M5MRPipelinePop>& type) {
    using Pop = M5MRPipelinePop;
    type.Extends<LockBase>()
        .Field<&Pop::m_GameOver>()
        .Field<&Pop::m_MovePoint>()
        .Field<&Pop::m_PlayerTrans>()
        .Field<&Pop::m_MouthObject>()
        .Field<&Pop::m_ComeUp>()
        .Field<&Pop::m_ExclamationMark>()
        .Field<&Pop::timer>()
        .Field<&Pop::m_ComeupTimer>()
        .Field<&Pop::TranslateSpeed>()
        .Operation("OnClickBegin", &Pop::OnClickBegin)
        .Operation("OnClickUp", &Pop::OnClickUp)
        .Operation("OnClickMove", &Pop::OnClickMove)
        .Operation("ReseatGame", &Pop::ReseatGame)
        .Operation("ContinueGame", &Pop::ContinueGame)
        .Operation("SkipGame", &Pop::SkipGame);
}

void M5MRPipelinePop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_GameOver).Set(m_PlayerTrans).Set(m_ExclamationMark).Length(m_MovePoint, 2).Length(m_MouthObject, 2);
    data.AtLeast(m_ComeUp, 1).Positive(TranslateSpeed).Positive(m_ComeupTimer);
    if (Count(m_MovePoint) == 2 && m_MovePoint[0] && m_MovePoint[1]) {
        // Strictly left: the crawl only ever lowers x, and `Progress` divides by start minus goal,
        // which must not be 0.
        data.That(m_MovePoint, m_MovePoint[1]->AnchoredPosition().x < m_MovePoint[0]->AnchoredPosition().x,
                  "needs the goal to the left of the start");
    }
    // A null figure passes here, as `Set` above already reports it.
    data.That(m_PlayerTrans, !m_PlayerTrans || m_PlayerTrans->Get<PlayFrameBySprites>(),
              "needs a PlayFrameBySprites for the crawl");
}

void M5MRPipelinePop::OpenInit() {
    // Set up as already finished, the game is put straight into GameTypeOver, so `OnUpdate`
    // neither moves the figure nor counts.
    LockBase::OpenInit();
    m_gameType = GameTypeOver;
    PlaceFigure(m_MovePoint[1]);
}

void M5MRPipelinePop::Open() {
    LockBase::Open();
    if (!IsShown() || HasBadData()) return;
    Screen().ShowBag(false);
    ShowTalk();
    SetTimer();
}

void M5MRPipelinePop::Close() {
    // Read before the base closes, so that a close of something not shown leaves the bag alone.
    const bool wasOpen = IsShown();
    LockBase::Close();
    if (wasOpen) Screen().ShowBag(true);
}

float M5MRPipelinePop::Progress() const {
    const float start = m_MovePoint[0]->AnchoredPosition().x, goal = m_MovePoint[1]->AnchoredPosition().x;
    // With the start at 300 and the goal at -300, a figure at 0 gives 300 / 600 = 0.5.
    return (m_PlayerTrans->AnchoredPosition().x - goal) / (start - goal);
}

void M5MRPipelinePop::SetTimer() {
    timer = WaitAt(Progress());
}

void M5MRPipelinePop::ShowTalk() const {
    PlayEffect(kTalkSound);
    // Both mouths go off first, since the draw below only switches on.
    StopTalk();
    // 0 shows the first mouth alone, 1 the second alone and any other draw both, so at least one
    // is talking.
    const int talking = Random::Range(0, 4);
    if (talking != 1) m_MouthObject[0]->SetActive(true);
    if (talking != 0) m_MouthObject[1]->SetActive(true);
}

void M5MRPipelinePop::StopTalk() const {
    for (Node* mouth : m_MouthObject) mouth->SetActive(false);
}

void M5MRPipelinePop::LookUp(bool isShown) const {
    for (Node* object : m_ComeUp) object->SetActive(isShown);
}

void M5MRPipelinePop::SetFrames(bool isPlaying) const {
    // Used without a null test: `Check` demands the component on the figure.
    PlayFrameBySprites* frames = m_PlayerTrans->Get<PlayFrameBySprites>();
    isPlaying ? frames->Play() : frames->Stop();
}

void M5MRPipelinePop::PlaceFigure(const Node* anchor) const {
    m_PlayerTrans->SetAnchoredPosition(anchor->AnchoredPosition());
}

void M5MRPipelinePop::OnUpdate() {
    if (HasBadData() || !IsShown() || m_gameType == GameTypeOver) return;
    // Moving comes before the countdowns and in any state but GameTypeOver. With the default speed
    // a step is 0.005 * 100 = 0.5 units.
    if (m_IsMove) {
        const Vec2 at = m_PlayerTrans->AnchoredPosition();
        m_PlayerTrans->SetAnchoredPosition({at.x - TranslateSpeed * kCanvasUnitsPerWorldUnit, at.y});
        Complete();
        if (m_gameType == GameTypeOver) return;
    }
    if (m_gameType == GameTypeShowLookUp) {
        // Counts only during a look-up, just as `timer` counts only in GameTypeMove, so neither
        // runs on while the mark grows or a fall is shown.
        m_ComeupTimer -= Time::Delta();
        if (m_ComeupTimer > 0) return;
        SetTimer();
        m_ComeupTimer = kLookUpSeconds;
        LookUp(false);
        m_gameType = GameTypeMove;
        ShowTalk();
    } else if (m_gameType == GameTypeMove) {
        timer -= Time::Delta();
        if (timer > 0) return;
        // Drawn anew when the look-up ends unharmed; after a fall, this draw is the wait that the
        // next press starts to run down.
        SetTimer();
        m_gameType = GameTypeShowExclamation;
        ShowExclamationMark();
    }
}

double M5MRPipelinePop::SecondsUntilDue() const {
    // Mirrors the tests in `OnUpdate`, in the same order, so a change to one needs the same in the
    // other. While the mark grows with the button up nothing is due, because the tween's
    // completion moves the state on.
    if (HasBadData() || !IsShown() || m_gameType == GameTypeOver) return Time::kNeverDue;
    if (m_IsMove) return 0;
    if (m_gameType == GameTypeShowLookUp) return Time::RealSecondsFor(m_ComeupTimer, Clock::Game);
    if (m_gameType == GameTypeMove) return Time::RealSecondsFor(timer, Clock::Game);
    return Time::kNeverDue;
}

void M5MRPipelinePop::Complete() {
    // The goal counts from any state while the button is held, even as a fall fades in.
    if (m_PlayerTrans->AnchoredPosition().x >= m_MovePoint[1]->AnchoredPosition().x) return;
    // The goal was reached by crawling, so `LockOpen` must not take its skip branch and move the
    // figure.
    m_IsSkip = false;
    LockOpen();
}

void M5MRPipelinePop::ShowExclamationMark() {
    // The growth of 0.5 to 1 second is the player's time to react: button events are harmless
    // until it completes. The look-up starts then, without waiting for the mark to shrink.
    const float grow = Random::Range(0.5f, 1.f), shrink = Random::Range(0.f, 0.3f);
    PlayEffect(kWarningSound);
    Tweens::Kill(m_ExclamationMark);
    Tweens::Scale(m_ExclamationMark, 1, grow).SetEase(Ease::OutBack).OnComplete([this, shrink] {
        Tweens::Scale(m_ExclamationMark, 0, shrink).SetEase(Ease::OutBack);
        // Reached the goal while the mark grew, the game is over: nobody looks up any more.
        if (m_gameType == GameTypeOver) return;
        m_gameType = GameTypeShowLookUp;
        LookUp(true);
    });
}

void M5MRPipelinePop::OnClickBegin() {
    // Solved or skipped, the button does nothing more.
    if (!IsPlayable()) return;
    // Only a waiting game is started; a press in any other state leaves the state to `GameOver`.
    if (m_gameType == GameTypeNone) m_gameType = GameTypeMove;
    m_IsMove = true;
    SetFrames(true);
    GameOver();
}

void M5MRPipelinePop::OnClickUp() {
    if (!IsPlayable()) return;
    m_IsMove = false;
    SetFrames(false);
    GameOver();
}

void M5MRPipelinePop::OnClickMove() {
    if (IsPlayable()) GameOver();
}

void M5MRPipelinePop::GameOver() {
    if (!IsPlayable() || m_gameType != GameTypeShowLookUp) return;
    // Set before the panel is shown, so that further button events during the same fall find
    // another state and do not show it again.
    m_gameType = GameTypeGameOver;
    ShowGameOver();
}

void M5MRPipelinePop::ShowGameOver() {
    PlayEffect(kFallSound);
    // The figure still held may reach the goal during the fade: then no panel, no price.
    m_Over.Show();
}

void M5MRPipelinePop::WaitForPress(bool isBackToStart) {
    // With GameTypeNone no countdown runs, and `OnClickBegin` is what leads out of it. The two
    // timers keep their values.
    m_gameType = GameTypeNone;
    // The panel's buttons were pressed, so the hold button is not held.
    m_IsMove = false;
    SetFrames(false);
    StopTalk();
    LookUp(false);
    if (isBackToStart) PlaceFigure(m_MovePoint[0]);
}

void M5MRPipelinePop::ReseatGame() {
    m_Over.Restart([this] { WaitForPress(true); });
}

void M5MRPipelinePop::ContinueGame() {
    // Differs from a restart only in leaving the figure where it fell.
    m_Over.Continue([this] { WaitForPress(false); });
}

void M5MRPipelinePop::SkipGame() {
    m_Over.Skip([this] { LockOpen(); },
                [this] {
                    LookUp(false);
                    PlaceFigure(m_MovePoint[1]);
                });
}

void M5MRPipelinePop::LockOpen() {
    if (!CanOpen()) return;
    // Also stops a mark that is still growing, whose completion tests for this state before anyone
    // looks up.
    m_gameType = GameTypeOver;
    m_IsMove = false;
    SetFrames(false);
    // Skipped from the HUD, the figure stands at the goal as a crawl would leave it.
    if (m_IsSkip) {
        LookUp(false);
        PlaceFigure(m_MovePoint[1]);
        m_Over.Hide();
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
