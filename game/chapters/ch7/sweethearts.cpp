/*
 * Slides all hearts of a hexagonal board one cell at a time in the swiped direction until every
 * target cell holds one, over several stages. `HeartBoard` holds the rules as plain data; the lock
 * builds one from its fields and animates what it allows. Control runs from `AddSwipe` to
 * `MoveHexagon`, then `MoveDone`, and on a solved board `CloseDoor`, which deals the next stage or
 * opens the lock. Touch is withheld from the start of a move until `MoveDone` or the doors give it
 * back. `m_MyKey` holds the hearts' cells, `m_Key` the targets and `m_InitKey` the start that a
 * reset returns to.
 */
#include "game/chapters/ch7/sweethearts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kMoveCall[] = "move";
constexpr char kDoorCall[] = "door";
constexpr char kHeartSound[] = "PuzzleWood";
constexpr char kDoorSound[] = "DeerMove";
constexpr int kDirections = 6;
constexpr int kLayouts = 9;
constexpr float kDoorShut = 98;
constexpr float kDoorOpen = 292;

}  // namespace

REGISTER_COMPONENT(M7HexagonLock);
REGISTER_BOARD(M7HexagonLock);

// Looks along the direction past any hearts in the way. A free cell lets the heart move; the
// board's edge or a cell not in the layout stops it. With hearts on neighbouring cells A and B and
// a free C beyond, both can move; without C, neither can.
bool HeartBoard::GetMove(int cell, int direction) const {
    for (int at = cell;;) {
        at = InRange(next, at) && InRange(next[at], direction) ? next[at][direction] : -1;
        if (at < 0 || !exists[at]) return false;
        if (!Has(hearts, at)) return true;
    }
}

// Every heart is judged with the others still on their old cells, so the result does not depend on
// the order of the hearts.
void HeartBoard::Play(Move direction) {
    std::vector<int> after = hearts;
    for (int heart = 0; heart < Count(hearts); ++heart) {
        if (GetMove(hearts[heart], direction)) after[heart] = next[hearts[heart]][direction];
    }
    hearts = std::move(after);
}

// Which heart stands on which target doesn't matter, and hearts beyond the number of targets may
// stand anywhere.
bool HeartBoard::IsSolved() const {
    return std::ranges::all_of(targets, [this](int cell) { return Has(hearts, cell); });
}

void M7HexagonLock::Describe(Type<M7HexagonLock>& type) {
    using Lock = M7HexagonLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_HexagonMoveArrays>()
        .Field<&Lock::m_HexagonmKey>()
        .Field<&Lock::m_HexagonHeartIndex>()
        .Field<&Lock::m_HexagonmShowIndex>()
        .Field<&Lock::m_HexagonImage>()
        .Field<&Lock::m_MainHexagonImage>()
        .Field<&Lock::m_HexagonHeartImage>()
        .Field<&Lock::m_MainHexagonHeartImage>()
        .Field<&Lock::m_HexagonSprite>()
        .Field<&Lock::m_CloseDoorImage>();
}

// Gives a direction, or -1 while the movement is too short or fits none. Little sideways movement
// reads as up or down; otherwise both axes must pass `kSwipe`. Twice `kSwipe` right and half of it
// up gives -1, since no direction is purely sideways; twice right and twice down gives right-down.
int M7HexagonLock::SwipeOf(Vec2 moved) {
    if (std::abs(moved.x) < kSwipe) {
        if (moved.y >= kSwipe) return HexagonDirectionUp;
        if (moved.y <= -kSwipe) return HexagonDirectionDown;
        return -1;
    }
    if (std::abs(moved.y) < kSwipe) return -1;
    if (moved.x >= kSwipe) {
        if (moved.y > kSwipe) return HexagonDirectionRightUp;
        if (moved.y < -kSwipe) return HexagonDirectionRightDown;
    } else {
        if (moved.y > kSwipe) return HexagonDirectionLeftUp;
        if (moved.y < -kSwipe) return HexagonDirectionLeftDown;
    }
    return -1;
}

void M7HexagonLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int cells = Count(m_HexagonMoveArrays);
    data.Length(m_HexagonmKey, kLayouts)
        .Length(m_HexagonHeartIndex, kLayouts)
        .Length(m_HexagonmShowIndex, kLayouts)
        .Length(m_HexagonImage, cells)
        .Length(m_MainHexagonImage, cells)
        .Length(m_MainHexagonHeartImage, Count(m_HexagonHeartImage))
        .Length(m_HexagonSprite, 2)
        .Length(m_CloseDoorImage, 2);
    // The loops below index the three layout lists up to `kLayouts`, so their lengths must be
    // right first.
    if (!data) return;
    for (int layout = 0; layout < kLayouts; ++layout) {
        data.Below(m_HexagonHeartIndex, m_HexagonHeartIndex[layout].Array, cells)
            .Below(m_HexagonmKey, m_HexagonmKey[layout].Array, cells)
            .Below(m_HexagonmShowIndex, m_HexagonmShowIndex[layout].Array, cells)
            .That(m_HexagonHeartIndex, Count(m_HexagonHeartIndex[layout].Array) <= Count(m_HexagonHeartImage),
                  "has more hearts than pictures");
    }
    for (const CustomArrays& entry : m_HexagonMoveArrays)
        data.That(m_HexagonMoveArrays, Count(entry.Array) == kDirections, "needs six neighbours a cell");
}

// The board as dealt. A layout out of range gives one whose cells are all absent, with no hearts
// or targets.
HeartBoard M7HexagonLock::LayoutBoard(int layout) const {
    HeartBoard board;
    for (const CustomArrays& entry : m_HexagonMoveArrays) board.next.push_back(entry.Array);
    board.exists.assign(board.next.size(), false);
    if (!InRange(m_HexagonmShowIndex, layout)) return board;
    for (const int cell : m_HexagonmShowIndex[layout].Array) {
        if (InRange(board.exists, cell)) board.exists[cell] = true;
    }
    board.hearts = m_HexagonHeartIndex[layout].Array;
    board.targets = m_HexagonmKey[layout].Array;
    return board;
}

// The layout in play, with the hearts where they now stand in place of their starting cells.
HeartBoard M7HexagonLock::Board() const {
    HeartBoard board = LayoutBoard(m_RandomIndex);
    board.hearts = m_MyKey;
    return board;
}

std::vector<std::pair<std::string, HeartBoard>> M7HexagonLock::Deals() const {
    std::vector<std::pair<std::string, HeartBoard>> deals;
    for (int layout = 0; layout < Count(m_HexagonHeartIndex); ++layout)
        deals.emplace_back("layout " + std::to_string(layout), LayoutBoard(layout));
    return deals;
}

void M7HexagonLock::CloseInit() {
    LockBase::CloseInit();
    if (HasBadData()) return;
    InitKey();
}

void M7HexagonLock::InitKey() {
    // Each stage has three layouts of its own: stage 0 draws from 0 to 2, stage 1 from 3 to 5,
    // stage 2 from 6 to 8.
    m_RandomIndex = Random::Range(3 * m_CurrIndex, 3 * m_CurrIndex + 3);
    m_Key = m_HexagonmKey[m_RandomIndex].Array;
    m_MyKey = m_HexagonHeartIndex[m_RandomIndex].Array;
    m_InitKey = m_MyKey;
    InitHexagon();
}

// Both copies take the close-up cell's anchored position, so the room's board must be laid out in
// the same coordinates.
void M7HexagonLock::PlaceHeart(int heart, int cell) {
    const Vec2 at = m_HexagonImage[cell]->GetNode()->AnchoredPosition();
    for (Image* image : {m_HexagonHeartImage[heart], m_MainHexagonHeartImage[heart]}) {
        image->GetNode()->SetActive(true);
        image->GetNode()->SetAnchoredPosition(at);
    }
}

void M7HexagonLock::InitHexagon() {
    m_MyKey = m_InitKey;
    for (int heart = 0; heart < Count(m_MyKey); ++heart) PlaceHeart(heart, m_MyKey[heart]);
    // Every cell is first hidden and made plain, which clears the layout before; then this
    // layout's cells are shown and its targets marked.
    for (const std::vector<Image*>* board : {&m_HexagonImage, &m_MainHexagonImage}) {
        for (Image* cell : *board) {
            cell->SetSprite(m_HexagonSprite[0]);
            cell->GetNode()->SetActive(false);
        }
        for (const int cell : m_HexagonmShowIndex[m_RandomIndex].Array) (*board)[cell]->GetNode()->SetActive(true);
        for (const int cell : m_Key) (*board)[cell]->SetSprite(m_HexagonSprite[1]);
    }
}

void M7HexagonLock::OnDrag(const PointerEvent& event) {
    AddSwipe(event.CanvasDelta());
}

void M7HexagonLock::AddSwipe(Vec2 moved) {
    // No swipe is read while hearts move, while the doors change the stage or once the lock is solved.
    if (IsAction() || !IsPlayable() || m_MyKey.empty()) return;
    // Drags arrive in small pieces, so they are summed until the total reads as a direction;
    // `MoveHexagon` starts the sum again.
    m_MoveValue = m_MoveValue + moved;
    if (const int direction = SwipeOf(m_MoveValue); direction >= 0) MoveHexagon(direction);
}

void M7HexagonLock::MoveHexagon(int direction) {
    if (IsAction() || !IsPlayable()) return;
    m_MoveValue = Vec2{0};
    // The rules are asked of this copy throughout, as `m_MyKey` changes heart by heart when the
    // tweens end.
    const HeartBoard before = Board();
    m_Moving = 0;
    for (int heart = 0; heart < Count(m_MyKey); ++heart) {
        if (!before.GetMove(m_MyKey[heart], direction)) continue;
        const int to = before.next[m_MyKey[heart]][direction];
        PlayEffect(kHeartSound);
        m_IsAction = true;
        ++m_Moving;
        const Vec2 at = m_HexagonImage[to]->GetNode()->AnchoredPosition();
        Tweens::Move(m_MainHexagonHeartImage[heart], at, kMoveSeconds);
        Tweens::Move(m_HexagonHeartImage[heart], at, kMoveSeconds).OnComplete([this, heart, to] {
            m_MyKey[heart] = to;
            // The board is tested once every heart of the move stands on its new cell.
            if (--m_Moving == 0) MoveDone();
        });
    }
    SetCanTouch(false);
    // With every heart blocked there is no tween to call `MoveDone`, so a timed call does it and
    // touch comes back after the same time.
    if (m_Moving == 0) CallLater(this, kMoveCall, kMoveSeconds, [this] { MoveDone(); });
}

// On a solved board touch stays withheld, and `CloseDoor` gives it back.
void M7HexagonLock::MoveDone() {
    m_IsAction = false;
    if (Board().IsSolved()) {
        CloseDoor();
    } else {
        SetCanTouch(true);
    }
}

// The stage changes only when the doors have shut, so the new deal happens behind them. After the
// last stage they stay shut and the lock opens.
void M7HexagonLock::CloseDoor() {
    m_IsChanging = true;
    PlayEffect(kDoorSound);
    Tweens::MoveLocalY(m_CloseDoorImage[0], kDoorShut, kDoorSeconds);
    Tweens::MoveLocalY(m_CloseDoorImage[1], -kDoorShut, kDoorSeconds);
    CallLater(this, kDoorCall, kDoorSeconds, [this] {
        if (++m_CurrIndex >= kStages) {
            m_IsChanging = false;
            LockOpen();
            // The lock has no animation of its own to give touch back.
            SetCanTouch(true);
            return;
        }
        InitKey();
        PlayEffect(kDoorSound);
        Tweens::MoveLocalY(m_CloseDoorImage[0], kDoorOpen, kDoorSeconds);
        Tweens::MoveLocalY(m_CloseDoorImage[1], -kDoorOpen, kDoorSeconds);
        m_IsChanging = false;
        SetCanTouch(true);
    });
}

// Leaves `m_MyKey` alone, while pictures may stop between cells; both callers place the hearts
// again afterwards.
void M7HexagonLock::EndMove() {
    CancelCalls(this, kMoveCall);
    StopPieces(m_HexagonHeartImage);
    StopPieces(m_MainHexagonHeartImage);
    m_IsAction = false;
    m_Moving = 0;
    SetCanTouch(true);
}

// Reached from `CloseDoor` after the last stage, or by a skip at any moment. A skip first ends the
// move and cancels the pending door call, which would otherwise go on to raise the stage, then
// puts hearts on the current layout's targets and shuts the doors.
void M7HexagonLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_MyKey.empty()) {
        EndMove();
        CancelCalls(this, kDoorCall);
        m_IsChanging = false;
        for (int heart = 0; heart < Count(m_MyKey) && heart < Count(m_Key); ++heart) {
            m_MyKey[heart] = m_Key[heart];
            PlaceHeart(heart, m_Key[heart]);
        }
        m_CurrIndex = kStages;
        Tweens::MoveLocalY(m_CloseDoorImage[0], kDoorShut, kDoorSeconds);
        Tweens::MoveLocalY(m_CloseDoorImage[1], -kDoorShut, kDoorSeconds);
    }
    LockBase::LockOpen();
}

// Refused while the doors are shutting, when the solved stage is about to be replaced. Otherwise
// the same layout starts again, without a new draw.
void M7HexagonLock::LockReset() {
    if (!IsPlayable() || m_IsChanging || m_InitKey.empty()) return;
    LockBase::LockReset();
    EndMove();
    InitHexagon();
}

}  // namespace Hollowmere
