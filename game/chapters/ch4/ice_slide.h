#pragma once

#include <compare>
#include <tuple>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The ice slide: a puck slides cell by cell until something stops it, and every cell it passes freezes behind it.
/// Cells hold 0 ice, 1 the start or the trail, 2 a rock, 3 and 4 arrows that turn it left and right, 5 a hole that
/// thaws the whole trail, 6 the far shore. A swipe against the last move undoes that move.
struct IceSlideBoard {
    enum class Move { Up, Down, Left, Right };
    /// A move, its cells in order from where it began.
    struct Record {
        int direction = 0;
        std::vector<int> cells;
    };
    /// The start cell, which a thaw frees for good and a reset freezes again.
    static constexpr int kStart = 51;
    enum Cell { kIce, kTrail, kRock, kTurnLeft, kTurnRight, kThaw, kShore };

    static int Opposite(int direction) { return direction ^ 1; }
    /// Whether a swipe that way undoes the last move.
    bool IsUndo(int direction) const { return !undo.empty() && Opposite(undo.back().direction) == direction; }

    // A slide, a cell at a time.
    void Begin(int direction);
    /// The next cell the slide enters, or -1 where it ends.
    int Advance();
    /// The puck is on `cell`; gives what the cell held. A thaw or the shore are dealt with here.
    int Enter(int cell);
    /// Pushes the move, unless it left no cell.
    void End();
    void Thaw();
    // An undo, a cell at a time: the last cell of the last move is given back, until only its first is left.
    int UndoStep();
    void UndoEnd();

    std::vector<Move> Moves() const;
    /// A whole slide, or a whole undo.
    void Play(Move move);
    bool IsSolved() const { return isOut; }
    /// Two boards are the same puzzle whatever moves lie further back on their undo stacks.
    std::tuple<const std::vector<int>&, const std::vector<int>&, int, int, bool> Key() const {
        return {map, resetKey, block, undo.empty() ? -1 : undo.back().direction, isOut};
    }
    std::strong_ordering operator<=>(const IceSlideBoard& other) const { return Key() <=> other.Key(); }
    bool operator==(const IceSlideBoard& other) const { return Key() == other.Key(); }

    std::vector<int> map, resetKey;
    int width = 1;
    int block = kStart;
    std::vector<Record> undo;
    bool isOut = false;

    Record current;
    int direction = 0;
    bool isTurned = false;
    int afterTurn = 0;
};

/// The ice slide on the lake. Its triggers are its cells; it is swiped, once the slider and the circular arrow are
/// used on it.
class M4BigIceCubeLock : public LockBase, public DragHandler {
public:
    static void Describe(Type<M4BigIceCubeLock>& type);

    void Check(DataCheck& check) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A move that way, as a swipe makes it, whatever the items and a move under way.
    void OnClickButton(int index);
    /// Hides the tip once both items are used.
    void SetShowTips();
    /// Skipped, the puck stands on the shore.
    void LockOpen() override;
    /// Ignored while the puck moves.
    void LockReset() override;

    IceSlideBoard Board() const { return m_Board; }
    bool IsMoving() const { return m_IsMove; }
    int TrailSegments() const { return static_cast<int>(m_LineRed.size()); }

private:
    void CloseInit() override;
    bool HasItems() const;
    void DrawCells();
    void PlaceBlock(int cell);
    void Swipe(int direction);
    void AutonMove();
    void AddSegment(int to);
    void AddM4BigIceCubeInfo();
    void ClearLine();
    void RetrogressPoint();

    std::vector<int> m_Key;
    int m_Row = 1, m_Column = 1;
    std::vector<SpriteRef> m_CubeSprite;
    Image* m_BlockImage = nullptr;
    Node* m_LineObject = nullptr;
    Node* m_Parent = nullptr;
    Image* m_showTips = nullptr;

    IceSlideBoard m_Board;
    int InitPointRed = IceSlideBoard::kStart, InitPointEnd = -1;
    int m_BeforeSelect = -1;
    std::vector<Node*> m_LineRed;
    bool IsTouchBegin = false;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
