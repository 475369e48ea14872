/*
 * Runs two locks: one of dials that swing to and fro between two ends, and one of blocks that
 * slide on a grid until a chosen block reaches its cell. The dial lock steps its values through
 * `SwingDials` and compares them with the key after each tap. The block lock keeps whole cells in
 * its items and builds a `SlidingPuzzle` from them whenever it needs to know how far a block may
 * go. A drag runs from `Grab`, which measures the free way, through `Carry` to `Drop`, which hands
 * over to `DragEnd` to settle the cell and test for the goal.
 */
#include "game/chapters/ch3/station_locks.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kTurnSeconds = 0.1f;
// Must stay above zero in effect, because `DragEnd` rounds any part of a cell up: without this
// threshold a slight tremble of the pointer would move a block a whole cell.
constexpr float kLeastDrag = 10;
constexpr float kExitX = -178, kExitSeconds = 1;
constexpr char kMoveSound[] = "Move";

}  // namespace

// Values stay within 1 - maxKey and maxKey - 1, and an end is not repeated when the dial turns
// back. With maxKey 4 a rising dial goes 0, 1, 2, 3, then 2 and falling; at -3 the next step is -2
// and rising. The direction flips on the tap after the end is reached, not on arrival.
std::pair<int, bool> SwingDials::Swing(int value, bool isLowering, int maxKey) {
    if (!isLowering) return value + 1 >= maxKey ? std::pair(maxKey - 2, true) : std::pair(value + 1, false);
    return value - 1 <= -maxKey ? std::pair(2 - maxKey, false) : std::pair(value - 1, true);
}

std::vector<SwingDials::Move> SwingDials::Moves() const {
    std::vector<Move> moves;
    for (int dial = 0; dial < Count(values); ++dial) moves.push_back(dial);
    return moves;
}

void SwingDials::Play(Move dial) {
    const auto [value, isLowering] = Swing(values[dial], lowering[dial], maxKey);
    values[dial] = value;
    lowering[dial] = isLowering;
}

REGISTER_COMPONENT(M3CSChildLock);
REGISTER_BOARD(M3CSChildLock);
REGISTER_COMPONENT(M3CSKlotskiItem);
REGISTER_COMPONENT(M3CSKlotskiLock);
REGISTER_BOARD(M3CSKlotskiLock);

void M3CSChildLock::Describe(Type<M3CSChildLock>& type) {
    using Lock = M3CSChildLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_moveTrans>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_initKey>()
        .Field<&Lock::angle>();
}

void M3CSChildLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // Trigger, dial, key and start value share one index, so the four lists must be equally long.
    data.Length(m_moveTrans, Count(m_Triggers)).Length(m_Key, Count(m_Triggers)).Length(m_initKey, Count(m_Triggers));
    // With 1, the step up from 0 would bounce to -1, outside the range.
    data.That(m_MaxKey >= 2, "m_MaxKey must be 2 or more");
    // A dial never leaves this range, so a key value beyond it could not be reached.
    const auto inRange = [this](int value) { return std::abs(value) < m_MaxKey; };
    data.That(std::ranges::all_of(m_Key, inRange) && std::ranges::all_of(m_initKey, inRange),
              "every value must lie within 1 - m_MaxKey and m_MaxKey - 1");
}

// Sets absolute angles, so any turn still running is stopped first. `values` needs an entry for
// each dial.
void M3CSChildLock::SetDials(const std::vector<int>& values) {
    for (int dial = 0; dial < Count(m_moveTrans); ++dial) {
        StopPiece(m_moveTrans[dial]);
        m_moveTrans[dial]->SetRotation(static_cast<float>(values[dial]) * Step(dial));
    }
}

void M3CSChildLock::CloseInit() {
    LockBase::CloseInit();
    m_MyKey = m_initKey;
    // False means rising, so the first tap on each dial adds one.
    m_Direction.assign(m_MyKey.size(), false);
    SetDials(m_MyKey);
}

void M3CSChildLock::OpenInit() {
    SetDials(m_Key);
    LockBase::OpenInit();
}

void M3CSChildLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    // The range is tested on `m_MyKey`, the list that is read next.
    if (!IsPlayable() || !InRange(m_MyKey, index)) return;
    const int old = m_MyKey[index];
    SwingDials dials = Board();
    dials.Play(index);
    m_MyKey = dials.values;
    m_Direction = dials.lowering;
    Node* dial = m_moveTrans[index];
    Tweens::Complete(dial);
    // Turns by the change in value, so a bounce goes the other way: from 3 to 2 is one step back.
    Tweens::RotateBy(dial, static_cast<float>(m_MyKey[index] - old) * Step(index), kTurnSeconds);
    // Only the values count; which way a dial would swing next makes no difference.
    if (m_MyKey != m_Key) return;
    m_IsSkip = false;
    LockOpen();
}

void M3CSChildLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) SetDials(m_Key);
    LockBase::LockOpen();
}

void M3CSChildLock::LockReset() {
    LockBase::LockReset();
    m_MyKey = m_initKey;
    SetDials(m_MyKey);
}

void M3CSKlotskiItem::Describe(Type<M3CSKlotskiItem>& type) {
    using Item = M3CSKlotskiItem;
    type.Field<&Item::m_PosX>()
        .Field<&Item::m_PosY>()
        .Field<&Item::m_SizeX>()
        .Field<&Item::m_SizeY>()
        .Field<&Item::m_MoveType>();
}

const LockBase* M3CSKlotskiItem::Owner() const {
    return m_Lock;
}

// Rows count downwards while y grows upwards, hence the minus. A block is placed by its middle
// along the axis it moves on: with a grid of 100, three cells across shift it by 100 and two by
// 50.
Vec2 M3CSKlotskiItem::PlaceOf(Int2 cell) const {
    const float grid = m_Lock->m_GridSize;
    Vec2 at(grid * static_cast<float>(cell.x) + m_Lock->m_ExcursionPoint.x,
            m_Lock->m_ExcursionPoint.y - grid * static_cast<float>(cell.y));
    if (IsAcross() && m_SizeX >= 2) at.x += grid * static_cast<float>(m_SizeX - 1) / 2;
    if (m_MoveType == 1 && m_SizeY >= 2) at.y -= grid * static_cast<float>(m_SizeY - 1) / 2;
    return at;
}

void M3CSKlotskiItem::Grab(const PointerEvent& eventData) {
    LockPiece::Grab(eventData);
    const Vec2 at = Position();
    // Both limits start at the block itself, so one that may not move has no way to go.
    m_Min = m_Max = at;
    m_FreeBack = m_FreeAhead = 0;
    if (!Moves()) return;
    const float grid = m_Lock->m_GridSize;
    if (IsAcross()) {
        // The free cells are counted once, at the grab, and turned into limits: at x 250 with a
        // grid of 100, two cells free to the left and one to the right give 50 to 350. The counts
        // are kept for `Drop`.
        m_FreeBack = m_Lock->FreeRun(*this, Rules::kLeft);
        m_FreeAhead = m_Lock->FreeRun(*this, Rules::kRight);
        m_Min.x = at.x - grid * static_cast<float>(m_FreeBack);
        m_Max.x = at.x + grid * static_cast<float>(m_FreeAhead);
    } else {
        m_FreeBack = m_Lock->FreeRun(*this, Rules::kDown);
        m_FreeAhead = m_Lock->FreeRun(*this, Rules::kUp);
        m_Min.y = at.y - grid * static_cast<float>(m_FreeBack);
        m_Max.y = at.y + grid * static_cast<float>(m_FreeAhead);
    }
}

void M3CSKlotskiItem::Carry(const PointerEvent& eventData) {
    if (!Moves()) return;
    m_Lock->PlayEffectNoSuccession(kMoveSound);
    SetPosition(Clamped(Position() + Movement(eventData)));
}

void M3CSKlotskiItem::Drop() {
    if (!Moves()) return;
    const Vec2 moved = Position() - m_GrabbedAt;
    const float d = IsAcross() ? moved.x : moved.y;
    if (std::abs(d) < kLeastDrag) return SetPosition(m_GrabbedAt);
    // The sign of the movement picks the count for that side: ahead is right or up, back is left
    // or down.
    m_Lock->DragEnd(*this, d > 0 ? m_FreeAhead : m_FreeBack);
}

void M3CSKlotskiLock::Describe(Type<M3CSKlotskiLock>& type) {
    using Lock = M3CSKlotskiLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_SizeX>()
        .Field<&Lock::m_SizeY>()
        .Field<&Lock::m_GridSize>()
        .Field<&Lock::m_ExcursionPoint>()
        .Field<&Lock::m_TargetItem>()
        .Field<&Lock::m_TargetX>()
        .Field<&Lock::m_TargetY>();
}

void M3CSKlotskiLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.That(m_SizeX > 0 && m_SizeY > 0 && m_GridSize > 0, "needs a board and a cell size");
    data.That(m_TargetItem != nullptr, "needs the block that must reach the target");
    const bool hasItems =
        std::ranges::all_of(m_Triggers, [](const Image* t) { return t && t->Get<M3CSKlotskiItem>(); });
    data.That(hasItems, "each trigger needs an M3CSKlotskiItem");
    // The tests below call through each item and the target, so they can't run when one is absent.
    if (!hasItems || !m_TargetItem) return;
    data.That(Puzzle().board.IsLegal(), "the blocks must lie on the board and on no other block");
    data.That(std::ranges::find(m_Triggers, m_TargetItem->Get<Image>()) != m_Triggers.end(),
              "the target block must be one of the triggers");
}

void M3CSKlotskiLock::Init(const Strings& itemName) {
    // Emptied first, so a repeated set-up does not list a block twice.
    m_AllItems.clear();
    for (const Image* trigger : m_Triggers) {
        auto* item = trigger->Get<M3CSKlotskiItem>();
        // Must come before `PlaceOf`, which reads the grid size and offset through the lock.
        item->m_Lock = this;
        item->m_initPosX = item->m_PosX;
        item->m_initPosY = item->m_PosY;
        item->m_initPoint = item->PlaceOf({item->m_PosX, item->m_PosY});
        item->SetPosition(item->m_initPoint);
        m_AllItems.push_back(item);
    }
    LockBase::Init(itemName);
}

Rules::SlidingPuzzle M3CSKlotskiLock::Puzzle() const {
    Rules::SlidingPuzzle puzzle{
        .board = {.size = {m_SizeX, m_SizeY}}, .longest = std::max(m_SizeX, m_SizeY), .target = {m_TargetX, m_TargetY}};
    for (const Image* trigger : m_Triggers) {
        const auto* item = trigger->Get<M3CSKlotskiItem>();
        if (!item) continue;
        // Taken before the block is added, so the count is the index the target block is about to
        // get.
        if (item == m_TargetItem) puzzle.piece = Count(puzzle.board.blocks);
        puzzle.board.blocks.push_back({{item->m_PosX, item->m_PosY}, {item->m_SizeX, item->m_SizeY}});
        std::array<bool, 4>& ways = puzzle.ways.emplace_back();
        // A block may go only along its own axis: one that slides across gets the two directions
        // with a non-zero x, and one that does not move gets none.
        for (int way = 0; way < Count(ways); ++way)
            ways[way] = item->Moves() && (Rules::kDirections[way].x != 0) == item->IsAcross();
    }
    return puzzle;
}

int M3CSKlotskiLock::FreeRun(const M3CSKlotskiItem& item, Int2 direction) const {
    // The index fits the puzzle because both lists follow the order of `m_Triggers`. A block not
    // in the list has no free way.
    const int block = IndexOf(m_AllItems, &item);
    return block >= 0 ? Puzzle().board.FreeRun(block, direction) : 0;
}

void M3CSKlotskiLock::DragEnd(M3CSKlotskiItem& item, int free) {
    const Vec2 moved = item.Position() - item.PlaceOf({item.m_PosX, item.m_PosY});
    const float d = item.IsAcross() ? moved.x : moved.y;
    // Rounded away from zero, so part of a cell counts as a whole one, and never past the free cells.
    const int cells = std::min(static_cast<int>(std::ceil(std::abs(d) / m_GridSize)), free);
    const int n = d > 0 ? cells : -cells;
    if (item.IsAcross()) {
        item.m_PosX = std::clamp(item.m_PosX + n, 0, m_SizeX - item.m_SizeX);
    } else {
        // Subtracted because a drag upwards leads to a smaller row.
        item.m_PosY = std::clamp(item.m_PosY - n, 0, m_SizeY - item.m_SizeY);
    }
    item.SetPosition(item.PlaceOf({item.m_PosX, item.m_PosY}));
    // Tested after each block's move, whichever it was, and only on the target block's cell.
    if (m_TargetItem->m_PosX != m_TargetX || m_TargetItem->m_PosY != m_TargetY) return;
    m_IsSkip = false;
    LockOpen();
}

void M3CSKlotskiLock::LockOpen() {
    // The slide lasts a second, and a second call in that time must not start it again. A skip
    // opens at once, without the slide.
    if (!CanOpen() || m_IsSliding) return;
    if (m_IsSkip) return LockBase::LockOpen();
    m_IsSliding = true;
    SetCanTouch(false);
    Tweens::MoveLocalX(m_TargetItem->GetNode(), kExitX, kExitSeconds).OnComplete([this] {
        m_IsSliding = false;
        SetCanTouch(true);
        LockBase::LockOpen();
    });
}

void M3CSKlotskiLock::LockReset() {
    // A reset during the slide would put the blocks back while the pending callback still opened
    // the lock.
    if (m_IsSliding) return;
    LockBase::LockReset();
    for (M3CSKlotskiItem* item : m_AllItems) {
        StopPiece(item->GetNode());
        item->m_PosX = item->m_initPosX;
        item->m_PosY = item->m_initPosY;
        item->SetPosition(item->m_initPoint);
    }
}

}  // namespace Hollowmere
