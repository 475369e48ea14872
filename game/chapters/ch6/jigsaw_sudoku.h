#pragma once

#include <compare>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// A nine by nine grid whose nine patches are irregular, cells row by row; 0 is an empty cell. Every row, column and
/// patch of the answer holds 1 to 9 once. Only the stored solution counts as solved.
struct JigsawSudoku {
    static constexpr int kSide = 9;
    static constexpr int kCells = kSide * kSide;
    using Move = std::pair<int, int>;  ///< a cell and the digit written there

    /// The digits that no other cell of its row, column or patch holds.
    std::vector<int> Candidates(int cell) const;
    /// A digit in an empty cell where its row, column and patch allow it.
    std::vector<Move> Moves() const;
    void Play(const Move& move) { cells[move.first] = move.second; }
    bool IsSolved() const { return cells == solution; }
    /// Fills the grid as a player reasons: each step writes the one digit a cell can take, or the one cell of a row,
    /// column or patch that can take a digit. Nothing when such steps stop short of the solution.
    std::optional<std::vector<Move>> Solve() const;
    /// Each patch is nine connected cells, and the solution holds 1 to 9 once in every row, column and patch.
    bool IsWellFormed() const;
    auto operator<=>(const JigsawSudoku&) const = default;

    std::vector<int> cells, solution;
    std::string patches;  ///< a letter for each cell, the same for the cells of one patch
};

/// The nursery's quilt: one of three stored boards is drawn at every set-up, its patches drawn on the picture behind
/// the cells. A chosen cell steps 1 to 9 at each tap, or takes the digit of a number button; the given cells take no
/// taps. Everything shown is repeated on the quilt in the room (`m_Main...`). Every cell and number button has a
/// child "Text" with an outline, which givens lose.
class C6BSudokuLock : public LockBase {
public:
    static void Describe(Type<C6BSudokuLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int cell) override;
    /// Writes digit `n` into the chosen cell. The buttons are not triggers and do nothing once the quilt is solved.
    void Btn_NumberClick(int n);
    /// A skip writes the solution into every cell first.
    void LockOpen() override;
    /// Back to the givens, with no cell chosen.
    void LockReset() override;

    /// The drawn board as the player sees it.
    JigsawSudoku Board() const;
    /// The three stored boards, each from its givens.
    std::vector<std::pair<std::string, JigsawSudoku>> Deals() const;
    int KeyIndex() const { return m_KeyIndex; }
    int ChooseIndex() const { return m_ChooseIndex; }

    std::vector<Image*> m_MainTriggers;
    std::vector<Image*> m_NumberButton, m_MainNumberButton;
    Image* m_ChooseImage = nullptr;
    Image* m_BgImage = nullptr;
    Image* m_MainBgImage = nullptr;
    std::vector<SpriteRef> m_BgSprite;  ///< one patch picture for each stored board
    std::vector<Color> m_TextColor;     ///< the givens', then the player's and the buttons'

private:
    void CloseInit() override;
    void InitData();
    void IsOver();
    void Write(int cell, int digit);
    void Choose(int cell);

    std::vector<CustomArrays> m_Key, m_NoTouchIndex;
    int m_KeyIndex = 0;
    std::vector<int> m_MyKey, m_InitKey;
    int m_ChooseIndex = -1;
};

}  // namespace Hollowmere
