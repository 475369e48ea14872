#pragma once

#include "engine/tween/tween.h"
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

/// A balance that opens when both pans carry the same weight. A tap chooses a thing, and the next says where it goes.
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

private:
    void OnClickPan(Location pan);
    /// Unchooses the chosen thing and returns it; null when there is none.
    M1MRBalanceItem* TakeChosen();
    void SetItemLocation(M1MRBalanceItem* item, Location location);
    void ChangeLocation(M1MRBalanceItem* a, M1MRBalanceItem* b);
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
