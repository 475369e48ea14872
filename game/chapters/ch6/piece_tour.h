#pragma once

#include <compare>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// A piece that moves over a board by a table of moves; every cell it stands on is visited. Solved once every cell
/// has been visited, revisits allowed.
struct PieceTour {
    using Move = int;  ///< the cell moved to

    std::vector<Move> Moves() const { return moves[cell]; }
    void Play(Move to);
    bool IsSolved() const;
    /// Walks to the nearest unvisited cell again and again. Nothing when some cell cannot be reached.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const PieceTour&) const = default;

    std::vector<int> visited;             ///< 1 for each cell visited
    std::vector<std::vector<int>> moves;  ///< the cells reachable from each in one move
    int cell = 0;
};

/// The nursery's rocking horse: it starts on a tile drawn at every set-up and moves by taps to tiles one move away,
/// which glow. Visited tiles stay lit. Each cell has a child "light" with a `FadeAuto`.
class C6BChessLock : public LockBase {
public:
    static void Describe(Type<C6BChessLock>& type);

    void Check(DataCheck& check) const override;
    /// Ignored while the piece glides: the tap would be judged from the cell it is leaving.
    void Btn_TriggerClick(int cell) override;
    /// A skip lights every cell that a move leads to.
    void LockOpen() override;
    /// Clears the visits and puts the piece back on the start drawn at set-up; a glide under way ends unfinished.
    void LockReset() override;

    PieceTour Board() const;
    /// The board from each start cell.
    std::vector<std::pair<std::string, PieceTour>> Deals() const;
    int ChooseIndex() const { return m_ChooseIndex; }
    int InitChooseIndex() const { return m_InitChooseIndex; }
    bool IsMoving() const { return m_IsMove; }

    std::vector<CustomArrays> m_MoveKey;
    Node* m_ChessTrans = nullptr;
    std::vector<int> m_Key;  ///< 1 for each visited cell

protected:
    void CloseInit() override;

private:
    void SetKey(int cell);
    void HideLight();
    void Arrive(int cell);
    Image* Light(int cell) const;

    int m_ChooseIndex = 0;
    int m_InitChooseIndex = 0;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
