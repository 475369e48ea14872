#pragma once

#include "engine/tween/tween.h"
#include "game/chapters/ch1/balance_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A thing that can be weighed.
class M1MRBalanceItem : public Component {
public:
    enum class BalanceItemLocation { LocationTable, BalanceLeft, BalanceRight };

    static void Describe(Type<M1MRBalanceItem>& type);

    void Check(DataCheck& check) const override;
    void OnStart() override;
    void ChooseItem();
    void CancelChooseItem();
    void InitItem();

    int m_Weight = 0;
    Image* m_ItemImage = nullptr;
    BalanceItemLocation m_ItemLocation = BalanceItemLocation::LocationTable;

private:
    Vec2 m_initPoint{0};
};

/// A balance that opens when both pans carry the same weight, by the rules of a `BalanceBoard`.
class M1MRBalancePop : public LockBase {
public:
    enum class BalanceState { BalanceNone, BalanceTable, BalanceLeft, BalanceRight };
    using Location = M1MRBalanceItem::BalanceItemLocation;

    static void Describe(Type<M1MRBalancePop>& type);

    void Check(DataCheck& check) const override;
    void LockOpen() override;
    void LockReset() override;

    void OnClickItem(int index);
    void OnClickTable();
    void OnClickBalanceLeft() { OnClickPan(Location::BalanceLeft); }
    void OnClickBalanceRight() { OnClickPan(Location::BalanceRight); }

    int GetItemWeight(Location location) const;
    int GetItemCount(Location location) const;
    BalanceBoard Board() const;
    /// The thing that a `BalanceBoard` move taps.
    const std::vector<M1MRBalanceItem*>& Things() const { return m_Item; }
    Image* Pan(Location pan) const { return pan == Location::BalanceLeft ? m_leftBalance : m_rightBalance; }

private:
    void OnClickPan(Location pan);
    /// Plays a move on the board, and shows what it did.
    BalanceBoard::Outcome Tap(BalanceBoard::Move move);
    /// Unchooses the chosen thing and returns it; null when there is none.
    M1MRBalanceItem* TakeChosen();
    void SetItemLocation(M1MRBalanceItem* item, Location location);
    void Place(M1MRBalanceItem* item, Location location) const;
    void WeightAction();
    void StopSwinging() const;

    std::vector<M1MRBalanceItem*> m_Item;
    Image* m_middleImage = nullptr;  ///< the beam, from which the pans hang
    Image* m_leftBalance = nullptr;
    Image* m_rightBalance = nullptr;
    std::vector<Node*> m_AddBalance;  ///< by `Location`; each lays out what lies on it
    BalanceState m_State = BalanceState::BalanceNone;
    int m_ChooseIndex = -1;
};

}  // namespace Hollowmere
