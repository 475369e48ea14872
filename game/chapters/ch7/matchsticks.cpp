/*
 * Runs two linked puzzles: a strip code box that shuffles six figures into its key, and a bench
 * where loose sticks are dragged into gaps to reveal marks that give the shuffled order. RandomKey
 * draws that order into m_Byte; the bench's Init sets the box up first, then InitByte turns the
 * order into mark sprites. A stick passes its accepted pick-ups and drops to Unfit and Fit, which
 * keep m_Gaps. Once no entry there is -1, LockOpen shows the marks.
 */
#include "game/chapters/ch7/matchsticks.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using Ch7Layouts::kMatchBenchGroup;
using Ch7Layouts::kMatchLidGroup;
using Ch7Layouts::kMatchstickTolerance;

// GroupDigits takes this many figures from each of two tables. The 3 + 3 must stay equal to
// kDigits, since RandomKey fills the key from them.
constexpr int kGroupSize = 3;

// An empty list shows nothing, which is what lets Check accept empty m_MainNumberObject lists.
void ShowGroup(const std::vector<Node*>& objects, int shown) {
    for (int group = 0; group < Count(objects); ++group) objects[group]->SetActive(group == shown);
}

// Each axis is measured on its own, so the catch area is a square with its edges included: a stick
// off by the full tolerance in both x and y still counts.
bool IsNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kMatchstickTolerance && std::abs(a.y - b.y) <= kMatchstickTolerance;
}

}  // namespace

REGISTER_COMPONENT(M7PMatchPasswordLock);
REGISTER_BOARD(M7PMatchPasswordLock);
REGISTER_COMPONENT(M7PMatchStick);
REGISTER_COMPONENT(M7PMatchTipsLock);

void M7PMatchPasswordLock::Describe(Type<M7PMatchPasswordLock>& type) {
    using Lock = M7PMatchPasswordLock;
    type.Extends<LockSliderText>()
        .Field<&Lock::m_Group1>()
        .Field<&Lock::m_Group2>()
        .Field<&Lock::m_NumberObject1>()
        .Field<&Lock::m_MainNumberObject1>()
        .Field<&Lock::m_NumberObject2>()
        .Field<&Lock::m_MainNumberObject2>();
}

void M7PMatchPasswordLock::Check(DataCheck& check) const {
    const auto groups = [](const std::vector<Node*>& objects) { return objects.empty() || Count(objects) == kGroups; };
    FieldCheck(check, *this)
        .Length(m_Key, kDigits)
        .Length(m_Group1, kGroups * kGroupSize)
        .Length(m_Group2, kGroups * kGroupSize)
        .Length(m_NumberObject1, kGroups)
        .Length(m_NumberObject2, kGroups)
        .That(m_MainNumberObject1, groups(m_MainNumberObject1) && !Has(m_MainNumberObject1, nullptr),
              "needs a figure for each of the three groups, or none")
        .That(m_MainNumberObject2, groups(m_MainNumberObject2) && !Has(m_MainNumberObject2, nullptr),
              "needs a figure for each of the three groups, or none");
    LockSliderText::Check(check);
}

// The tables are flat, with group g starting at g * 3, so group 2 is read from entries 6, 7 and 8.
// The bench's figures come before the lid's, and both m_Byte and m_ByteImage index into this
// order.
std::vector<int> M7PMatchPasswordLock::GroupDigits() const {
    std::vector<int> digits;
    for (int at = 0; at < kGroupSize; ++at) digits.push_back(m_Group1[m_RandomGroup1 * kGroupSize + at]);
    for (int at = 0; at < kGroupSize; ++at) digits.push_back(m_Group2[m_RandomGroup2 * kGroupSize + at]);
    return digits;
}

void M7PMatchPasswordLock::RandomKey() {
    // Two groups are drawn, but the bench and the lid always show the same figures.
    const int drawn1 = Random::Range(0, kGroups);
    const int drawn2 = Random::Range(0, kGroups);
    LogInfo("m_RandomGroup1{}m_RandomGroup2{}", drawn1, drawn2);
    // The drawn numbers reach only the log. These constants choose the figures and must be set
    // before GroupDigits reads them below.
    m_RandomGroup1 = kMatchBenchGroup;
    m_RandomGroup2 = kMatchLidGroup;
    ShowGroup(m_NumberObject1, m_RandomGroup1);
    ShowGroup(m_MainNumberObject1, m_RandomGroup1);
    ShowGroup(m_NumberObject2, m_RandomGroup2);
    ShowGroup(m_MainNumberObject2, m_RandomGroup2);
    const std::vector<int> digits = GroupDigits();
    m_Byte.resize(digits.size());
    // Shuffling the indices 0 to 5 instead of the figures keeps the order for the marks and tells
    // the two 1s apart. With figures 8 1 9 4 1 6 and m_Byte 3 0 5 1 4 2, the key becomes 4 8 6 1 1
    // 9.
    std::iota(m_Byte.begin(), m_Byte.end(), 0);
    Random::Shuffle(m_Byte);
    for (int position = 0; position < Count(m_Key); ++position) m_Key[position] = digits[m_Byte[position]];
}

void M7PMatchStick::Describe(Type<M7PMatchStick>& type) {
    type.Extends<DragBase>().Field<&M7PMatchStick::m_GapPos>().Field<&M7PMatchStick::m_GapRotation>();
}

const LockBase* M7PMatchStick::Owner() const {
    return m_Lock;
}

void M7PMatchStick::Grab(const PointerEvent& eventData) {
    // A drag goes past the lock's tap gate, so the stick asks it, and the lock says what it waits for.
    m_IsRefused = !m_Lock->IsTouch();
    if (m_IsRefused) return;
    // The gap is freed before the stick moves, so that a drop can settle it in the same gap again.
    m_Lock->Unfit(*this);
    LockPiece::Grab(eventData);
}

void M7PMatchStick::Carry(const PointerEvent& eventData) {
    if (!m_IsRefused) LockPiece::Carry(eventData);
}

void M7PMatchStick::Drop() {
    // The refusal is cleared as it is read; a refused drag ends here without a fit.
    if (!std::exchange(m_IsRefused, false)) m_Lock->Fit(*this);
}

void M7PMatchStick::PutBack() {
    m_IsRefused = false;
    m_Lock->ReturnStick(*this);
}

void M7PMatchTipsLock::Describe(Type<M7PMatchTipsLock>& type) {
    using Lock = M7PMatchTipsLock;
    // m_InitTrans is left out although it is public, because Init fills it from where the sticks
    // lie.
    type.Extends<LockBase>()
        .Field<&Lock::m_Lock>()
        .Field<&Lock::m_MatchArray>()
        .Field<&Lock::m_ByteImage>()
        .Field<&Lock::m_ByteSprite>();
}

void M7PMatchTipsLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_Lock)
        .Length(m_ByteImage, M7PMatchPasswordLock::kDigits)
        .Length(m_ByteSprite, M7PMatchPasswordLock::kDigits)
        .Length(m_MatchArray, M7PMatchPasswordLock::kGroups);
    // The sticks' list is picked by index next, so the lengths must have passed first.
    if (!data) return;
    const std::vector<Image*>& sticks = m_MatchArray[kMatchBenchGroup].ImageArray;
    data.That(m_MatchArray,
              !sticks.empty() &&
                  std::ranges::all_of(sticks, [](const Image* stick) { return stick && stick->Get<M7PMatchStick>(); }),
              "needs the bench's loose sticks in its third list, each with a M7PMatchStick");
}

void M7PMatchTipsLock::Init(const Strings& itemName) {
    // The marks follow the order that the code box draws as it is set up.
    if (m_Lock) m_Lock->Init(itemName);
    // With bad data m_Sticks and m_Gaps stay empty, and the loops over them in the other methods
    // do nothing.
    if (!HasBadData()) {
        for (Image* image : m_MatchArray[kMatchBenchGroup].ImageArray) {
            M7PMatchStick* stick = image->Get<M7PMatchStick>();
            stick->SetUp(this);
            // These three lists grow together, so one index names a stick, its place and its
            // angle. ReturnStick relies on that.
            m_Sticks.push_back(stick);
            m_InitTrans.push_back(stick->Position());
            m_InitRotation.push_back(stick->GetNode()->Rotation());
        }
        m_Gaps.assign(m_Sticks.size(), -1);
        InitByte();
    }
    // Comes last, so that sticks, gaps and marks are ready before the base set-up runs.
    LockBase::Init(itemName);
}

// Turns the order round: m_Byte leads from code position to figure, while the sprites are set per
// figure. If m_Byte[0] is 3, the image under figure 3, the lid's first, gets sprite 0.
void M7PMatchTipsLock::InitByte() {
    const std::vector<int>& order = m_Lock->m_Byte;
    for (int position = 0; position < Count(order); ++position) {
        if (InRange(m_ByteImage, order[position])) m_ByteImage[order[position]]->SetSprite(m_ByteSprite[position]);
    }
}

void M7PMatchTipsLock::ShowMarks(bool shown) const {
    for (Image* mark : m_ByteImage) mark->SetAlpha(shown ? 1.f : 0.f);
}

void M7PMatchTipsLock::OpenInit() {
    FitAll();
    ShowMarks(true);
    LockBase::OpenInit();
}

void M7PMatchTipsLock::CloseInit() {
    ShowMarks(false);
    LockBase::CloseInit();
}

// A loose stick matches no gap, so picking one up changes nothing here.
void M7PMatchTipsLock::Unfit(const M7PMatchStick& stick) {
    for (int& fitted : m_Gaps) {
        if (InRange(m_Sticks, fitted) && m_Sticks[fitted] == &stick) fitted = -1;
    }
}

void M7PMatchTipsLock::Fit(M7PMatchStick& stick) {
    const int index = IndexOf(m_Sticks, &stick);
    if (!IsPlayable() || index < 0) return;
    for (int gap = 0; gap < Count(m_Gaps); ++gap) {
        // A gap's place is kept on the stick with the gap's index, not on the one dropped: stick 2
        // let go near gap 0 takes stick 0's m_GapPos and is stored as m_Gaps[0] = 2.
        if (m_Gaps[gap] >= 0 || !IsNear(stick.Position(), m_Sticks[gap]->m_GapPos)) continue;
        m_Gaps[gap] = index;
        stick.SetPosition(m_Sticks[gap]->m_GapPos);
        stick.GetNode()->SetRotation(m_Sticks[gap]->m_GapRotation);
        LockBase::Btn_TriggerClick(gap);
        if (!Has(m_Gaps, -1)) LockOpen();
        // One stick fills one gap, so the search ends at the first match even where two catch
        // areas overlap.
        return;
    }
}

// Puts stick i in gap i, whichever gaps the player had used before.
void M7PMatchTipsLock::FitAll() {
    for (int gap = 0; gap < Count(m_Sticks); ++gap) {
        m_Gaps[gap] = gap;
        m_Sticks[gap]->SetPosition(m_Sticks[gap]->m_GapPos);
        m_Sticks[gap]->GetNode()->SetRotation(m_Sticks[gap]->m_GapRotation);
    }
}

void M7PMatchTipsLock::ReturnStick(const M7PMatchStick& stick) const {
    const int index = IndexOf(m_Sticks, &stick);
    if (index < 0) return;
    stick.SetPosition(m_InitTrans[index]);
    stick.GetNode()->SetRotation(m_InitRotation[index]);
}

void M7PMatchTipsLock::PutSticksBack() {
    StopPieces(m_Sticks);
    for (const M7PMatchStick* stick : m_Sticks) ReturnStick(*stick);
    // Emptied along with the move, or Fit would pass over these gaps as still filled.
    std::ranges::fill(m_Gaps, -1);
}

void M7PMatchTipsLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip can come while gaps are empty. Figures completed by hand keep each stick in the gap
    // where it was fitted.
    if (m_IsSkip) FitAll();
    ShowMarks(true);
    LockBase::LockOpen();
}

void M7PMatchTipsLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    PutSticksBack();
}

void M7PMatchTipsLock::Close() {
    // Whole figures stay whole: the marks under them are the code's order.
    if (IsPlayable()) PutSticksBack();
    BagPopBase::Close();
}

}  // namespace Hollowmere
