/*
 * Runs locks made of wheels, each standing at one of a fixed number of positions, that open when
 * the row `m_MyKey` equals `m_Key`. The base class keeps the row, steps a tapped wheel and
 * compares; each family supplies the number of positions and draws them as numbers, pictures,
 * letters, angles or offsets. `ShowWheel` sets a wheel at a position at once, while `ShowStep`
 * shows the step just taken and so runs after `m_MyKey` has changed. Sliders can also be dragged:
 * a grip passes the pull to its lock, which turns it into single steps.
 */
#include "game/framework/locks/wheel_locks.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/mirror.h"
#include "game/framework/locks/puzzle_rules.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kScrollSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(LockTextBase);
REGISTER_COMPONENT(LockSpriteBase);
REGISTER_COMPONENT(LockEnglishDifferentBase);
REGISTER_COMPONENT(LockRotateBase);
REGISTER_COMPONENT(LockSliderText);
REGISTER_COMPONENT(LockMoveBase);
REGISTER_COMPONENT(LockMoveBackBase);
REGISTER_COMPONENT(LockMoveGrip);
REGISTER_BOARD(LockTextBase);
REGISTER_BOARD(LockSpriteBase);
REGISTER_BOARD(LockEnglishDifferentBase);
REGISTER_BOARD(LockRotateBase);
REGISTER_BOARD(LockSliderText);
REGISTER_BOARD(LockMoveBase);
REGISTER_BOARD(LockMoveBackBase);

void WheelLock::Describe(Type<WheelLock>& type) {
    type.Extends<LockBase>().Field<&WheelLock::m_Key>();
}

// A family checks its own lists first, since `Positions` and `Start` rely on them.
void WheelLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const std::vector<int> start = Start();
    data.AtLeast(m_Key, 1).Length(m_Triggers, Count(m_Key));
    // Positions count from 0, so a wheel of 10 may start at 0 to 9.
    for (int i = 0; data && i < Count(m_Key); ++i)
        data.Below(m_Key, m_Key[i], Positions(i))
            .That(start[i] >= 0 && start[i] < Positions(i),
                  fmt::format("the start must stay within 0 to {}", Positions(i) - 1));
    if (data) data.Unsolved(m_Key, start);
}

// Draws the solved row without touching `m_MyKey`.
void WheelLock::OpenInit() {
    ShowRow(m_Key);
    LockBase::OpenInit();
}

void WheelLock::CloseInit() {
    m_MyKey = Start();
    LockBase::CloseInit();
}

// Wheels may differ in size, as alphabets do, so the size is asked for each one.
Rules::Wheels WheelLock::Board() const {
    Rules::Wheels board{.positions = m_MyKey, .goal = m_Key};
    for (int wheel = 0; wheel < Count(m_MyKey); ++wheel) board.sizes.push_back(Positions(wheel));
    return board;
}

void WheelLock::ShowRow(const std::vector<int>& positions) {
    for (int i = 0; i < Count(positions); ++i) ShowWheel(i, positions[i]);
}

void WheelLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!InRange(m_MyKey, index)) return;
    // The new position is stored before it is drawn, since some families' `ShowStep` reads it from
    // `m_MyKey`.
    m_MyKey[index] = NextPosition(index);
    ShowStep(index);
    if (m_MyKey == m_Key) LockOpen();
}

void LockTextBase::Describe(Type<LockTextBase>& type) {
    type.Extends<WheelLock>()
        .Field<&LockTextBase::m_Texts>()
        .Field<&LockTextBase::m_MainTexts>()
        .Field<&LockTextBase::m_MaxKey>();
}

void LockTextBase::Check(DataCheck& check) const {
    FieldCheck(check, *this).Length(m_Texts, Count(m_Key)).Positive(m_MaxKey);
    WheelLock::Check(check);
}

void LockTextBase::ShowWheel(int wheel, int position) {
    WithMirror(m_Texts, m_MainTexts, wheel, [&](Text* text) { text->SetText(std::to_string(position)); });
}

void LockSpriteBase::Describe(Type<LockSpriteBase>& type) {
    type.Extends<WheelLock>()
        .Field<&LockSpriteBase::m_Sprites>()
        .Field<&LockSpriteBase::m_MyKey>()
        .Field<&LockSpriteBase::m_SpriteImage>()
        .Field<&LockSpriteBase::m_MainSpriteImage>();
}

void LockSpriteBase::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_Sprites, 2).Length(m_MyKey, Count(m_Key)).Length(m_SpriteImage, Count(m_Key));
    WheelLock::Check(check);
}

int LockSpriteBase::Positions(int) const {
    return Count(m_Sprites);
}

// `m_MyKey` comes from the scene as the start and changes in play, so a copy is kept first for
// `LockReset` to return to.
void LockSpriteBase::CloseInit() {
    m_InitKey = m_MyKey;
    InitSprite();
    WheelLock::CloseInit();
}

void LockSpriteBase::InitSprite() {
    m_MyKey = m_InitKey;
    ShowRow(m_MyKey);
}

void LockSpriteBase::LockReset() {
    if (!IsPlayable()) return;
    WheelLock::LockReset();
    InitSprite();
}

void LockSpriteBase::ShowWheel(int wheel, int position) {
    WithMirror(m_SpriteImage, m_MainSpriteImage, wheel, [&](Image* image) { image->SetSprite(m_Sprites[position]); });
}

void LockEnglishDifferentBase::Describe(Type<LockEnglishDifferentBase>& type) {
    using Lock = LockEnglishDifferentBase;
    type.Extends<WheelLock>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_contentStr>()
        .Field<&Lock::m_text>()
        .Field<&Lock::m_mainText>();
}

// The lengths come before the base's check, which calls `Positions` for each wheel and so reads
// `m_contentStr` at that index.
void LockEnglishDifferentBase::Check(DataCheck& check) const {
    const int wheels = Count(m_Key);
    FieldCheck(check, *this)
        .Length(m_MyKey, wheels)
        .Length(m_text, wheels)
        .Length(m_contentStr, wheels)
        .That(m_contentStr, !Has(m_contentStr, ""), "has an empty alphabet");
    WheelLock::Check(check);
}

// Each wheel has its own alphabet: with ABC it has three positions, and position 1 shows B.
int LockEnglishDifferentBase::Positions(int wheel) const {
    return CharCount(m_contentStr[wheel]);
}

void LockEnglishDifferentBase::CloseInit() {
    WheelLock::CloseInit();
    // Only after the base has filled `m_MyKey` is there a row to draw.
    ShowRow(m_MyKey);
}

void LockEnglishDifferentBase::ShowWheel(int wheel, int position) {
    WithMirror(m_text, m_mainText, wheel,
               [&](Text* text) { text->SetText(CharRange(m_contentStr[wheel], position, 1)); });
}

void LockRotateBase::Describe(Type<LockRotateBase>& type) {
    using Lock = LockRotateBase;
    type.Extends<WheelLock>()
        .Field<&Lock::m_moveTrans>()
        .Field<&Lock::m_MainMoveTrans>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_initKey>()
        .Field<&Lock::m_IsObey>();
}

void LockRotateBase::Check(DataCheck& check) const {
    FieldCheck(check, *this).Length(m_moveTrans, Count(m_Key)).Length(m_initKey, Count(m_Key)).Positive(m_MaxKey);
    WheelLock::Check(check);
}

void LockRotateBase::OnLoaded() {
    WheelLock::OnLoaded();
    // The turn for one position, negative when `m_IsObey` is set: 8 positions give 45 or -45
    // degrees. The test keeps a count of 0 from being divided by.
    if (m_MaxKey > 0) m_Power = (m_IsObey ? -360 : 360) / m_MaxKey;
}

// Unlike play, this adds to the angle that the scene gives a dial.
void LockRotateBase::OpenInit() {
    // A dial that the scene leaves at 10 degrees, with a step of 45 and a key of 2, ends at 100.
    for (int i = 0; i < Count(m_Key); ++i) {
        WithMirror(m_moveTrans, m_MainMoveTrans, i,
                   [&](Node* dial) { dial->SetRotation(dial->Rotation() + m_Power * m_Key[i]); });
    }
    // Skips `WheelLock::OpenInit`, whose `ShowRow` would replace these sums with plain angles.
    LockBase::OpenInit();
}

void LockRotateBase::CloseInit() {
    WheelLock::CloseInit();
    InitRotate();
}

void LockRotateBase::InitRotate() {
    m_MyKey = m_initKey;
    ShowRow(m_MyKey);
}

// Sets the dials on the answer for a solve as well as a skip. On a solve this cuts short the turn
// that the last tap has just begun.
void LockRotateBase::LockOpen() {
    if (!CanOpen()) return;
    ShowRow(m_Key);
    WheelLock::LockOpen();
}

void LockRotateBase::LockReset() {
    if (!IsPlayable()) return;
    WheelLock::LockReset();
    InitRotate();
}

void LockRotateBase::ShowWheel(int wheel, int position) {
    WithMirror(m_moveTrans, m_MainMoveTrans, wheel, [&](Node* dial) {
        Tweens::Complete(dial);
        dial->SetRotation(m_Power * position);
    });
}

// Completes the running turn first, because the next one adds to the angle the dial has: begun
// halfway, it would leave the dial short of its position. As the turn is relative, a step from
// position 7 of 8 to 0 goes on from 315 to 360 degrees instead of back.
void LockRotateBase::ShowStep(int wheel) {
    WithMirror(m_moveTrans, m_MainMoveTrans, wheel, [&](Node* dial) {
        Tweens::Complete(dial);
        Tweens::RotateBy(dial, m_Power, kStepSeconds);
    });
}

void LockSliderText::Describe(Type<LockSliderText>& type) {
    using Lock = LockSliderText;
    type.Extends<WheelLock>()
        .Field<&Lock::m_ContentTrans>()
        .Field<&Lock::m_MainContentTrans>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_ItemSpace>();
}

void LockSliderText::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_ContentTrans, Count(m_Key))
        .Positive(m_MaxKey)
        .That(m_ItemSpace, m_ItemSpace != 0, "is 0");
    WheelLock::Check(check);
}

void LockSliderText::ShowWheel(int wheel, int position) {
    WithMirror(m_ContentTrans, m_MainContentTrans, wheel,
               [&](Node* strip) { Extension::SetY(strip, m_ItemSpace * position); });
}

void LockSliderText::ShowStep(int wheel) {
    // On a step to 0 the strip is first put one item before its start, so that it slides in the
    // same direction as on other steps. With ten items spaced 50 apart it goes from -50 to 0, not
    // from 450 back to 0.
    if (m_MyKey[wheel] == 0) Extension::SetY(m_ContentTrans[wheel], -m_ItemSpace);
    WithMirror(m_ContentTrans, m_MainContentTrans, wheel, [&](Node* strip) {
        // The old slide can stop anywhere, since the new one aims at a fixed place and not at a
        // distance from here.
        Tweens::Kill(strip);
        Tweens::MoveY(strip, m_ItemSpace * m_MyKey[wheel], kScrollSeconds);
    });
}

void LockMoveBase::Describe(Type<LockMoveBase>& type) {
    type.Extends<WheelLock>()
        .Field<&LockMoveBase::m_MoveTrans>()
        .Field<&LockMoveBase::m_MainMoveTrans>()
        .Field<&LockMoveBase::m_MaxKey>()
        .Field<&LockMoveBase::m_Distance>()
        .Field<&LockMoveBase::m_MainDistance>();
}

// `Pull` divides by the squared length of `m_Distance`, so that must not be 0. `m_MainDistance`
// matters only when there are copies to move.
void LockMoveBase::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_MoveTrans, Count(m_Key))
        .Positive(m_MaxKey)
        .That(m_Distance, m_Distance != Vec2(0), "is 0")
        .That(m_MainDistance, m_MainMoveTrans.empty() || m_MainDistance != Vec2(0), "is 0, yet the room has copies");
    WheelLock::Check(check);
}

void LockMoveBase::Init(const Strings& itemName) {
    // Notes where the sliders stand at position 0, from which `PlaceOf` counts. This happens once:
    // on a later call they may have moved. An empty entry among the copies gets a place too, so
    // that the indexes still match the wheels.
    if (!HasBadData() && m_RegionPos.empty()) {
        for (const Node* slider : m_MoveTrans) m_RegionPos.push_back(slider->AnchoredPosition());
        for (const Node* copy : m_MainMoveTrans) m_MainRegionPos.push_back(copy ? copy->AnchoredPosition() : Vec2(0));
    }
    WheelLock::Init(itemName);
}

// Ignores a tap on the slider being held, which moves by `Pull` alone.
void LockMoveBase::Btn_TriggerClick(int index) {
    if (index != m_Held) WheelLock::Btn_TriggerClick(index);
}

bool LockMoveBase::Grab(int wheel) {
    if (!IsPlayable() || !InRange(m_MyKey, wheel) || !IsTouch()) return false;
    m_Held = wheel;
    // Pulls are measured from this position, not from the one reached so far.
    m_HeldFrom = m_MyKey[wheel];
    return true;
}

// Takes the whole way since the press and keeps only its part along `m_Distance`, rounded to the
// nearest notch. With a distance of 40, 0 a pull of 90, 15 gives 3600 / 1600 = 2.25, so 2 notches:
// from 1 the slider goes to 3. Past either end it stays at the last position.
void LockMoveBase::Pull(Vec2 way) {
    if (!InRange(m_MyKey, m_Held)) return;
    const int wheel = m_Held;
    const float notches = Dot(way, m_Distance) / Dot(m_Distance, m_Distance);
    const int notch = std::clamp(m_HeldFrom + static_cast<int>(std::lround(notches)), 0, m_MaxKey - 1);
    // Goes notch by notch, each one counted as a tap and compared with the key, so a fast pull
    // can't jump over the answer. Pulled from 0 to 3 with a key of 2, the slider opens the lock at
    // 2 if the others are right. The condition is asked again before each notch, as opening may
    // end play.
    while (m_MyKey[wheel] != notch && IsPlayable() && IsTouch()) {
        LockBase::Btn_TriggerClick(wheel);
        m_MyKey[wheel] += notch > m_MyKey[wheel] ? 1 : -1;
        // Ends the move of the notch before, so that two don't drive the slider at once.
        WithMirror(m_MoveTrans, m_MainMoveTrans, wheel, [&](const Node* slider) { StopPiece(slider); });
        ShowStep(wheel);
        if (m_MyKey == m_Key) LockOpen();
    }
}

// `WithMirror` hands sliders and copies to the same function, so the pointer tells which start and
// distance apply. From 10, 0 with a distance of 40, 0, position 3 lies at 130, 0.
Vec2 LockMoveBase::PlaceOf(const Node* slider, int wheel, int position) const {
    if (slider == m_MoveTrans[wheel]) return m_RegionPos[wheel] + m_Distance * static_cast<float>(position);
    return m_MainRegionPos[wheel] + m_MainDistance * static_cast<float>(position);
}

void LockMoveBase::ShowWheel(int wheel, int position) {
    WithMirror(m_MoveTrans, m_MainMoveTrans, wheel, [&](Node* slider) {
        Tweens::Kill(slider);
        slider->SetAnchoredPosition(PlaceOf(slider, wheel, position));
    });
}

void LockMoveBase::ShowStep(int wheel) {
    WithMirror(m_MoveTrans, m_MainMoveTrans, wheel,
               [&](Node* slider) { Tweens::Move(slider, PlaceOf(slider, wheel, m_MyKey[wheel]), kStepSeconds); });
}

// Serves taps only; `Pull` sets the position without asking for the next one.
int LockMoveBackBase::NextPosition(int wheel) {
    return Rules::Bounce(m_MyKey[wheel], m_MaxKey, UpOrDown);
}

void LockMoveGrip::Describe(Type<LockMoveGrip>& type) {
    type.Extends<Component>();
}

// Finds its wheel by the place of its own image among the lock's triggers. If there is no such
// wheel or the lock refuses, `m_Lock` isn't set and `OnDrag` has nothing to pull.
void LockMoveGrip::OnBeginDrag(const PointerEvent&) {
    LockMoveBase* lock = GetNode()->GetInParents<LockMoveBase>();
    const int wheel = lock ? IndexOf(lock->m_Triggers, GetNode()->Get<Image>()) : -1;
    if (wheel < 0 || wheel >= Count(lock->m_MoveTrans) || !lock->Grab(wheel)) return;
    m_Lock = lock;
    // The pull is measured in the space of the slider's parent, in which the slider itself is
    // moved.
    m_Line = lock->m_MoveTrans[wheel]->Parent();
}

void LockMoveGrip::OnDrag(const PointerEvent& event) {
    if (!m_Lock || !m_Line) return;
    // Both points are converted before they are subtracted, so the scale and turn of the parent
    // count. The result runs from the press, as `Pull` expects.
    m_Lock->Pull(m_Line->CanvasToLocal(event.CanvasPosition()) - m_Line->CanvasToLocal(event.CanvasPressPosition()));
}

void LockMoveGrip::OnEndDrag(const PointerEvent&) {
    // Clears `m_Lock` as it reads it, so a second end of the same drag does nothing.
    if (LockMoveBase* lock = std::exchange(m_Lock, nullptr)) lock->LetGo();
}

// A grip that is switched off during a drag lets the slider go, or the lock would still hold it
// and ignore its taps.
void LockMoveGrip::OnDisable() {
    OnEndDrag({});
}

}  // namespace Hollowmere
