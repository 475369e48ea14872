#pragma once

#include "engine/tween/tween.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The tombstone, whose name is mended with blocks from the bag.
class M1CTombstonePop : public BagPopBase {
public:
    static void Describe(Type<M1CTombstonePop>& type);

    void OnClickUseItem();

private:
    std::vector<OperationItem*> m_Item;
};

/// The hollow tree, before which moths fly to and fro.
class M1CTreeHolePop : public BagPopBase {
public:
    static void Describe(Type<M1CTreeHolePop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    /// Sends one moth out and back, again and again, each time at another pace.
    void FlayAction(int index);
    /// Ends all their rounds.
    void FlyAction();

private:
    static void FlyMove(const Image* moth, Vec2 point, float facing, float seconds);

    std::vector<Image*> m_flyImage;
    std::vector<Tween> m_Flyseq;
    std::vector<Vec2> m_movePoint, m_backPoint;
};

}  // namespace Hollowmere
