#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The science room's pegboard: seven by seven holes, numbered row by row, each in one of `states` states that a tap
/// steps round; state 1 is a peg. Every column and every row has a count of pegs it wants. A tap on any hole is a move.
struct PegBoard {
    using Move = int;
    static constexpr int kSide = 7;
    static constexpr int kPeg = 1;

    /// Every hole and count there, as a set-up leaves them.
    bool IsWhole() const;
    /// Pegs still missing in a column or a row: negative when it has too many.
    int ColumnMissing(int column) const;
    int RowMissing(int row) const;
    std::vector<Move> Moves() const;
    void Play(Move hole);
    bool IsSolved() const;
    /// Places the pegs row by row in the columns that still want the most (which finds a board whenever the counts
    /// admit one), then taps each hole round to what that board wants.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const PegBoard&) const = default;

    std::vector<int> holes;
    int states = 2;
    std::vector<int> columns, rows;  ///< the counts wanted
};

/// The pegboard. Its counts are dealt at every set-up as two shuffles of 1, 2, 3, 4, 5, 6, 3, which always admit a
/// board; each counter shows the pegs still missing, and the lock opens on the tap that brings all fourteen to 0.
/// `m_RowNumber` holds the columns' counters and `m_ListNumber` the rows'. Each counter image has a child "Text" and a
/// child "circle", and each hole a child "circle" that shows its state.
class M5C2ConcealedLock : public LockBase {
public:
    static constexpr int kCounts[PegBoard::kSide] = {1, 2, 3, 4, 5, 6, 3};

    static void Describe(Type<M5C2ConcealedLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int cell) override;
    void LockReset() override;
    /// Raise a column's or a row's count by one, round 7, and start again. They can make the board unsolvable, so
    /// a scene does not bind them.
    void OnClickRow(int column);
    void OnClickList(int row);

    /// The board as dealt at the set-up; its moves are the holes' numbers, so the player's taps.
    PegBoard Board() const;
    const std::vector<int>& ColumnCounts() const { return m_InitRowNumber; }
    const std::vector<int>& RowCounts() const { return m_InitListNumber; }

private:
    void CloseInit() override;
    void InitNumber();
    void UpdateText();
    void SetText(Image* counter, int number) const;
    void SetCircleSprite(int cell) const;

    int m_Row = PegBoard::kSide;
    std::vector<int> m_MyKey, m_InitKey;
    std::vector<SpriteRef> m_CircleSprite;
    std::vector<Image*> m_RowImage, m_ListImage;
    std::vector<int> m_RowNumber, m_InitRowNumber, m_ListNumber, m_InitListNumber;
};

}  // namespace Hollowmere
