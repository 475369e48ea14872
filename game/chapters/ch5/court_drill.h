#pragma once

#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// A chain of numbers through neighbouring cells, as the court drill plays it: a cell is -1 when missing, 0 when empty
/// and else its number. Each move numbers an empty neighbour of the last numbered cell, and the chain then runs on by
/// itself through every neighbour that already holds the number after.
struct DrillChain {
    using Move = int;  ///< a cell
    static constexpr int kLast = 21;

    /// The empty neighbours of the last numbered cell; before the first numbering, every cell.
    std::vector<Move> Moves() const;
    void Play(Move cell) { Follow(cell); }
    bool IsSolved() const { return number >= kLast; }
    auto operator<=>(const DrillChain&) const = default;

    /// Gives the cell the next number and makes it the last.
    void Place(int cell);
    /// `Place`, then the chain runs on; the cells numbered, in turn.
    std::vector<int> Follow(int cell);
    /// The first neighbour of the last cell that holds the next number.
    std::optional<int> NextGiven() const;

    std::vector<int> cells;
    std::vector<std::vector<int>> neighbours;  ///< of each cell, in the order they are tried
    int last = -1, number = 0;
};

/// The court drill in the yard: cones on a grid, some with numbers chalked beside them, and one numbered 1. A tap on an
/// empty cone next to the last numbered one gives it the next number, and the numbers already there join on by
/// themselves. It opens once the chain has passed 20. A dead end needs the reset.
class C5BaskeballLock : public LockBase {
public:
    static void Describe(Type<C5BaskeballLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, the chain is numbered along `m_SkipKey`.
    void LockOpen() override;
    void LockReset() override;

    /// The chain as it stands, to be played by tapping the cells.
    DrillChain Board() const;
    const std::vector<int>& Numbers() const { return m_MyKey; }
    int LineCount() const { return static_cast<int>(m_LineList.size()); }

private:
    void CloseInit() override;
    void SetKey();
    void InitRest();
    void ChooseCircle(int cell, bool single);
    std::vector<int> GetChooseIndex(int cell) const;
    bool IsSelectedChoose(int cell) const;
    void ShowLight(int cell, bool on) const;
    void CloneLine(int cell);
    void ClearLine();
    void SetButton(int cell, bool isNumbered) const;
    void SetText(int cell, int number) const;
    int StartCell() const;
    bool IsMissing(int cell) const { return m_InitKey[cell] < 0; }

    std::vector<int> m_MyKey, m_InitKey;
    int m_Row = 5;
    std::vector<CustomArrays> m_MoveArrays;  ///< each cell's neighbours
    int m_ChooseVaule = 0;
    int m_BeforeSelect = -1, m_InitBeforeSelect = -1;
    /// The empty neighbours of the last numbered cell; none before the first numbering.
    std::optional<std::vector<int>> m_ChooseIndexList;
    bool m_IsTouch = false;
    Node* m_LineObject = nullptr;
    Node* m_LineParent = nullptr;
    std::vector<Node*> m_LineList;
    std::vector<SpriteRef> m_ChooseBgSprite;  ///< an empty cell's, a numbered one's
    std::vector<int> m_SkipKey;               ///< the chain after the start
};

}  // namespace Hollowmere
