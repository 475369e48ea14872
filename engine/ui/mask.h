#pragma once

#include "engine/ui/visual.h"

namespace Engine {

/// Nothing below the node is seen or touched outside its upright bounds. Cheaper than a `Mask`.
class RectMask : public Visual {
public:
    RectMask() : Visual(Role::RectMask) {}
};

/// What is below the node is seen only through the node's own graphic, and touched only within its rectangle.
class Mask : public Visual {
public:
    Mask() : Visual(Role::Mask) {}
    static void Describe(Type<Mask>& type);

    /// Whether the graphic is itself drawn.
    bool ShowsGraphic() const { return m_ShowsGraphic; }

private:
    bool m_ShowsGraphic = true;
};

}  // namespace Engine
