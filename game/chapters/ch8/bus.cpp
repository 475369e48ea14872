/*
 * Runs a timed yes-or-no game as a chain of tween sequences, each ending in a callback that starts
 * the next step. BeginGame leads to BeginTime, a tap to Judge, and Judge to the next passenger,
 * the departure or the ambulance. The stage and passenger indices say where the run stands,
 * m_IsTiming is up only while an answer counts, and m_IsGameOver outlives a close. RandomPlayer
 * must come before InitPlayer, which builds its views from the drawn queue. StopAll can cut the
 * chain at any point and puts the pieces back at their starting places.
 */
#include "game/chapters/ch8/bus.h"

#include <algorithm>
#include <utility>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/flow/set_text_id.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/auto_motion.h"

namespace Hollowmere {
namespace {

constexpr char kBusStopSound[] = "BusStop";
constexpr char kBusOpenSound[] = "BusOpen";
constexpr char kBusPassSound[] = "BusPass";
constexpr float kHideUiDelay = 0.1f;
constexpr float kDriveSeconds = 2;
constexpr float kStepSeconds = 1;
constexpr float kFadeSeconds = 1;
// Equal to kDriveSeconds plus kDepartWait, so the bar finishes growing just as the next stage is
// set up.
constexpr float kBarSeconds = 4;
/// Beyond the close-up's right edge, where the bus goes out of sight.
constexpr float kDepartX = 800;
constexpr float kDepartWait = 2;
constexpr float kAmbulanceSeconds = 3;
constexpr float kAmbulanceWheelTurn = -1440;
constexpr float kPanelAfter = 4;

// A fade still running would overwrite the new alpha on its next step, so it is killed first. Null
// is ignored, which lets callers pass on whatever GroupOf found.
void SetAlpha(CanvasGroup* group, float alpha) {
    if (!group) return;
    Tweens::Kill(group);
    group->SetAlpha(alpha);
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (!graphic) return;
    Tweens::Kill(graphic);
    graphic->SetAlpha(alpha);
}

/// Shows the entry `shown` of `images` (none for -1) and hides the others.
void ShowOne(const std::vector<Image*>& images, int shown) {
    for (int i = 0; i < Count(images); ++i) {
        if (images[i]) images[i]->SetActive(i == shown);
    }
}

CanvasGroup* GroupOf(const Component* view) {
    return view ? view->Get<CanvasGroup>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(C8BPassengerBack);
REGISTER_COMPONENT(C8BPassengerFront);
REGISTER_COMPONENT(C8BBusLock);

// The order of the tests matters: a wrong mask refuses before any dog is looked at, and the lead
// decides only for a guide dog. Mask 1 with dog 2 and no lead gives 1; mask 1 with no dog gives 0
// even if the lead flag is set.
int C8BPassengerInfo::GetUpDown() const {
    if (m_MaskIndex != kPlainMask) return 1;
    if (m_DogIndex == 0) return 0;
    if (m_DogIndex == kPetDog) return 1;
    return m_IsGuyRope ? 0 : 1;
}

// The passengers.

void C8BPassengerBack::Describe(Type<C8BPassengerBack>& type) {
    type.Extends<GameBase>().Field<&C8BPassengerBack::m_DogImage>().Field<&C8BPassengerBack::m_DogLeadImage>();
}

void C8BPassengerBack::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_DogImage, C8BPassengerInfo::kDogs)
        .Length(m_DogLeadImage, C8BPassengerInfo::kDogs)
        .That(Get<CanvasGroup>() != nullptr, "needs a CanvasGroup to fade by");
}

void C8BPassengerBack::Init(const C8BPassengerInfo& info) {
    m_Info = info;
    // The dog index counts from 1 and the pictures from 0: dog 2 shows entry 1, and no dog gives
    // -1, which hides them all. A lead flag without a dog therefore shows no lead either.
    const int dog = info.m_DogIndex - 1;
    ShowOne(m_DogImage, dog);
    ShowOne(m_DogLeadImage, info.m_IsGuyRope ? dog : -1);
}

void C8BPassengerFront::Describe(Type<C8BPassengerFront>& type) {
    type.Extends<C8BPassengerBack>().Field<&C8BPassengerFront::m_Mask>();
}

void C8BPassengerFront::Check(DataCheck& check) const {
    C8BPassengerBack::Check(check);
    FieldCheck(check, *this).Length(m_Mask, C8BPassengerInfo::kMasks);
}

void C8BPassengerFront::Init(const C8BPassengerInfo& info) {
    // Masks count from 1 as well, so mask 4 shows the picture at index 3.
    ShowOne(m_Mask, info.m_MaskIndex - 1);
    C8BPassengerBack::Init(info);
}

// The bus.

void C8BBusLock::Describe(Type<C8BBusLock>& type) {
    using Lock = C8BBusLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_PlayerBack>()
        .Field<&Lock::m_PlayerFront>()
        .Field<&Lock::m_Parent>()
        .Field<&Lock::m_GetOnPoint>()
        .Field<&Lock::m_MirrorGetOnPoint>()
        .Field<&Lock::m_PlayerInterval>()
        .Field<&Lock::m_BusImage>()
        .Field<&Lock::m_BusDoorImage>()
        .Field<&Lock::m_WheelAuto>()
        .Field<&Lock::m_MirrorImage>()
        .Field<&Lock::m_DirectionImage>()
        .Field<&Lock::m_GameOver>()
        .Field<&Lock::m_FailText>()
        .Field<&Lock::m_ScheduleImage>()
        .Field<&Lock::m_ScheduleLenght>()
        .Field<&Lock::m_TimesImage>()
        .Field<&Lock::m_AmbulanceImage>()
        .Field<&Lock::m_AmbulanceWheel>()
        .Field<&Lock::m_AmbulancePoint>()
        .Field<&Lock::m_CarTans>()
        .Field<&Lock::m_CarPoint>()
        .Field<&Lock::m_CarMovePoint>()
        .Operation("ReseatGame", &Lock::ReseatGame)
        .Operation("ContinueGame", &Lock::ContinueGame)
        .Operation("SkipGame", &Lock::SkipGame)
        .Operation("ShowBagUI", &Lock::ShowBagUI);
}

void C8BBusLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_PlayerBack, C8BPassengerInfo::kLooks).Length(m_PlayerFront, C8BPassengerInfo::kLooks);
    data.Length(m_Parent, 2).Length(m_GetOnPoint, 2).Length(m_MirrorGetOnPoint, 2).Length(m_TimesImage, 2);
    data.Length(m_AmbulanceWheel, 2).Length(m_AmbulancePoint, 2);
    data.Length(m_CarTans, 2).Length(m_CarPoint, 2).Length(m_CarMovePoint, 2).AtLeast(m_WheelAuto, 1);
    data.Set(m_BusImage).Set(m_BusDoorImage).Set(m_MirrorImage).Set(m_DirectionImage).Set(m_GameOver);
    data.Set(m_FailText).Set(m_ScheduleImage).Set(m_AmbulanceImage);
    data.Positive(m_PlayerInterval).Positive(m_ScheduleLenght).Length(m_Triggers, 2);
    // The loops below call into each template, so they run only on data that has passed up to
    // here.
    if (!data) return;
    for (const Node* look : m_PlayerBack)
        data.That(m_PlayerBack, look->Get<C8BPassengerBack>() != nullptr, "needs a back view");
    for (const Node* look : m_PlayerFront) {
        data.That(m_PlayerFront, look->Get<C8BPassengerFront>() != nullptr, "needs a front view");
    }
}

// StopAll sends the bus back to m_BusInitPoint, so the point is taken before the base class starts
// anything. The flag is set by the first call that finds the image, and later calls keep that
// first value.
void C8BBusLock::Init(const Strings& itemName) {
    // The bus's true start, whatever it is doing when the close-up next opens.
    if (m_BusImage && !std::exchange(m_HasBusStart, true)) m_BusInitPoint = m_BusImage->GetNode()->AnchoredPosition();
    LockBase::Init(itemName);
}

// The solved state has the bar at full width. StopAll ends the bar's tween but leaves its width
// alone, so the width is set afterwards.
void C8BBusLock::OpenInit() {
    LockBase::OpenInit();
    StopAll();
    m_ScheduleImage->GetNode()->SetSize({static_cast<float>(m_ScheduleLenght), m_ScheduleImage->GetNode()->Size().y});
}

// The order counts: the stage index fixes how many passengers RandomPlayer draws, InitPlayer turns
// them into views, and StopAll then sets those new views at their waiting places.
void C8BBusLock::CloseInit() {
    LockBase::CloseInit();
    m_CurrIndex = 0;
    m_PlayerIndex = 0;
    RandomPlayer();
    InitPlayer();
    StopAll();
    m_ScheduleImage->GetNode()->SetSize({0, m_ScheduleImage->GetNode()->Size().y});
}

void C8BBusLock::ShowBagUI() const {
    Screen().ShowUI(true);
}

void C8BBusLock::Open() {
    LockBase::Open();
    if (!IsShown() || HasBadData() || !IsPlayable()) return;
    if (m_IsGameOver) {
        // A run that ended stays over behind its panel until one of its buttons is used.
        Screen().ShowUI(true);
        Screen().ShowBag(false);
        return;
    }
    // The sequence belongs to the lock, so a close within the delay kills it through StopAll and
    // the UI cannot vanish after the close has brought it back.
    Sequence::Create(this).AppendInterval(kHideUiDelay).AppendCallback([] { Screen().ShowUI(false); });
    BeginGame();
}

void C8BBusLock::Close() {
    // Read before the base call, which may change it; the UI is given back only when the close-up
    // was really open.
    const bool wasOpen = IsShown();
    LockBase::Close();
    if (HasBadData()) return;
    if (IsPlayable()) {
        StopAll();
        // The panel that was on its way waits for the next opening.
        if (m_IsGameOver) m_GameOver->SetActive(true);
    }
    if (wasOpen) ShowBagUI();
}

void C8BBusLock::StopAll() {
    // The lock's own sequences: the bus's arrival and departure, the queue's steps, the ambulance and the traffic.
    Tweens::Kill(this);
    m_CarLoop.Kill();
    StopTime();
    m_IsTiming = false;
    for (RotateAuto* wheel : m_WheelAuto) {
        if (wheel) wheel->Stop();
    }
    Node* bus = m_BusImage->GetNode();
    Tweens::Kill(bus);
    bus->SetAnchoredPosition(m_BusInitPoint);
    SetAlpha(m_BusDoorImage, 0);
    SetAlpha(m_MirrorImage, 0);
    // Zero seconds sets the alpha at once instead of starting a new fade that would outlast the
    // stop.
    ShowAnswers(false, 0);
    Tweens::Kill(m_ScheduleImage->GetNode());
    Node* ambulance = m_AmbulanceImage->GetNode();
    Tweens::Kill(ambulance);
    ambulance->SetAnchoredPosition(m_AmbulancePoint[0]);
    for (const Image* wheel : m_AmbulanceWheel) {
        if (wheel) Tweens::Kill(wheel->GetNode());
    }
    for (int lane = 0; lane < Count(m_CarTans); ++lane) {
        if (!m_CarTans[lane]) continue;
        Tweens::Kill(m_CarTans[lane]);
        m_CarTans[lane]->SetAnchoredPosition(m_CarPoint[lane]);
    }
    // The queue waits with the passenger in turn at its head, the mirror empty.
    Tweens::Kill(m_Parent[0]);
    // Raising the parent by the index times the interval cancels the passenger's own offset. With
    // index 2 and an interval of 200 the parent goes up 400, and the back view at -400 stands on
    // the waiting point.
    m_Parent[0]->SetAnchoredPosition(m_GetOnPoint[1] + Vec2(0, static_cast<float>(m_PlayerIndex * m_PlayerInterval)));
    for (int i = 0; i < Count(m_FrontList); ++i) {
        Tweens::Kill(m_FrontList[i]->GetNode());
        if (i >= m_PlayerIndex) m_FrontList[i]->GetNode()->SetAnchoredPosition(m_MirrorGetOnPoint[1]);
    }
    ShowCurrentPassenger();
    // A tap and a game over both block touches, and the sequence that would have lifted the block
    // may just have been killed, so it is lifted here.
    SetCanTouch(true);
}

// Undoes the fade of an answer that was cut short or judged wrong, so the passenger can be asked
// about again. Does nothing while the lists hold no such index.
void C8BBusLock::ShowCurrentPassenger() const {
    if (m_PlayerIndex >= Count(m_FrontList) || m_PlayerIndex >= Count(m_BackList)) return;
    SetAlpha(GroupOf(m_FrontList[m_PlayerIndex]), 1);
    SetAlpha(GroupOf(m_BackList[m_PlayerIndex]), 1);
}

Vec2 C8BBusLock::QueueAtDoor() const {
    return m_GetOnPoint[0] + Vec2(0, static_cast<float>(m_PlayerIndex * m_PlayerInterval));
}

// Needs m_CurrIndex from 0 to 2. The upper bound of Range is left out, so half the passengers wear
// the plain mask and the rest one of 2 to 4. Stage 0 has no dogs, stage 1 only pet dogs on a lead,
// stage 2 only guide dogs with the lead drawn apart. With even draws a half, a quarter and three
// eighths of them may board.
void C8BBusLock::RandomPlayer() {
    m_PlayerInfo.clear();
    for (int i = 0; i < StageSize(); ++i) {
        const int a = Random::Range(0, 2), b = Random::Range(0, 2), c = Random::Range(0, 2);
        C8BPassengerInfo info;
        info.m_MaskIndex = a == 1 ? C8BPassengerInfo::kPlainMask : Random::Range(2, 5);
        if (m_CurrIndex == 1) {
            info.m_DogIndex = b;
            info.m_IsGuyRope = true;
        } else if (m_CurrIndex == 2) {
            info.m_DogIndex = b == 1 ? C8BPassengerInfo::kGuideDog : 0;
            info.m_IsGuyRope = c == 1;
        }
        info.m_Id = Random::Range(0, C8BPassengerInfo::kLooks);
        m_PlayerInfo.push_back(info);
    }
}

// Old views are destroyed and both lists emptied before new ones are cloned, so no pointer to a
// dead view stays behind. Both lists follow the order of m_PlayerInfo, and one index serves all
// three. The parent goes to the waiting point with no offset, which fits only a queue whose
// m_PlayerIndex is 0; the callers here reset it first.
void C8BBusLock::InitPlayer() {
    for (const C8BPassengerBack* view : m_BackList) Destroy(view->GetNode());
    for (const C8BPassengerFront* view : m_FrontList) Destroy(view->GetNode());
    m_BackList.clear();
    m_FrontList.clear();
    m_Parent[0]->SetAnchoredPosition(m_GetOnPoint[1]);
    for (int i = 0; i < Count(m_PlayerInfo); ++i) {
        const C8BPassengerInfo& info = m_PlayerInfo[i];
        Node* copy = Clone(m_PlayerBack[info.m_Id], m_Parent[0]);
        copy->SetActive(true);
        // With the default interval, passenger 0 stands at 0, passenger 1 at -200 and passenger 2
        // at -400; moving the parent up by one interval brings the next one forward.
        copy->SetAnchoredPosition({0, -static_cast<float>(i * m_PlayerInterval)});
        copy->SetScale(1);
        copy->MoveToFront();
        auto* view = copy->Get<C8BPassengerBack>();
        view->Init(info);
        m_BackList.push_back(view);
    }
    for (const C8BPassengerInfo& info : m_PlayerInfo) {
        Node* copy = Clone(m_PlayerFront[info.m_Id], m_Parent[1]);
        copy->SetActive(true);
        // Front views share one waiting point below the mirror, since only the passenger in turn
        // is moved up into it.
        copy->SetAnchoredPosition(m_MirrorGetOnPoint[1]);
        copy->SetScale(1);
        copy->MoveToFront();
        auto* view = copy->Get<C8BPassengerFront>();
        view->Init(info);
        m_FrontList.push_back(view);
    }
}

void C8BBusLock::BeginGame() {
    if (!IsPlayable() || m_PlayerIndex >= Count(m_FrontList)) return;
    for (RotateAuto* wheel : m_WheelAuto) {
        if (wheel) wheel->Player();
    }
    PlayEffect(kBusStopSound);
    m_BusImage->GetNode()->SetAnchoredPosition(m_BusInitPoint);
    Node* front = m_FrontList[m_PlayerIndex]->GetNode();
    // The clock starts 6 seconds in: 2 for the drive, 1 for the door, 1 of waiting while the
    // mirror fades in, 1 for the step up and 1 more of waiting. The mirror's fade is started from
    // a callback and is not part of this sequence, so StopAll has to end it by itself.
    Sequence::Create(this)
        .Append(Tweens::MoveX(m_BusImage, 0, kDriveSeconds).SetEase(Ease::Linear))
        .AppendCallback([this] {
            for (RotateAuto* wheel : m_WheelAuto) {
                if (wheel) wheel->Stop();
            }
            PlayEffect(kBusOpenSound);
        })
        .Append(Tweens::Fade(m_BusDoorImage, 1, kFadeSeconds))
        .AppendCallback([this] { Tweens::Fade(m_MirrorImage, 1, kFadeSeconds); })
        .AppendInterval(kStepSeconds)
        .Append(Tweens::Move(m_Parent[0], QueueAtDoor(), kStepSeconds))
        .Join(Tweens::Move(front, m_MirrorGetOnPoint[0], kStepSeconds))
        .AppendInterval(kStepSeconds)
        .AppendCallback([this] {
            BeginTime();
            ShowAnswers(true, kFadeSeconds);
            // One stream of traffic, however often the bus comes in.
            if (!m_CarLoop.IsAlive()) CarMove();
        });
}

// Any earlier countdown is killed before the rings are refilled, so each passenger gets the
// stage's full time. Only the first ring carries the completion, so a time-out is reported once;
// the second is just for show and may be null.
void C8BBusLock::BeginTime() {
    StopTime();
    for (Image* ring : m_TimesImage) {
        if (ring) ring->SetFillAmount(1);
    }
    m_IsTiming = true;
    const float seconds = StageSeconds();
    if (m_TimesImage[1]) Tweens::FillAmount(m_TimesImage[1], 0, seconds).SetEase(Ease::Linear);
    Tweens::FillAmount(m_TimesImage[0], 0, seconds).SetEase(Ease::Linear).OnComplete([this] {
        if (!m_IsTiming || !IsPlayable()) return;
        // Cleared before the game over starts, so a tap arriving after the time-out is refused.
        m_IsTiming = false;
        SetFailText(kTooSlowText);
        ShowGameOver();
    });
}

// The rings keep the fill they had reached. m_IsTiming is not touched, so whoever ends a turn has
// to clear it too.
void C8BBusLock::StopTime() const {
    for (const Image* ring : m_TimesImage) {
        if (ring) Tweens::Kill(ring);
    }
}

// Touches switch at once whatever the fade: buttons on their way out take no more taps, and
// buttons coming in take them from the first moment.
void C8BBusLock::ShowAnswers(bool shown, float seconds) {
    Tweens::Kill(m_DirectionImage);
    m_DirectionImage->SetTakesTouches(shown);
    if (seconds <= 0) {
        m_DirectionImage->SetAlpha(shown ? 1.f : 0.f);
    } else {
        Tweens::Fade(m_DirectionImage, shown ? 1.f : 0.f, seconds);
    }
}

void C8BBusLock::Btn_TriggerClick(int index) {
    // An answer counts only while the ring runs for a passenger on show.
    if (!IsPlayable() || !m_IsTiming || m_PlayerIndex >= Count(m_PlayerInfo)) return;
    LockBase::Btn_TriggerClick(index);
    StopTime();
    m_IsTiming = false;
    // Stays blocked through the fade and the step after it; NextAnim, the end of BugMove,
    // ContinueGame or StopAll lifts it.
    SetCanTouch(false);
    ShowAnswers(false, kFadeSeconds);
    Tweens::Fade(GroupOf(m_FrontList[m_PlayerIndex]), 0, kFadeSeconds);
    // Both views fade for the same time, but only the back view's fade is in the sequence, and
    // Judge runs when it ends. Until then m_PlayerIndex still names the passenger answered for.
    Sequence::Create(this)
        .Append(Tweens::Fade(GroupOf(m_BackList[m_PlayerIndex]), 0, kFadeSeconds))
        .AppendCallback([this, index] { Judge(index); });
}

// Refusing rightly and boarding rightly count the same. A wrong answer leaves m_PlayerIndex as it
// is, which is how ContinueGame comes back to the same passenger. In the first stage of 5, a right
// answer at index 3 moves on to 4, and one at index 4 makes 5 and sends the bus off.
void C8BBusLock::Judge(int answer) {
    if (m_PlayerIndex >= StageSize()) return;
    const C8BPassengerInfo& info = m_PlayerInfo[m_PlayerIndex];
    if (answer != info.GetUpDown()) {
        SetFailText(FailTextFor(answer, info));
        return ShowGameOver();
    }
    if (++m_PlayerIndex < StageSize()) return NextAnim();
    m_PlayerIndex = 0;
    BugMove();
}

// Expects a wrong answer. For a wrong 0 a missing lead is named before the pet dog, and the mask
// comes last: mask 2 with a loose pet dog gives 8_514, the same dog on its lead 8_513, and mask 4
// with a guide dog on its lead 8_512.
const char* C8BBusLock::FailTextFor(int answer, const C8BPassengerInfo& info) {
    if (answer == 1) {
        return info.m_DogIndex == C8BPassengerInfo::kGuideDog && info.m_IsGuyRope ? "8_516" : "8_515";
    }
    const char* text = info.m_MaskIndex == C8BPassengerInfo::kGasMask ? "8_512" : "8_511";
    if (info.m_DogIndex == 0) return text;
    if (!info.m_IsGuyRope) return "8_514";
    return info.m_DogIndex == C8BPassengerInfo::kPetDog ? "8_513" : text;
}

void C8BBusLock::SetFailText(const char* textId) const {
    m_FailText->textId = textId;
    m_FailText->RestText();
}

// Judge has already advanced the index, so QueueAtDoor lies one interval higher and the whole
// queue moves up by one place. The clock starts only after the step, so walking costs the player
// no time.
void C8BBusLock::NextAnim() {
    Sequence::Create(this)
        .Append(Tweens::Move(m_Parent[0], QueueAtDoor(), kStepSeconds))
        .Join(Tweens::Move(m_FrontList[m_PlayerIndex], m_MirrorGetOnPoint[0], kStepSeconds))
        .AppendCallback([this] {
            ShowAnswers(true, kFadeSeconds);
            SetCanTouch(true);
            BeginTime();
        });
}

void C8BBusLock::BugMove() {
    Tweens::Fade(m_MirrorImage, 0, kFadeSeconds);
    // The first stage fills half the bar, 345 of the default 690, and the second all of it. The
    // third keeps the width it finds, so that its departure changes nothing.
    const float bar = m_CurrIndex == 0   ? static_cast<float>(m_ScheduleLenght / 2)
                      : m_CurrIndex == 1 ? static_cast<float>(m_ScheduleLenght)
                                         : m_ScheduleImage->GetNode()->Size().x;
    Sequence::Create(this)
        .AppendCallback([this] { PlayEffect(kBusOpenSound); })
        .Append(Tweens::Fade(m_BusDoorImage, 0, kFadeSeconds))
        .AppendCallback([this, bar] {
            for (RotateAuto* wheel : m_WheelAuto) {
                if (wheel) wheel->Player();
            }
            Node* schedule = m_ScheduleImage->GetNode();
            Tweens::Size(schedule, {bar, schedule->Size().y}, kBarSeconds);
            PlayEffect(kBusStopSound);
        })
        .Append(Tweens::MoveX(m_BusImage, kDepartX, kDriveSeconds).SetEase(Ease::Linear))
        .AppendInterval(kDepartWait)
        .AppendCallback([this] {
            m_BusImage->GetNode()->SetAnchoredPosition(m_BusInitPoint);
            ++m_CurrIndex;
            SetCanTouch(true);
            // Tested before anything reads the stage's size or seconds, because an index of 3 lies
            // past the end of both arrays.
            if (m_CurrIndex >= kStages) {
                m_IsSkip = false;
                return LockOpen();
            }
            RandomPlayer();
            InitPlayer();
            BeginGame();
        });
}

void C8BBusLock::ShowGameOver() {
    // Set before the ambulance moves, so a close during its drive already knows that the run is
    // over and puts the panel up itself.
    m_IsGameOver = true;
    StopTime();
    SetCanTouch(false);
    ShowAnswers(false, kFadeSeconds);
    Sequence run = Sequence::Create(this).Append(
        Tweens::Move(m_AmbulanceImage, m_AmbulancePoint[1], kAmbulanceSeconds).SetEase(Ease::Linear));
    for (const Image* wheel : m_AmbulanceWheel) {
        run.Join(Tweens::RotateBy(wheel, kAmbulanceWheelTurn, kAmbulanceSeconds).SetEase(Ease::Linear));
    }
    // Timed from the start of the sequence, not from its end: the ambulance arrives at 3 seconds
    // and the panel follows at 4.
    run.InsertCallback(kPanelAfter, [this] {
        m_Over.Show([] {
            Screen().ShowUI(true);
            Screen().ShowBag(false);
        });
    });
}

// Car and lane are drawn apart, so either car may use either lane, while the lane fixes both ends
// of the trip. The next car is sent from this one's callback, 5 to 11 seconds after it set off, so
// one at most is on the road.
void C8BBusLock::CarMove() {
    const int car = Random::Range(0, 2), lane = Random::Range(0, 2);
    const float seconds = Random::Range(4.f, 8.f);
    Node* node = m_CarTans[car];
    if (!node) return;
    const Vec2 from = m_CarPoint[lane], to = m_CarMovePoint[lane];
    node->SetAnchoredPosition(from);
    // The cars are drawn heading right.
    node->SetScale({to.x < from.x ? -1.f : 1.f, 1.f});
    PlayEffect(kBusPassSound);
    // Each trip stores its own sequence here, so BeginGame can tell whether traffic is still
    // running.
    m_CarLoop = Sequence::Create(this);
    m_CarLoop.Append(Tweens::Move(node, to, seconds).SetEase(Ease::Linear).SetDrawRate(kTrafficDrawRate))
        .AppendInterval(Random::Range(1.f, 3.f))
        .AppendCallback([this] { CarMove(); });
}

void C8BBusLock::ReseatGame() {
    m_Over.Restart([this] {
        m_IsGameOver = false;
        m_CurrIndex = 0;
        m_PlayerIndex = 0;
        RandomPlayer();
        InitPlayer();
        // Comes after InitPlayer so that the new views are set in place too; it also sends the
        // ambulance and the bus back. The bar is emptied after it, once its tween is dead.
        StopAll();
        Node* schedule = m_ScheduleImage->GetNode();
        schedule->SetSize({0, schedule->Size().y});
        // While closed nothing is started; with m_IsGameOver down, the next Open begins the game.
        if (!IsShown()) return;
        Screen().ShowUI(false);
        BeginGame();
    });
}

// Unlike a restart, this keeps the stage, the queue and the bar. Only the ambulance is sent back
// and the passenger shown again, and BeginTime gives the full time once more.
void C8BBusLock::ContinueGame() {
    m_Over.Continue([this] {
        m_IsGameOver = false;
        Node* ambulance = m_AmbulanceImage->GetNode();
        Tweens::Kill(ambulance);
        ambulance->SetAnchoredPosition(m_AmbulancePoint[0]);
        ShowCurrentPassenger();
        SetCanTouch(true);
        // Closed meanwhile, the bus comes in again for the same passenger at the next opening.
        if (!IsShown()) return;
        Screen().ShowUI(false);
        ShowAnswers(true, 0);
        BeginTime();
    });
}

void C8BBusLock::SkipGame() {
    m_Over.Skip([this] {
        // Raised before the call, because LockOpen reads it to decide whether the panel has to be
        // hidden.
        m_IsSkip = true;
        LockOpen();
    });
}

// Returns early when the lock cannot open, before anything is stopped. Otherwise all motion ends
// and the run's state is cleared before the base class opens the lock. The UI is brought back only
// if the close-up is open, since Close has already done so otherwise.
void C8BBusLock::LockOpen() {
    if (!CanOpen()) return;
    StopAll();
    m_IsGameOver = false;
    // Skipped from the HUD with the panel up, the panel goes too.
    if (m_IsSkip) m_Over.Hide();
    if (IsShown()) ShowBagUI();
    LockBase::LockOpen();
}

}  // namespace Hollowmere
