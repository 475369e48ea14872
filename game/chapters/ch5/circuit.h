#pragma once

#include <array>
#include <compare>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A piece of the circuit: its cell (x right, y down), how it may slide (0 across only, 1 up and down only, 2 both
/// ways, 3 never) and the terminal on each side, up, down, left and right: 0 none, k a terminal of line type k.
struct CircuitPiece {
    int x = 0, y = 0;
    int moveType = 0;
    std::array<int, 4> sides{};
    auto operator<=>(const CircuitPiece&) const = default;
};

/// The circuit in the corridor's fuse box: square pieces one to a cell, which slide into a free neighbouring cell as
/// their type lets them, and some of which turn by a quarter clockwise. It is solved when every terminal meets a
/// terminal of the same type on the neighbouring piece.
struct CircuitBoard {
    enum Way { kUp, kDown, kLeft, kRight, kTurn };
    struct Move {
        int piece = 0;
        int way = kUp;  ///< a side to slide towards, or a turn
        auto operator<=>(const Move&) const = default;
    };

    /// The side facing the other way.
    static int Opposite(int side) { return side ^ 1; }
    /// The cell one step towards a side.
    static Int2 Step(Int2 cell, int side);
    /// The terminals after a quarter turn clockwise: up takes left's, right up's, down right's and left down's.
    static std::array<int, 4> Turned(const std::array<int, 4>& sides);
    /// The way a drag's canvas delta slides a piece: a rise or fall of 5 is tested first, and never falls back.
    static std::optional<int> WayOf(Vec2 delta);

    bool IsInside(Int2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < sizeX && cell.y < sizeY; }
    /// The piece on a cell, or -1.
    int PieceAt(Int2 cell) const;
    bool CanSlide(int piece, int way) const;
    /// Every terminal of the piece meets its like.
    bool IsAllConnect(int piece) const;
    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const;
    auto operator<=>(const CircuitBoard&) const = default;

    int sizeX = 0, sizeY = 0;
    std::vector<CircuitPiece> pieces;
    std::vector<int> turnable;  ///< the pieces that have a turn button
};

class M5C3KlotskiLock;

/// A piece of the circuit. It shows its movement type on its child image "arrow" and each terminal on one of
/// `m_DirectionImage`, and passes each drag event to its lock.
class M5C3KlotskiItem : public Component, public DragHandler {
public:
    static void Describe(Type<M5C3KlotskiItem>& type);

    void OnDrag(const PointerEvent& event) override;

    /// Shows the arrow and the terminals, places the piece on its cell and records where it starts.
    void Init(M5C3KlotskiLock* lock, const std::vector<SpriteRef>& lineSprite,
              const std::vector<SpriteRef>& typeSprite);
    /// Back to the recorded start, unturned.
    void InitPoint();
    /// Turns the terminals a quarter clockwise.
    void Rotate();
    /// On its solved cell, turned as it is there.
    void Skip();
    /// How many quarter turns clockwise `m_MoveRoate` stands for.
    int SolvedTurns() const;
    /// As the board sees it. Sides past the fourth are not read.
    CircuitPiece Piece() const;
    /// The terminals as the piece started.
    std::array<int, 4> StartSides() const;

    int m_PosX = 0, m_PosY = 0;
    int m_SizeX = 1, m_SizeY = 1;
    int m_MoveType = 0;
    std::vector<int> m_DirectionIndex;  ///< up, down, left, right
    std::vector<Image*> m_DirectionImage;
    int m_MovePosX = 0, m_MovePosY = 0;
    float m_MoveRoate = 0;
    M5C3KlotskiLock* m_Lock = nullptr;

    int m_initPosX = 0, m_initPosY = 0;
    Vec2 m_initPoint{0};
    std::vector<int> m_InitDirectionIndex;
};

/// The fuse box's circuit lock. A slide takes 0.5 s and a turn 0.3 s; a reset waits for neither, so it is ignored
/// while one runs, and a solved circuit takes no more slides or turns.
class M5C3KlotskiLock : public LockBase {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTurnSeconds = 0.3f;

    static void Describe(Type<M5C3KlotskiLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// Skipped, every piece jumps to its solved cell and turn.
    void LockOpen() override;
    void LockReset() override;

    /// One drag event of a piece: at most one cell.
    void DragMove(M5C3KlotskiItem* piece, float dx, float dy);
    void OnClickRotate(int piece);

    /// Where a cell lies in the layout.
    Vec2 CellPoint(int x, int y) const;
    CircuitBoard Board() const;
    /// The board as the solved cells and turns lay it out.
    CircuitBoard SolvedBoard() const;
    bool IsBusy() const { return m_IsMove || m_Turning > 0; }
    const std::vector<std::vector<int>>& CheckBoard() const { return m_CheckBoard; }

private:
    void OpenInit() override;
    void UpdateCheckBoard();
    /// Opens the lock when every terminal meets its like.
    void CanConnect();
    void ShowSolved();

    int m_SizeX = 0, m_SizeY = 0;
    float m_GridSize = 100;
    Vec2 m_ExcursionPoint{0};
    std::vector<Node*> m_PointTrans;
    std::vector<M5C3KlotskiItem*> m_AllItems;
    std::vector<SpriteRef> m_LineSprite, m_TypeSprite;
    std::vector<int> m_TurnPieces;  ///< the pieces that have a turn button, as the search may turn them

    std::vector<std::vector<int>> m_CheckBoard;
    bool m_IsMove = false;
    int m_Turning = 0;
};

}  // namespace Hollowmere
