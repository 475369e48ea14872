#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/ui/text.h"
#include "game/data/namespace.h"

namespace Hollowmere {

/// A text that, with best fit on, steps down a point at a time until every character shows.
class PPText : public Text {
public:
    int VisibleLines() const;
};

/// Shows a top message when tapped.
class ComponentFloatingText : public Component, public PointerClickHandler {
public:
    static void Describe(Type<ComponentFloatingText>& type);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_TextId;
};

}  // namespace Hollowmere
