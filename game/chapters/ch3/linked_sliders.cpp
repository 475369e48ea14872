/*
 * Runs a puzzle of linked upright sliders and can also work out its solution. `LinkedSliders`
 * holds the rules as plain values, while the lock stores no current heights: it reads them from
 * the nodes, plays the move on a board built from them and writes the result back. An item passes
 * its vertical travel to the lock's `OnDrag`, and the release goes to `EndDrag`, where the level
 * test may open the lock. `Solve` goes through the same `Effect` and `Play` as a drag by hand, so
 * a change to the links or the wrap-around reaches both.
 */
#include "game/chapters/ch3/linked_sliders.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kLevelSeconds = 0.5f;
constexpr char kMoveSound[] = "Move";
constexpr int kSolveRounds = 8;

/// The amounts of each column that add up to `wanted`; nothing when the columns are not independent.
std::optional<std::vector<float>> SolveLinear(std::vector<std::vector<float>> columns, std::vector<float> wanted) {
    const int n = Count(wanted);
    // Rows of the augmented matrix.
    std::vector<std::vector<float>> rows(n, std::vector<float>(n + 1));
    // Each column is what one slider's drag does, so row r gathers what all the drags do to slider
    // r, with the wanted total in its last cell.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) rows[r][c] = columns[c][r];
        rows[r][n] = wanted[r];
    }
    // Gauss-Jordan elimination clears column c from the other rows, which leaves one unknown to a
    // row. Three sliders with links 0, 1 and 2 and wanted (-10, 0, 0) give the amounts 0, -10 and
    // -10.
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        // The largest entry left becomes the pivot, since dividing by a tiny one would magnify
        // rounding errors.
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(rows[r][c]) > std::abs(rows[pivot][c])) pivot = r;
        }
        // Without a usable pivot the drags depend on one another, as when the second slider has
        // link 0 and its own step is cancelled to nothing.
        if (std::abs(rows[pivot][c]) < 1e-6f) return std::nullopt;
        std::swap(rows[c], rows[pivot]);
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const float factor = rows[r][c] / rows[c][c];
            for (int k = c; k <= n; ++k) rows[r][k] -= factor * rows[c][k];
        }
    }
    std::vector<float> amounts(n);
    for (int r = 0; r < n; ++r) amounts[r] = rows[r][n] / rows[r][r];
    return amounts;
}

}  // namespace

REGISTER_COMPONENT(M3PharmacyPosLock);
REGISTER_BOARD(M3PharmacyPosLock);
REGISTER_COMPONENT(M3PharmacyPosItem);

std::vector<float> LinkedSliders::Effect(int slider) const {
    std::vector<float> moved(heights.size());
    // A link can name a slider that a short board lacks, and that share is dropped. Shares add up,
    // so a slider may be hit twice.
    const auto add = [&moved](int at, float by) {
        if (InRange(moved, at)) moved[at] += by;
    };
    add(slider, 1);
    // The indices are positions on the board, not relative to `slider`. With link 2 on the third
    // of three sliders the result is (1, -1, 1).
    switch (InRange(links, slider) ? links[slider] : -1) {
        case 0: add(1, -1); break;
        case 1: add(2, -1); break;
        case 2:
            add(0, 1);
            add(1, -1);
            break;
        default: break;
    }
    return moved;
}

std::vector<LinkedSliders::Move> LinkedSliders::Moves() const {
    std::vector<Move> moves;
    for (int slider = 0; slider < Count(heights); ++slider) {
        moves.push_back({slider, kLongestDrag});
        moves.push_back({slider, -kLongestDrag});
    }
    return moves;
}

void LinkedSliders::Play(const Move& move) {
    const std::vector<float> moved = Effect(move.slider);
    for (int i = 0; i < Count(heights); ++i) {
        // A slider outside the move must not reach the end test below, or one resting at -`maxY`
        // would jump to the top.
        if (moved[i] == 0) continue;
        float& y = heights[i];
        // What goes past an end is lost: with `maxY` 240, a slider at 238 moved by 5 comes to 243
        // and lands on -240, not -237.
        y += moved[i] * move.by;
        // Out at one end, in at the other: the two ends are one rule, or the top would never come round.
        if (y >= maxY) {
            y = -maxY;
        } else if (y <= -maxY) {
            y = maxY;
        }
    }
}

bool LinkedSliders::IsSolved() const {
    // An empty board counts as unsolved, which also keeps the read of the first height valid.
    if (heights.empty() || std::abs(heights[0]) > alignment) return false;
    for (const float y : heights) {
        // Measured from the first slider, not from 0: with an excursion of 10 and an alignment of
        // 240, heights 100, 95 and 108 are level, while 100, 95 and 111 are not.
        if (std::abs(y - heights[0]) > excursion) return false;
    }
    return true;
}

// A whole turn of the drags moves every slider round once, so each drag is taken the short way. Where a slider comes
// round part of a step is lost, which the next round makes up.
std::optional<std::vector<LinkedSliders::Move>> LinkedSliders::Solve() const {
    std::vector<std::vector<float>> effects;
    for (int slider = 0; slider < Count(heights); ++slider) effects.push_back(Effect(slider));
    // The rounds play on a copy, so each one starts from heights that already include what was
    // lost at the ends.
    LinkedSliders board = *this;
    std::vector<Move> moves;
    for (int round = 0; round < kSolveRounds && !board.IsSolved(); ++round) {
        std::vector<float> wanted;
        for (const float y : board.heights) wanted.push_back(-y);
        const auto amounts = SolveLinear(effects, wanted);
        if (!amounts) return std::nullopt;
        for (int slider = 0; slider < Count(*amounts); ++slider) {
            const float turn = 2 * maxY;
            // With `maxY` 240 a turn is 480, so an amount of 300 becomes -180.
            float left = std::remainder((*amounts)[slider], turn);
            // An amount of 12 goes out as 5, 5 and 2. The last piece equals what is left, so the
            // loop ends on exactly 0.
            while (std::abs(left) > 0) {
                const float by = std::clamp(left, -kLongestDrag, kLongestDrag);
                board.Play({slider, by});
                moves.push_back({slider, by});
                left -= by;
            }
        }
    }
    // A board that is level from the start returns an empty list, which is a solution, unlike
    // `nullopt`.
    if (!board.IsSolved()) return std::nullopt;
    return moves;
}

void M3PharmacyPosLock::Describe(Type<M3PharmacyPosLock>& type) {
    using Lock = M3PharmacyPosLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_PosItems>()
        .Field<&Lock::m_InitY>()
        .Field<&Lock::m_MoveMaxY>()
        .Field<&Lock::m_Alignment>()
        .Field<&Lock::m_Excursion>();
}

void M3PharmacyPosLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_PosItems, 1).Length(m_InitY, Count(m_PosItems)).Positive(m_MoveMaxY);
    // Links 0 to 2 reach sliders by fixed index, up to the third, so a single linked item is
    // enough to ask for three.
    for (const M3PharmacyPosItem* item : m_PosItems) {
        if (item && item->ID >= 0 && item->ID <= 2) {
            data.AtLeast(m_PosItems, 3);
            break;
        }
    }
    // A start at the very end is refused too, because `Play` treats that height as having left the
    // run.
    for (const float y : m_InitY) {
        data.That(m_InitY, std::abs(y) < m_MoveMaxY, "must lie inside the run of -m_MoveMaxY to m_MoveMaxY");
    }
    if (data) data.That(m_InitY, !Sliders(m_InitY).IsSolved(), "must not start level");
}

void M3PharmacyPosLock::CloseInit() {
    LockBase::CloseInit();
    InitPos();
}

// Puts the sliders back to their starting heights. Clearing the touch flag cuts off a drag under
// way, whose later events are ignored until a new drag begins.
void M3PharmacyPosLock::InitPos() {
    for (int i = 0; i < Count(m_PosItems); ++i) {
        Node* slider = m_PosItems[i]->m_trans;
        StopPiece(slider);
        m_PosItems[i]->m_IsBeginTouch = false;
        slider->SetLocalPosition({slider->LocalPosition().x, m_InitY[i]});
    }
}

LinkedSliders M3PharmacyPosLock::Sliders(std::vector<float> heights) const {
    LinkedSliders board{.heights = std::move(heights),
                        .maxY = static_cast<float>(m_MoveMaxY),
                        .alignment = static_cast<float>(m_Alignment),
                        .excursion = m_Excursion};
    // Links follow the order of `m_PosItems`, as the heights do. An empty slot gets -1, a slider
    // without a link, so `Check` can build a board from incomplete data.
    for (const M3PharmacyPosItem* item : m_PosItems) board.links.push_back(item ? item->ID : -1);
    return board;
}

LinkedSliders M3PharmacyPosLock::Board() const {
    std::vector<float> heights;
    for (const M3PharmacyPosItem* item : m_PosItems) heights.push_back(item->m_trans->LocalPosition().y);
    return Sliders(std::move(heights));
}

// The item is found by its address, and one that is not in `m_PosItems` changes nothing. Every
// node is rewritten, as the links may have moved others, but each keeps its own x.
void M3PharmacyPosLock::OnDrag(const M3PharmacyPosItem& item, float by) {
    if (!IsPlayable()) return;
    const int slider = static_cast<int>(std::find(m_PosItems.begin(), m_PosItems.end(), &item) - m_PosItems.begin());
    if (!InRange(m_PosItems, slider)) return;
    PlayEffectNoSuccession(kMoveSound);
    LinkedSliders board = Board();
    board.Play({slider, by});
    for (int i = 0; i < Count(m_PosItems); ++i) {
        Node* node = m_PosItems[i]->m_trans;
        node->SetLocalPosition({node->LocalPosition().x, board.heights[i]});
    }
}

// The level test waits for the release, so sliders that pass through a level position in mid-drag
// do not open the lock.
void M3PharmacyPosLock::EndDrag() {
    if (!IsPlayable() || !Board().IsSolved()) return;
    m_IsSkip = false;
    LockOpen();
}

// Level sliders may lie well away from 0, so they are drawn there. The touch flags go first, or a
// finger still down could go on feeding drags.
void M3PharmacyPosLock::LockOpen() {
    if (!CanOpen()) return;
    for (M3PharmacyPosItem* item : m_PosItems) {
        item->m_IsBeginTouch = false;
        Tweens::MoveLocalY(item->m_trans, 0, kLevelSeconds);
    }
    LockBase::LockOpen();
}

void M3PharmacyPosLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    InitPos();
}

void M3PharmacyPosItem::Describe(Type<M3PharmacyPosItem>& type) {
    using Item = M3PharmacyPosItem;
    type.Field<&Item::m_trans>().Field<&Item::m_PosLock>().Field<&Item::ID>();
}

// References left empty in the data fall back to the item's own node and to a lock among its
// parents.
void M3PharmacyPosItem::OnLoaded() {
    if (!m_trans) m_trans = GetNode();
    if (!m_PosLock) m_PosLock = GetNode()->GetInParents<M3PharmacyPosLock>();
}

void M3PharmacyPosItem::OnBeginDrag(const PointerEvent&) {
    if (m_PosLock && m_PosLock->IsPlayable()) m_IsBeginTouch = true;
}

void M3PharmacyPosItem::OnDrag(const PointerEvent& event) {
    if (m_IsBeginTouch && m_PosLock) m_PosLock->OnDrag(*this, event.CanvasDelta().y);
}

void M3PharmacyPosItem::OnEndDrag(const PointerEvent&) {
    // The flag is cleared before the lock is looked at, so it never outlives the drag. A drag that
    // began while the lock was not playable ends here without a test.
    if (!std::exchange(m_IsBeginTouch, false) || !m_PosLock) return;
    m_PosLock->EndDrag();
}

void M3PharmacyPosItem::OnPointerUp(const PointerEvent& event) {
    // A release that ends a real drag is left to `OnEndDrag`, or its travel would be applied
    // twice.
    if (event.isDragging || !m_PosLock || !m_PosLock->IsPlayable()) return;
    const float by = event.CanvasPosition().y - event.CanvasPressPosition().y;
    if (by == 0) return;
    m_PosLock->OnDrag(*this, by);
    m_PosLock->EndDrag();
}

}  // namespace Hollowmere
