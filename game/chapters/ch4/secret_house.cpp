#include "engine/scene/type.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The box in the secret house, close up.
class C4ShBoxPop : public BagPopBase {
public:
    static void Describe(Type<C4ShBoxPop>& type) { type.Extends<BagPopBase>(); }
};

REGISTER_COMPONENT(C4ShBoxPop);

}  // namespace Hollowmere
