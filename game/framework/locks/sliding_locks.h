#pragma once

#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"
#include "game/framework/locks/puzzle_rules.h"

// Boards whose pieces slide into free cells. A solved one of the two dragged kinds shows its start after a reload.

namespace Hollowmere {

class HeroChess;
class LockKlotskiDragItem;

/// Bars that are dragged along free runs until that of trigger 0 stands on the target cell.
class LockKlotskiBase : public LockBase {
public:
    static void Describe(Type<LockKlotskiBase>& type);

    void Check(DataCheck& check) const override;
    /// As it stands, with the blocks in the triggers' order.
    Rules::SlidingBoard Board() const;
    /// The board with its goal.
    Rules::SlidingPuzzle Puzzle() const;
    /// How many cells the block can slide that way.
    int FreeRun(const LockKlotskiDragItem& item, Int2 direction) const;
    void DragEnd();

    int m_SizeX = 0, m_SizeY = 0;
    float m_GridSize = 0;
    int m_TargetX = 0, m_TargetY = 0;

protected:
    void CloseInit() override;
};

/// A bar, on a trigger's node.
class LockKlotskiDragItem : public LockPiece {
public:
    enum class MoveType { Horizontal, Vertical, Both };

    static void Describe(Type<LockKlotskiDragItem>& type);

    using LockPiece::Init;
    void Init(LockKlotskiBase* lock) { m_Lock = lock; }
    Rules::SlidingBoard::Block Block() const { return {{m_PosX, m_PosY}, {m_SizeX, m_SizeY}}; }
    bool Slides(Int2 direction) const {
        return m_MoveType != (direction.x != 0 ? MoveType::Vertical : MoveType::Horizontal);
    }

    int m_PosX = 0, m_PosY = 0;
    int m_SizeX = 1, m_SizeY = 1;
    MoveType m_MoveType = MoveType::Horizontal;

protected:
    const LockBase* Owner() const override { return m_Lock; }
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;

private:
    Vec2 PlaceAfter(Int2 step) const { return m_GrabbedAt + Rules::CellOffset(step, Vec2(m_Lock->m_GridSize)); }

    LockKlotskiBase* m_Lock = nullptr;
};

/// The board of four by five cells, whose big piece must reach the middle of the bottom edge.
/// Its pieces are the `HeroChess` below it.
class LockHuaRongDaoGame : public LockBase {
public:
    static constexpr Int2 kSize{4, 5}, kExit{1, 3};

    static void Describe(Type<LockHuaRongDaoGame>& type);

    void Check(DataCheck& check) const override;
    std::vector<HeroChess*> Pieces() const;
    /// As it stands, with the blocks in the order of `Pieces`.
    Rules::SlidingBoard Board() const;
    /// The board with its goal.
    Rules::SlidingPuzzle Puzzle() const;
    bool CanMove(const HeroChess& piece, Int2 direction) const;
    void ChargeCaoCaoEscape();

    HeroChess* m_CaoCaoHero = nullptr;
};

/// A piece of that board. A drag moves it one cell.
class HeroChess : public LockPiece {
public:
    enum class Shape { Tall, Big, Wide, Small };

    static void Describe(Type<HeroChess>& type);

    void OnLoaded() override;
    Rules::SlidingBoard::Block Block() const;
    /// Back to `m_RegionX`, `m_RegionY` and `m_RegionPos`.
    void ResetInfo();

    LockHuaRongDaoGame* m_BagPop = nullptr;  ///< the lock above it, unless set
    Vec2 m_RegionPos{0};
    int m_RegionX = 0, m_RegionY = 0;
    Shape m_Type = Shape::Tall;
    int m_NowPosX = 0, m_NowPosY = 0;
    int m_interval = 48, m_interval_y = 48;

protected:
    const LockBase* Owner() const override { return m_BagPop; }
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;

private:
    Vec2 PlaceAfter(Int2 step) const { return m_GrabbedAt + Rules::CellOffset(step, Vec2(m_interval, m_interval_y)); }
};

/// A board on which a tapped piece moves to its first empty neighbour. Trigger c is cell c.
class LockChessMoveBase : public LockBase {
public:
    static void Describe(Type<LockChessMoveBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// A skip sets every piece on its solved cell.
    void LockOpen() override;
    Rules::HopBoard Board() const { return {m_MyKey, m_Key, m_ColCount}; }

    std::vector<Node*> m_MoveTrans;  ///< piece n is entry n - 1
    int m_ColCount = 0;
    Vec2 m_RegionPos{0}, m_Distance{0};
    std::vector<int> m_Key, m_MyKey;  ///< for each cell: 0 empty, -1 blocked, or its piece

protected:
    void OpenInit() override;

private:
    Vec2 PlaceOf(int cell) const;
    void PlaceSolved() const;
};

}  // namespace Hollowmere
