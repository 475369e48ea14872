#pragma once

#include "engine/input/pointer.h"
#include "game/framework/pop_base.h"

// The dispensary's hatch: a blind with a cord, a tongue behind it, and the doll behind that.

namespace Hollowmere {

class OperationItem;

/// Something that is pulled down. Let go early it slides back; pulled all the way it completes a hotspot.
class M1L2CurtainTongue : public Component, public DragHandler {
public:
    static void Describe(Type<M1L2CurtainTongue>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Node* m_drawstringTrans = nullptr;
    float minY = 0, maxY = 0;  ///< `maxY` is also the speed at which it slides back
    OperationItem* m_shadowItem = nullptr;

protected:
    virtual void OnGrabbed() {}
    /// From 1 at the top to 0 when it is pulled all the way.
    virtual void OnPulled(float /*left*/) {}
    virtual void OnSlideBack(float /*seconds*/) {}

private:
    float m_StartHeight = 0;
    bool m_isAutoBack = false;
};

/// The same for a cord, which rolls a blind up.
class M1L2CurtainDrawstring : public M1L2CurtainTongue {
public:
    static void Describe(Type<M1L2CurtainDrawstring>& type);

    void Check(DataCheck& check) const override;

    Node* m_curtainTran = nullptr;
    float m_minH = 0, m_maxH = 0;

private:
    void OnGrabbed() override;
    void OnPulled(float left) override;
    void OnSlideBack(float seconds) override;
};

/// It swallows the drags that miss the cord.
class M1L2CurtainPop : public BagPopBase, public DragHandler {};

/// The doll's close-up in the bag.
class M1L2ChildBagPop : public BagPopBase {
public:
    static void Describe(Type<M1L2ChildBagPop>& type);

    /// Turns the room over, if it can be turned, and closes.
    void ChildMove();
};

}  // namespace Hollowmere
