/*
 * Runs a spot-the-difference lock in stages. RandomKey draws the spots of every stage and InitKey
 * shows the current stage's, each on one of the two prints. A press and release on the map draws a
 * pair of circles, one on each print, and after a short wait IsComplete judges them. A finished
 * stage goes through CloseDoor, which changes the spots behind closed doors or opens the lock.
 * m_IsBusy holds off new circles during the wait and the door moves, and m_IsSkipping does so
 * during a skip.
 */
#include "game/chapters/ch7/prints.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kStoneKey[] = "UseQNW_7ZT_StonePiece";
constexpr char kNoMoreText[] = "7_107";
constexpr char kDrawSound[] = "DrewCircle";
constexpr char kDoorSound[] = "Move";
constexpr char kUnlockSound[] = "Unlocking";
constexpr char kCheckCall[] = "check";
constexpr char kDoorCall[] = "door";
constexpr int kClosed = 0;
constexpr int kOpen = 1;

std::vector<int> Shuffled(std::vector<int> values) {
    Random::Shuffle(values);
    return values;
}

// Copies the entries from first up to but not including end; both must lie within the list.
std::vector<int> Take(const std::vector<int>& values, int first, int end) {
    return {values.begin() + first, values.begin() + end};
}

}  // namespace

REGISTER_COMPONENT(M7DifferencesInfo);
REGISTER_COMPONENT(M7DifferencesLock);

void M7DifferencesInfo::Describe(Type<M7DifferencesInfo>& type) {
    type.Field<&M7DifferencesInfo::m_Image>().Field<&M7DifferencesInfo::m_ImageTag>();
}

void M7DifferencesInfo::Check(DataCheck& check) const {
    FieldCheck(check, *this).Set(m_Image);
}

void M7DifferencesLock::Describe(Type<M7DifferencesLock>& type) {
    using Lock = M7DifferencesLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MapObject>()
        .Field<&Lock::m_LeftTrans>()
        .Field<&Lock::m_RightTrans>()
        .Field<&Lock::m_DrawInfo>()
        .Field<&Lock::m_LeftDImage>()
        .Field<&Lock::m_RightDImage>()
        .Field<&Lock::m_DoorTrans>()
        .Field<&Lock::m_MovePoint>()
        .Field<&Lock::m_HideTips>()
        .Field<&Lock::m_Interval>()
        .Operation("OnClickUI", &Lock::OnClickUI);
}

void M7DifferencesLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_MapObject)
        .Set(m_LeftTrans)
        .Set(m_RightTrans)
        .Set(m_DrawInfo)
        .Set(m_HideTips)
        .AtLeast(m_LeftDImage, Ch7Layouts::kPrintSpots)
        .AtLeast(m_RightDImage, Ch7Layouts::kPrintSpots)
        .Length(m_DoorTrans, 2)
        .Length(m_MovePoint, 2)
        .Positive(m_Interval);
    // The tests below dereference the circle template and index the spot images, so they run only
    // once those are known to be there.
    if (!data) return;
    data.That(m_DrawInfo, m_DrawInfo->Get<Button>() != nullptr, "needs a button, to be tapped away");
    // A circle is judged by the left spot whichever print shows it, so the pairs must lie at the same place.
    for (int spot = 0; spot < Ch7Layouts::kPrintSpots; ++spot) {
        data.That(
            m_RightDImage,
            m_LeftDImage[spot]->GetNode()->AnchoredPosition() == m_RightDImage[spot]->GetNode()->AnchoredPosition(),
            "must lie where the left print's difference images do");
    }
}

void M7DifferencesLock::CloseInit() {
    LockBase::CloseInit();
    RandomKey();
}

// Draws the spots for all stages at once, passing unused ones on. If the first pool had 5 spots
// and its stage took 3, the other 2 would be shuffled in with the second pool.
void M7DifferencesLock::RandomKey() {
    const auto& pools = Ch7Layouts::kPrintPools;
    const auto& counts = Ch7Layouts::kPrintStageSpots;
    m_Keys.assign(kStages, {});
    const std::vector<int> first = Shuffled(pools[0]);
    m_Keys[0] = Take(first, 0, counts[0]);
    std::vector<int> second = pools[1];
    second.insert(second.end(), first.begin() + counts[0], first.end());
    second = Shuffled(second);
    m_Keys[1] = Take(second, 0, counts[1]);
    // Two of the second stage's leftovers join the third pool; the last is dropped.
    std::vector<int> third = pools[2];
    // Needs at least two entries left in the second list after its stage has taken its share.
    third.insert(third.end(), second.begin() + counts[1], second.begin() + counts[1] + 2);
    m_Keys[2] = Take(Shuffled(third), 0, counts[2]);
    InitKey();
}

void M7DifferencesLock::InitKey() {
    // After the last stage m_CurrIndex equals kStages, one past the end, so the index is held to
    // the last stage.
    m_Key = m_Keys[std::min(m_CurrIndex, kStages - 1)];
    // Everything is hidden first, so no difference of the previous stage stays on show.
    for (const std::vector<Image*>* print : {&m_LeftDImage, &m_RightDImage}) {
        for (Image* image : *print) image->GetNode()->SetActive(false);
    }
    // Each spot shows its image on one print only, picked at random, and that is what makes the
    // prints differ there.
    for (const int spot : m_Key)
        (Random::Range(0, 2) == 0 ? m_LeftDImage : m_RightDImage)[spot]->GetNode()->SetActive(true);
}

void M7DifferencesLock::Open() {
    PopBase::Open();
    isShow = true;
    // A fade still running from an earlier tap would go on changing the alpha set below.
    Tweens::Kill(m_HideTips);
    m_HideTips->GetNode()->SetActive(true);
    m_HideTips->SetAlpha(1);
}

void M7DifferencesLock::Close() {
    BagPopBase::Close();
    // The HUD may have been put away by OnClickUI, so leaving the prints brings it back.
    Screen().ShowUI(true);
}

void M7DifferencesLock::OnClickUI() {
    // Solved, the prints are only looked at: the button still brings back a HUD that it put away, and does no more.
    if (!IsPlayable() && isShow) return;
    Screen().PlayButtonEffect();
    Tweens::Kill(m_HideTips);
    Screen().ShowUI(!isShow);
    Tweens::Fade(m_HideTips, isShow ? 0.f : 1.f, kTipsSeconds);
    isShow = !isShow;
}

// Climbs from the node through its parents, so a hit on any descendant of the map counts; a null
// node gives false.
bool M7DifferencesLock::HasOnMap(const Node* node) const {
    for (; node; node = node->Parent()) {
        if (node == m_MapObject) return true;
    }
    return false;
}

void M7DifferencesLock::OnPointerDown(const PointerEvent& event) {
    if (!IsDo(kStoneKey) || !IsPlayable() || m_IsBusy || m_IsSkipping || Input::TouchCount() > 1) return;
    if (!HasOnMap(event.hit)) return;
    isPointerDown = true;
}

// Leaving drops the press, so a release after that draws no circle.
void M7DifferencesLock::OnPointerExit(const PointerEvent&) {
    isPointerDown = false;
}

void M7DifferencesLock::OnPointerUp(const PointerEvent& event) {
    // The exchange stands first so that the press is used up even when one of the other tests
    // refuses the release.
    if (!std::exchange(isPointerDown, false) || !IsPlayable() || m_IsBusy || m_IsSkipping) return;
    // Circles come in pairs, so the left list alone gives the number drawn. A stage with 3 spots
    // takes 3 circles, and a fourth release only shows the text.
    if (Count(m_LeftList) >= Count(m_Key)) {
        Screen().PlayButtonEffect();
        ShowTop(kNoMoreText);
        return;
    }
    PlayEffect(kDrawSound);
    m_IsBusy = true;
    SetCanTouch(false);
    // The number goes up before use, so each pair gets a tag of its own, shared by its two
    // circles.
    const std::string tag = std::to_string(++m_DrawTag);
    const Vec2 world = event.WorldPosition();
    const Side side = world.x < 0 ? Side::Left : Side::Right;
    const M7DifferencesInfo* first = CraeteDraw(side, world, tag);
    M7DifferencesInfo* twin = CraeteDraw(side == Side::Left ? Side::Right : Side::Left, world, tag);
    // Both circles were placed at the same world point, which is a different place within each
    // print. Copying the anchored position puts the twin at the matching place on the other print.
    twin->GetNode()->SetAnchoredPosition(first->GetNode()->AnchoredPosition());
    CallLater(this, kCheckCall, kCheckSeconds, [this] {
        // When the stage is complete, m_IsBusy stays set and touch stays off; CloseDoor gives both
        // back after its last move.
        if (IsComplete()) return CloseDoor();
        m_IsBusy = false;
        SetCanTouch(true);
    });
}

M7DifferencesInfo* M7DifferencesLock::CraeteDraw(Side side, Vec2 world, const std::string& tag) {
    Node* print = side == Side::Left ? m_LeftTrans : m_RightTrans;
    M7DifferencesInfo* circle = Clone(m_DrawInfo, print);
    Node* node = circle->GetNode();
    node->SetScale(1);
    node->SetWorldPosition(world);
    node->SetActive(true);
    circle->m_ImageTag = tag;
    // The tag is captured by value, and a tap on either circle removes the pair through it.
    if (Button* button = circle->Get<Button>()) button->onClick.Add([this, tag] { RemoveTag(tag); });
    Tweens::FillAmount(circle->m_Image, 1, kDrawSeconds);
    (side == Side::Left ? m_LeftList : m_RightList).push_back(circle);
    return circle;
}

// Erases from both lists as it destroys, so neither keeps a pointer to a removed circle and the
// pair frees one place under the limit.
void M7DifferencesLock::RemoveTag(const std::string& tag) {
    if (!IsPlayable() || m_IsSkipping) return;
    for (std::vector<M7DifferencesInfo*>* list : {&m_LeftList, &m_RightList}) {
        std::erase_if(*list, [&tag](M7DifferencesInfo* circle) {
            if (circle->m_ImageTag != tag) return false;
            Destroy(circle->GetNode());
            return true;
        });
    }
}

void M7DifferencesLock::RemoveList() {
    for (std::vector<M7DifferencesInfo*>* list : {&m_LeftList, &m_RightList}) {
        for (M7DifferencesInfo* circle : *list) Destroy(circle->GetNode());
        list->clear();
    }
}

// Judges the left circles alone, since each twin lies at the same anchored position and Check
// holds the image pairs to equal places.
bool M7DifferencesLock::IsComplete() const {
    int count = 0;
    for (const M7DifferencesInfo* circle : m_LeftList) {
        const Vec2 at = circle->GetNode()->AnchoredPosition();
        const bool onSpot = std::ranges::any_of(m_Key, [&](int spot) {
            const Vec2 place = m_LeftDImage[spot]->GetNode()->AnchoredPosition();
            // A square around the spot with its edge left out: with an interval of 30 and a spot
            // at x 100, a circle at 129 is on it and one at 130 is not.
            return std::abs(at.x - place.x) < m_Interval && std::abs(at.y - place.y) < m_Interval;
        });
        if (onSpot) ++count;
    }
    LogInfo("chooseCount {}", count);
    return count >= Count(m_Key);
}

// A move point holds one x for each door: its x is for the first door and its y for the second.
void M7DifferencesLock::MoveDoors(int point) const {
    Tweens::MoveLocalX(m_DoorTrans[0], m_MovePoint[point].x, kDoorSeconds);
    Tweens::MoveLocalX(m_DoorTrans[1], m_MovePoint[point].y, kDoorSeconds);
}

// Closes the doors, makes the change once they have met, then opens them; the prints are released
// only after the second move.
void M7DifferencesLock::CloseDoor() {
    MoveDoors(kClosed);
    CallLater(this, kDoorCall, kDoorSeconds, [this] {
        // The index moves on before the test, so InitKey already reads the new stage. The old
        // circles go while the doors are shut.
        if (++m_CurrIndex < kStages) {
            InitKey();
            RemoveList();
        } else {
            LockOpen();
            // Refused by the key it waits for, the last stage stays to be judged again.
            if (!m_LockOpend) --m_CurrIndex;
        }
        MoveDoors(kOpen);
        CallLater(this, kDoorCall, kDoorSeconds, [this] {
            m_IsBusy = false;
            SetCanTouch(true);
        });
    });
}

// Breaks off a judging or door move under way. The pending calls that would have cleared m_IsBusy
// are cancelled, so it is cleared here and touch is given back.
void M7DifferencesLock::EndChange() {
    CancelCalls(this, kCheckCall);
    CancelCalls(this, kDoorCall);
    StopPieces(m_DoorTrans);
    if (std::exchange(m_IsBusy, false)) SetCanTouch(true);
}

void M7DifferencesLock::CloseDoorSkip() {
    // Set before EndChange gives touch back, so the pointer handlers keep refusing circles while
    // the doors move for the skip.
    m_IsSkipping = true;
    isPointerDown = false;
    EndChange();
    PlayEffect(kDoorSound);
    MoveDoors(kClosed);
    CallLater(this, kDoorCall, kDoorSeconds, [this] {
        PlayEffect(kDoorSound);
        m_MapObject->SetActive(false);
        MoveDoors(kOpen);
        CallLater(this, kDoorCall, kDoorSeconds, [this] {
            m_IsSkipping = false;
            // Calls the base directly: with m_IsSkip still set, this class's own LockOpen would
            // start the door sequence again.
            LockBase::LockOpen();
        });
    });
}

void M7DifferencesLock::LockOpen() {
    // The skip opens the lock only at its end, so further calls are turned away until then.
    if (!CanOpen() || m_IsSkipping) return;
    PlayEffect(kUnlockSound);
    if (m_IsSkip) return CloseDoorSkip();
    LockBase::LockOpen();
}

void M7DifferencesLock::LockReset() {
    if (!IsPlayable() || m_IsSkipping) return;
    LockBase::LockReset();
    // Only the circles go; the stage reached and its spots are not changed here.
    RemoveList();
}

}  // namespace Hollowmere
