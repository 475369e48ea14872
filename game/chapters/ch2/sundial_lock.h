#pragma once

#include "engine/input/pointer.h"
#include "game/chapters/ch2/coupled_rings.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

class OperationItem;

/// The sundial's three rings, each dealt a start angle of its own. Dragging a ring turns it, and turns its neighbours
/// back by as much; the rings hold when they line up within `m_Excursion` degrees. The rules are `CoupledRings`.
class M2SPWR2CircleRotateLock : public LockBase {
public:
    static void Describe(Type<M2SPWR2CircleRotateLock>& type);

    void Check(DataCheck& check) const override;
    /// A ring is turned by dragging it, not by a tap.
    void Btn_TriggerClick(int) override {}
    /// A skip turns every ring, and what follows them, to 0.
    void LockOpen() override;
    /// Back to the angles dealt, which are not dealt again.
    void LockReset() override;

    void OnBeginDrag(int index);
    void OnDrag(int index, const PointerEvent& event);
    void OnEndDrag(int index);
    void CircleRotate(int index, float move);

    /// The rings as they now lie.
    CoupledRings Board() const;
    /// Starts that the deal draws.
    std::vector<std::pair<std::string, CoupledRings>> Deals() const;
    const std::vector<Node*>& Rings() const { return m_moveTrans; }

private:
    void CloseInit() override;
    void InitRotate();
    void TurnTo(Node* ring, float degrees) const;

    std::vector<Node*> m_moveTrans, m_MainMoveTrans;
    std::vector<int> m_initKey, m_MyKey;
    std::vector<bool> m_IsMove;
    int m_Excursion = 10;
};

/// A ring on the sundial, which hands its drags to the lock.
class M2SPWR2CircleItem : public Component, public DragHandler {
public:
    static void Describe(Type<M2SPWR2CircleItem>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int ID = 0;
    M2SPWR2CircleRotateLock* m_Lock = nullptr;
};

/// The ring of stones: picture wheels that turn once a stone is on each of its places.
class M2SPWR2MagicCircle : public LockSpriteBase {
public:
    static void Describe(Type<M2SPWR2MagicCircle>& type);

    void Check(DataCheck& check) const override;
    /// Whichever place wants the stone in hand takes it, wherever the tap fell.
    void OnClickRock(int index);
    void DelayStartStartChat();

private:
    std::vector<OperationItem*> m_RockItem;
};

}  // namespace Hollowmere
