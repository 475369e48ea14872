#pragma once

#include <vector>

#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The collapse's door close-up. It leads on to the door itself once every one of its hotspots is done.
class C4CollapseDoorPop : public BagPopBase {
public:
    static void Describe(Type<C4CollapseDoorPop>& type);

    void Check(DataCheck& check) const override;
    /// The hint, once for each hotspot that is done.
    void FaileTipe() const;
    void OpenDoor() const;

private:
    std::vector<OperationItem*> m_Item;
    BagPopBase* m_Door = nullptr;
};

/// The collapse's beams, which shake when tapped.
class C4CollapseWoodPop : public BagPopBase {
public:
    static void Describe(Type<C4CollapseWoodPop>& type);

    void ShakeWood(int index) const;

private:
    std::vector<Node*> m_WoodTrans;
};

}  // namespace Hollowmere
