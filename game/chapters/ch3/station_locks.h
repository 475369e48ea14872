#pragma once

#include <compare>
#include <vector>

#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// The key cabinet's dials as numbers: each swings one notch a tap, from 1 - `maxKey` up to `maxKey` - 1 and back.
struct SwingDials {
    using Move = int;

    /// The value after a tap, and whether the dial then lowers.
    static std::pair<int, bool> Swing(int value, bool isLowering, int maxKey);
    std::vector<Move> Moves() const;
    void Play(Move dial);
    bool IsSolved() const { return values == key; }
    auto operator<=>(const SwingDials&) const = default;

    std::vector<int> values, key;
    std::vector<bool> lowering;
    int maxKey = 2;
};

/// The station's key cabinet: dials that swing back and forth a notch at a time until each shows its target. Dials 0
/// and 2 turn by `angle` a notch, the others the other way.
class M3CSChildLock : public LockBase {
public:
    static void Describe(Type<M3CSChildLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, the dials stand at their targets first.
    void LockOpen() override;
    /// The start values again; each dial keeps the way it was swinging.
    void LockReset() override;

    SwingDials Board() const { return {m_MyKey, m_Key, m_Direction, m_MaxKey}; }

    int m_MaxKey = 2;
    std::vector<int> m_Key, m_initKey;

private:
    void OpenInit() override;
    void CloseInit() override;
    float Step(int dial) const { return static_cast<float>(dial == 0 || dial == 2 ? angle : -angle); }
    void SetDials(const std::vector<int>& values);

    std::vector<Node*> m_moveTrans;
    std::vector<int> m_MyKey;
    std::vector<bool> m_Direction;
    int angle = -45;
};

class M3CSKlotskiLock;

/// A block in the evidence box, which slides along its one axis: 0 across, 1 up and down, anything else never.
class M3CSKlotskiItem : public LockPiece {
public:
    static void Describe(Type<M3CSKlotskiItem>& type);

    bool IsAcross() const { return m_MoveType == 0; }
    bool Moves() const { return m_MoveType == 0 || m_MoveType == 1; }
    /// Where a block of its size stands on its first cell `cell`.
    Vec2 PlaceOf(Int2 cell) const;

    int m_PosX = 0, m_PosY = 0;
    int m_SizeX = 1, m_SizeY = 1;
    int m_MoveType = 0;
    int m_initPosX = 0, m_initPosY = 0;
    Vec2 m_initPoint{0};
    M3CSKlotskiLock* m_Lock = nullptr;

protected:
    const LockBase* Owner() const override;
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;

private:
    /// Cells free behind and ahead of it along its axis when it was grabbed: left or down, then right or up.
    int m_FreeBack = 0, m_FreeAhead = 0;
};

/// The station's evidence box: blocks dragged along their axes until the beat book stands on its target cell, and
/// slides out to the left.
class M3CSKlotskiLock : public LockBase {
public:
    static void Describe(Type<M3CSKlotskiLock>& type);

    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Check(DataCheck& check) const override;
    /// Solved, the book slides out first; skipped, the blocks stay where they are.
    void LockOpen() override;
    /// Every block back on its start cell, one being dragged or sliding included.
    void LockReset() override;

    /// As the blocks stand, in the triggers' order, with the book's target.
    Rules::SlidingPuzzle Puzzle() const;
    int FreeRun(const M3CSKlotskiItem& item, Int2 direction) const;
    void DragEnd(M3CSKlotskiItem& item, int free);

    int m_SizeX = 0, m_SizeY = 0;
    float m_GridSize = 0;
    Vec2 m_ExcursionPoint{0};
    M3CSKlotskiItem* m_TargetItem = nullptr;
    int m_TargetX = 0, m_TargetY = 0;

private:
    std::vector<M3CSKlotskiItem*> m_AllItems;
    bool m_IsSliding = false;  ///< the book on its way out
};

}  // namespace Hollowmere
