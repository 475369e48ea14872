#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A ball on a tray of tiles, which rolls a tile at a time; the tile it leaves falls away. Cells are counted row by
/// row and hold -1 where there is no tile, 0 a tile and 1 the ball's start. It is solved when the ball stands on the
/// last tile.
struct CabinetWalk {
    using Move = int;  ///< 0 up, 1 down, 2 left, 3 right
    static constexpr int kNoTile = -1;

    /// The cell the ball would roll to, or -1 where the edge or a missing tile stops it.
    int Target(int cell, int direction) const;
    std::vector<Move> Moves() const;
    void Play(Move direction);
    int TilesLeft() const;
    bool IsSolved() const { return TilesLeft() == 1; }
    auto operator<=>(const CabinetWalk&) const = default;

    std::vector<int> cells;
    int ball = 0;
    int width = 6;   ///< cells in a row
    int height = 4;  ///< rows
};

/// The office cabinet's tray: four arrows roll the ball, and the tile it leaves drops once it has arrived. The tiles
/// and the ball share a parent, so the ball rolls to a tile's own place. A dead end is left by the reset.
class M5OCabinetLock : public LockBase {
public:
    static void Describe(Type<M5OCabinetLock>& type);

    void Check(DataCheck& check) const override;
    /// Ignored while the ball rolls.
    void Btn_TriggerClick(int direction) override;
    /// A skip drops every tile.
    void LockOpen() override;
    /// Ignored while the ball rolls: its arrival would drop a tile of the board put back.
    void LockReset() override;

    int MoveIndex(int cell, int direction) const { return Board().Target(cell, direction); }
    bool IsMoving() const { return m_IsMove; }
    CabinetWalk Board() const;

    std::vector<int> m_MyKey;  ///< the layout, which the walk then changes
    std::vector<Image*> m_ChunkImage;
    Node* m_BallTrans = nullptr;
    int m_Row = 6;   ///< cells in a row
    int m_List = 4;  ///< rows

private:
    void CloseInit() override;
    void InitKey();
    void Arrive(int from, int to);

    std::vector<int> m_InitKey;
    int m_BallIndex = 0;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
