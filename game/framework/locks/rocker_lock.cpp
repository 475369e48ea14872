/*
 * Lets the player drag a knob over a grid, one cell a drag, and opens when the cells entered spell
 * `m_Key`. A drop changes the knob's cell at once, then hands the cell's number and the closing
 * glide to `AddMyKey`, which may replace what happens on arrival. Touches are off from the grab
 * until that arrival, so no second drag can start midway.
 */
#include "game/framework/locks/rocker_lock.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {
namespace {

// With `m_OffsetDis` at 100, a drag of less than 15 units enters no cell.
constexpr float kLeastMoveInCells = 0.15f;
constexpr float kSnapCellsPerSecond = 2;

}  // namespace

REGISTER_COMPONENT(LockRockerBase);
REGISTER_COMPONENT(RockerPart);

void LockRockerBase::Describe(Type<LockRockerBase>& type) {
    type.Extends<LockBase>().Field<&LockRockerBase::m_Rocker>().Field<&LockRockerBase::m_Key>();
}

void LockRockerBase::Check(DataCheck& check) const {
    if (!FieldCheck(check, *this).Set(m_Rocker)) return;
    FieldCheck(check, *m_Rocker).Positive(m_Rocker->m_OffsetDis);
    FieldCheck(check, *this)
        .That(m_Rocker, m_Rocker->Get<Image>(), "has no image")
        .That(m_Key, !m_Key.empty() && m_Rocker->CanWalk(m_Key), "is no walk from the knob's cell");
}

void LockRockerBase::OpenInit() {
    LockBase::OpenInit();
    m_Rocker->Init();
    m_Rocker->SetTakesTouches(false);
}

void LockRockerBase::CloseInit() {
    LockBase::CloseInit();
    m_Rocker->m_Lock = this;
    m_Rocker->Init();
}

void LockRockerBase::AddMyKey(int key, const Tween& tweener) {
    m_MyKey += std::to_string(key);
    // Nothing is judged until the entry is as long as `m_Key`, so a wrong cell shows only at the
    // end. In a 3 by 3 grid with the key "14", entering 1 waits; then 4 opens the lock, while 0
    // clears the entry and sends the knob home.
    if (m_MyKey.size() < m_Key.size()) return;
    if (m_MyKey == m_Key && CanOpen()) {
        // Takes away the callback set by `Snap`, so the knob stays out of reach once the lock
        // opens.
        tweener.OnComplete({});
        return LockOpen();
    }
    m_MyKey.clear();
    tweener.OnComplete([this] { m_Rocker->ResetRocker(); });
}

void RockerPart::Describe(Type<RockerPart>& type) {
    type.Field<&RockerPart::m_Lock>()
        .Field<&RockerPart::m_RowCount>()
        .Field<&RockerPart::m_ColCount>()
        .Field<&RockerPart::m_OffsetDis>()
        .Field<&RockerPart::m_NowRowIndex>()
        .Field<&RockerPart::m_NowColIndex>();
}

void RockerPart::Init() {
    LockPiece::Init();
    m_DefaultCell = Cell();
    m_DefaultPos = Position();
    SetCell(m_DefaultCell);
}

void RockerPart::ResetRocker() {
    SetTakesTouches(true);
    SetCell(m_DefaultCell);
    SetPosition(m_RegionPos);
}

void RockerPart::SetTakesTouches(bool takes) const {
    Get<Image>()->SetTakesTouches(takes);
}

bool RockerPart::IsOnGrid(Int2 cell) const {
    return cell.x >= 0 && cell.x < m_ColCount && cell.y >= 0 && cell.y < m_RowCount;
}

bool RockerPart::CanWalk(std::string_view key, Int2 from) const {
    // Numbers can have several digits and one can begin another, so each neighbour that fits is
    // tried until one leads to the key's end. `IsOnGrid` in the next call drops steps over the
    // edge: in a 3 by 3 grid, (3, 0) would be number 3, just as (0, 1) is.
    return IsOnGrid(from) && (key.empty() || std::ranges::any_of(Rules::kDirections, [&](Int2 step) {
                                  const std::string number = std::to_string(NumberOf(from + step));
                                  return key.starts_with(number) && CanWalk(key.substr(number.size()), from + step);
                              }));
}

void RockerPart::SetCell(Int2 cell) {
    m_NowColIndex = cell.x;
    m_NowRowIndex = cell.y;
    m_RegionPos = m_DefaultPos + Rules::CellOffset(cell - m_DefaultCell, Vec2(m_OffsetDis));
    CalculateMinMax();
}

void RockerPart::CalculateMinMax() {
    // The bounds grow only towards neighbours on the grid, so in a corner the knob can leave its
    // cell on two sides.
    Rect reach{m_RegionPos, m_RegionPos};
    for (const Int2 step : Rules::kDirections) {
        if (IsOnGrid(Cell() + step)) reach = reach.Including(m_RegionPos + Rules::CellOffset(step, Vec2(m_OffsetDis)));
    }
    m_Min = reach.min;
    m_Max = reach.max;
}

void RockerPart::Grab(const PointerEvent& eventData) {
    LockPiece::Grab(eventData);
    SetTakesTouches(false);
}

void RockerPart::Carry(const PointerEvent& eventData) {
    LockPiece::Carry(eventData);
    const float across = std::abs(m_NowPos.x - m_RegionPos.x), up = std::abs(m_NowPos.y - m_RegionPos.y);
    if (std::max(across, up) <= kLeastMoveInCells * m_OffsetDis) return;
    // The shorter axis is held at the cell's centre: 30 across and 20 up becomes 30 across and 0
    // up. On a tie x is held.
    const int heldAxis = across > up ? 1 : 0;
    m_NowPos[heldAxis] = m_RegionPos[heldAxis];
    SetPosition(m_NowPos);
}

void RockerPart::Drop() {
    const Vec2 moved = m_NowPos - m_RegionPos;
    const float distance = std::max(std::abs(moved.x), std::abs(moved.y));
    if (distance < kLeastMoveInCells * m_OffsetDis) return void(Snap(distance));
    // Must come before the next line, which reads the new cell's number and glides to its centre.
    // A knob released 40 of 100 units out has 60 to go, which takes 0.3 seconds.
    SetCell(Cell() + Rules::DirectionOf(moved));
    m_Lock->AddMyKey(NumberOf(Cell()), Snap(m_OffsetDis - distance));
}

void RockerPart::PutBack() {
    LockPiece::PutBack();
    // No `Snap` follows here that would undo what `Grab` did to touches.
    SetTakesTouches(true);
}

Tween RockerPart::Snap(float distance) {
    return Tweens::Move(this, m_RegionPos, distance / (kSnapCellsPerSecond * m_OffsetDis)).OnComplete([this] {
        SetTakesTouches(true);
    });
}

}  // namespace Hollowmere
