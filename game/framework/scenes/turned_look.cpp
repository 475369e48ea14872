/*
 * Shows one of two lists of nodes by which way up the room is drawn, judged afresh from the sign
 * of the world scale on each enable and update, with no state of its own kept.
 */
#include "game/framework/scenes/turned_look.h"

#include <algorithm>

#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace Hollowmere {

REGISTER_COMPONENT(TurnedLook);

void TurnedLook::Describe(Type<TurnedLook>& type) {
    type.Field<&TurnedLook::m_Upright>().Field<&TurnedLook::m_Turned>();
}

bool TurnedLook::IsTurned() const {
    return GetNode()->WorldScale().y < 0;
}

double TurnedLook::SecondsUntilDue() const {
    const bool turned = IsTurned();
    const auto isWrong = [](const std::vector<Node*>& nodes, bool shown) {
        return std::ranges::any_of(nodes, [shown](const Node* node) { return node && node->IsActive() != shown; });
    };
    return Time::DueWhile(isWrong(m_Upright, !turned) || isWrong(m_Turned, turned));
}

void TurnedLook::Follow() {
    const bool turned = IsTurned();
    // Only nodes whose state differs are written, so a settled look makes no SetActive calls; null
    // entries are skipped.
    for (Node* node : m_Upright)
        if (node && node->IsActive() == turned) node->SetActive(!turned);
    for (Node* node : m_Turned)
        if (node && node->IsActive() != turned) node->SetActive(turned);
}

}  // namespace Hollowmere
