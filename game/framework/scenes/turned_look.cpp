#include "game/framework/scenes/turned_look.h"

#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(TurnedLook);

void TurnedLook::Describe(Type<TurnedLook>& type) {
    type.Field<&TurnedLook::m_Upright>().Field<&TurnedLook::m_Turned>();
}

void TurnedLook::Follow() {
    const bool turned = GetNode()->WorldScale().y < 0;
    for (Node* node : m_Upright)
        if (node && node->IsActive() == turned) node->SetActive(!turned);
    for (Node* node : m_Turned)
        if (node && node->IsActive() != turned) node->SetActive(turned);
}

}  // namespace Hollowmere
