/*
 * Registers both mask components and describes the one setting of Mask.
 */
#include "engine/ui/mask.h"

#include "engine/scene/type.h"

namespace Engine {

REGISTER_COMPONENT(RectMask);

REGISTER_COMPONENT(Mask);
void Mask::Describe(Type<Mask>& type) {
    type.Field("show", &Mask::m_ShowsGraphic);
}

}  // namespace Engine
