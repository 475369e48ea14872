#pragma once

#include <vector>

#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// The turning table's rules: a token on stops joined by tracks, and an inner disc whose quarter turns choose which
/// tracks there are. Stops 0-23 are the fixed ring's, those above 23 the disc's.
struct RoundTable {
    enum Move { kGo, kTurn };
    static constexpr int kTurns = 4;
    static constexpr int kGoal = 10;
    static constexpr int kRingStops = 24;

    std::vector<Move> Moves() const { return {kGo, kTurn}; }
    void Play(Move move);
    bool IsSolved() const { return stop == kGoal; }
    auto operator<=>(const RoundTable&) const = default;

    /// The first track of the current turn that lists the token's stop; null when none does.
    const std::vector<int>* Track() const;
    /// The stops that a go visits in turn; empty when the token is on no track.
    std::vector<int> Visits() const;

    std::vector<std::vector<std::vector<int>>> tracks;  ///< by turn, then by track, its stops in order
    int stop = 0, turn = 0;
};

/// The bedroom's turning table: a go button sends the token along its track, a turn button turns the inner disc a
/// quarter clockwise, and the token that ends a move on stop 10 opens it.
class C6MBroundTableLock : public LockBase {
public:
    static void Describe(Type<C6MBroundTableLock>& type);

    void Check(DataCheck& check) const override;
    /// The go button.
    void Btn_TriggerClick(int index) override;
    void OnClickRotate();
    /// Not while the disc turns or the token moves: the turn, the token and the disc go back to the start.
    void LockReset() override;

    RoundTable Board() const;
    bool IsBusy() const { return m_IsRotate || m_IsMove; }

private:
    void CloseInit() override;
    void Step(std::vector<int> visits, int at);
    /// Puts the token under the disc for a stop on it, else under the ring, where it stands on screen.
    void Carry(int stop) const;

    Node* m_PointerTrans = nullptr;
    std::vector<Node*> m_MoveTrans;
    Node* m_OuterParent = nullptr;
    Node* m_InParent = nullptr;
    std::vector<CustomArrays> m_ContraryKey, m_ContraryKey1, m_ContraryKey2, m_ContraryKey3;
    int m_MoveIndex = 0, m_InitIndex = 0, m_Rotate = 0;
    bool m_IsRotate = false, m_IsMove = false;
};

}  // namespace Hollowmere
