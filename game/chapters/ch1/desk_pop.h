#pragma once

#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The laboratory's desk, with a mortar and a funnel that each take their ingredients from the bag.
class M1MRDesk1Pop : public BagPopBase {
public:
    static void Describe(Type<M1MRDesk1Pop>& type);

    void Check(DataCheck& check) const override;
    void OnClickUtensil();
    void OnClickFunnel();

private:
    std::vector<OperationItem*> m_UseItemAnim;  ///< three for the mortar, then the funnel's
};

}  // namespace Hollowmere
