#pragma once

#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

class HanoiTowerPart;

/// A column of the tower. Both lists go from the bottom up.
struct LockHaoiTowerInfo {
    static void Describe(Type<LockHaoiTowerInfo>& type);

    Node* m_VerticalLayout = nullptr;  ///< its first child is on top
    std::vector<int> m_Key;
    std::vector<HanoiTowerPart*> m_MyKey;  ///< the start
};

/// Discs that are dragged from the top of one column to that of another, whatever their sizes.
class LockHanoiTowerBase : public LockBase {
public:
    static void Describe(Type<LockHanoiTowerBase>& type);

    void Check(DataCheck& check) const override;
    void LockOpen() override;
    /// Puts the disc on the column over which it was let go, if any.
    void ChargeMove(HanoiTowerPart& part);
    void ChargeCorrect();

    const Rules::Towers& Towers() const { return m_Towers; }
    Rules::Towers Answer() const;
    Rules::TowerBoard Board() const { return {m_Towers, Answer()}; }

    std::vector<LockHaoiTowerInfo> m_Infos;
    std::vector<HanoiTowerPart*> m_Parts;  ///< disc k is entry k

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    Rules::Towers Start() const;
    std::optional<int> ColumnAt(Vec2 canvasPoint) const;
    /// Stacks the discs as `m_Towers` has them. Only the top ones of a playable lock take touches.
    void Stack() const;

    Rules::Towers m_Towers;
};

class HanoiTowerPart : public LockPiece {
public:
    static void Describe(Type<HanoiTowerPart>& type);

    int m_Key = -1;  ///< its place in the lock's list, unless given
    int m_ColIndex = 0;
    LockHanoiTowerBase* m_Lock = nullptr;

protected:
    const LockBase* Owner() const override { return m_Lock; }
    void Grab(const PointerEvent& eventData) override;
    void Drop() override;
    void PutBack() override;
};

}  // namespace Hollowmere
