/*
 * Adds a line count to a text, and a component that passes its text id to the UI root when tapped.
 */
#include "game/windows/widgets/text_widgets.h"

#include "engine/scene/type.h"
#include "engine/text/text_layout.h"
#include "game/flow/ui_root.h"

namespace Hollowmere {

REGISTER_COMPONENT(PPText);

int PPText::VisibleLines() const {
    // Counts the lines of the present layout, so wrapped lines count too.
    return static_cast<int>(Layout().Lines().size());
}

REGISTER_COMPONENT(ComponentFloatingText);

void ComponentFloatingText::Describe(Type<ComponentFloatingText>& type) {
    type.Field<&ComponentFloatingText::m_TextId>();
}

void ComponentFloatingText::OnPointerClick(const PointerEvent&) {
    UIRoot::Instance().ShowTop(m_TextId);
}

}  // namespace Hollowmere
