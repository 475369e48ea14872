/*
 * Runs a lock of two gem boards in which the player swaps whole lines, then slides the boards
 * together to test them. `m_MyKey` holds the truth, one value for each place, and the gem images
 * are redrawn from it by `InitGem`. A first click marks a line and a second one on the same board
 * swaps it with another. While a swap or a slide plays, `m_IsBusy` turns away clicks, slides and
 * resets, so the values and the pictures can settle before the next move.
 */
#include "game/chapters/ch2/garden_door_lock.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {
namespace {

constexpr float kSwapSeconds = 0.5f;
constexpr float kMarkerSeconds = 1;
constexpr float kSlideSeconds = 1;
// Counted from the start of the slide, so the boards rest together for about one second before the
// result is acted on.
constexpr float kHoldSeconds = 2;
constexpr char kMoveSound[] = "Move";
constexpr int kBoards = 2;
constexpr int kFrames = 3;  ///< the two boards and where they meet

}  // namespace

REGISTER_COMPONENT(M2SPWRDoorLock);
REGISTER_BOARD(M2SPWRDoorLock);

void M2SPWRDoorLock::Describe(Type<M2SPWRDoorLock>& type) {
    using Door = M2SPWRDoorLock;
    type.Extends<LockBase>()
        .Field<&Door::m_MyKey>()
        .Field<&Door::m_GemImage>()
        .Field<&Door::m_MaxCount>()
        .Field<&Door::m_Row>()
        .Field<&Door::m_ChooseImage>()
        .Field<&Door::m_bgMoveTrans>()
        .Operation("OnClickMove", &Door::OnClickMove);
}

void M2SPWRDoorLock::Check(DataCheck& check) const {
    check.Require(m_MaxCount == GemBoards::kCells && m_Row == GemBoards::kSide, "the boards are four by four");
    // The values, cells and gems run in parallel under one index, and the rest of the code uses an
    // index from one list in the others without checking again.
    check.Require(Count(m_MyKey) == 2 * GemBoards::kCells && Count(m_Triggers) == Count(m_MyKey) &&
                      Count(m_GemImage) == Count(m_MyKey),
                  "needs a value, a cell and a gem for each of the 32 places");
    check.Require(std::ranges::all_of(m_MyKey, [](int gem) { return gem == 0 || gem == 1; }), "m_MyKey holds 0 or 1");
    check.Require(Count(m_ChooseImage) == kBoards && Count(m_bgMoveTrans) == kFrames,
                  "needs two markers and three frames");
}

void M2SPWRDoorLock::CloseInit() {
    LockBase::CloseInit();
    // The starting values and frame positions are taken before the player can change them; resets
    // and slides go back to these copies.
    m_InitKey = m_MyKey;
    m_bgMovePoint.clear();
    for (const Node* frame : m_bgMoveTrans) m_bgMovePoint.push_back(frame->AnchoredPosition());
    InitGem();
}

GemBoards M2SPWRDoorLock::Board() const {
    GemBoards boards;
    std::ranges::copy(m_MyKey, boards.gems.begin());
    return boards;
}

// Every place owns an image, even one without a gem, which is merely transparent. Putting each
// image back on its own cell is what lets a swap move images about without renumbering them.
void M2SPWRDoorLock::InitGem() {
    for (int cell = 0; cell < Count(m_GemImage); ++cell) {
        StopPiece(m_GemImage[cell]);
        m_GemImage[cell]->GetNode()->SetAnchoredPosition(m_Triggers[cell]->GetNode()->AnchoredPosition());
        m_GemImage[cell]->SetAlpha(m_MyKey[cell] == 1 ? 1 : 0);
        m_Triggers[cell]->GetNode()->SetActive(true);
    }
}

void M2SPWRDoorLock::SetBusy(bool busy) {
    m_IsBusy = busy;
    SetCanTouch(!busy);
}

void M2SPWRDoorLock::Btn_TriggerClick(int index) {
    if (m_IsBusy || !InRange(m_MyKey, index)) return;
    LockBase::Btn_TriggerClick(index);
    // -1 means that no line is marked. A click on the other board moves the mark there, one on the
    // marked line clears it, and one on another line of the same board swaps the two.
    if (m_ChooseType < 0) return SetChoose(index);
    if (GemBoards::SideOf(index) != m_ChooseType) {
        InitChoose();
        return SetChoose(index);
    }
    const int line = GemBoards::LineOf(index);
    line == m_ChooseIndex ? InitChoose() : ChangeAction(line);
}

void M2SPWRDoorLock::SetChoose(int index) {
    m_ChooseType = GemBoards::SideOf(index);
    m_ChooseIndex = GemBoards::LineOf(index);
    Image* marker = m_ChooseImage[m_ChooseType];
    const Vec2 cell = m_Triggers[index]->GetNode()->AnchoredPosition();
    Node* node = marker->GetNode();
    // The earlier tweens are finished before the marker is placed, so that they cannot overwrite
    // its new position or alpha.
    Tweens::Complete(node);
    Tweens::Complete(marker);
    // The marker shifts along one axis only, down the rows or across the columns, and keeps its
    // other coordinate.
    node->SetAnchoredPosition(m_ChooseType == GemBoards::kRows ? Vec2{node->AnchoredPosition().x, cell.y}
                                                               : Vec2{cell.x, node->AnchoredPosition().y});
    marker->SetAlpha(0);
    Tweens::Fade(marker, 1, kMarkerSeconds);
}

void M2SPWRDoorLock::InitChoose() {
    if (m_ChooseType >= 0) {
        Image* marker = m_ChooseImage[m_ChooseType];
        Tweens::Complete(marker->GetNode());
        Tweens::Complete(marker);
        marker->SetAlpha(0);
    }
    m_ChooseIndex = m_ChooseType = -1;
}

void M2SPWRDoorLock::ChangeAction(int line) {
    const auto from = GemBoards::Cells(m_ChooseType, m_ChooseIndex), to = GemBoards::Cells(m_ChooseType, line);
    SetBusy(true);
    for (int k = 0; k < GemBoards::kSide; ++k) {
        // The values change at once, while the images only travel. If place A holds 1 and place B
        // holds 0, A's visible gem flies to B; on landing, `InitGem` sends it home transparent and
        // shows B's own image there, so the eye sees no jump.
        std::swap(m_MyKey[from[k]], m_MyKey[to[k]]);
        // Each gem flies to the place its value now has; the cells settle when they land.
        Tweens::Move(m_GemImage[from[k]], m_Triggers[to[k]]->GetNode()->AnchoredPosition(), kSwapSeconds);
        Tweens::Move(m_GemImage[to[k]], m_Triggers[from[k]]->GetNode()->AnchoredPosition(), kSwapSeconds);
    }
    InitChoose();
    // The wait matches the flight time, and the lock stays busy until the images agree with the
    // values again.
    Delay(kSwapSeconds, [this] {
        InitGem();
        SetBusy(false);
    });
}

void M2SPWRDoorLock::OnClickMove() {
    if (m_IsBusy || !IsTouch()) return;
    PlayEffect(kMoveSound);
    InitChoose();
    SetBusy(true);
    // The third frame is never moved; its position is where both boards meet.
    const Vec2 meeting = m_bgMovePoint[2];
    for (int board = 0; board < kBoards; ++board) Tweens::Move(m_bgMoveTrans[board], meeting, kSlideSeconds);
    // The test waits until the boards have met. A failed one slides them back to their saved
    // places, and input returns only after that second slide.
    Delay(kHoldSeconds, [this] {
        if (IsComplete()) {
            SetBusy(false);
            // With the skip flag down, `LockOpen` leaves the player's own arrangement as it
            // stands.
            m_IsSkip = false;
            return LockOpen();
        }
        PlayEffect(kMoveSound);
        for (int board = 0; board < kBoards; ++board) {
            Tweens::Move(m_bgMoveTrans[board], m_bgMovePoint[board], kSlideSeconds);
        }
        Delay(kSlideSeconds, [this] { SetBusy(false); });
    });
}

void M2SPWRDoorLock::LockOpen() {
    if (!CanOpen()) return;
    // A skip may come with the boards apart and unsolved, so they are stopped and set on the
    // meeting point, and the first 16 values all become 1. The second board's values are left
    // alone. `InitGem` must follow the fill, or the old gems would stay in view.
    if (m_IsSkip) {
        for (int board = 0; board < kBoards; ++board) {
            StopPiece(m_bgMoveTrans[board]);
            m_bgMoveTrans[board]->SetAnchoredPosition(m_bgMovePoint[2]);
        }
        std::fill(m_MyKey.begin(), m_MyKey.begin() + GemBoards::kCells, 1);
        InitChoose();
        InitGem();
    }
    LockBase::LockOpen();
}

void M2SPWRDoorLock::LockReset() {
    // A reset during a swap would be fought by the pending callback and the flying gems, so it is
    // ignored until they finish.
    if (m_IsBusy) return;
    LockBase::LockReset();
    m_MyKey = m_InitKey;
    InitGem();
    InitChoose();
}

}  // namespace Hollowmere
