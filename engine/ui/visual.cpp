/*
 * Has the picture drawn anew, on disabling in any case and otherwise only while running.
 */
#include "engine/ui/visual.h"

#include "engine/runtime.h"

namespace Engine {

void Visual::OnDisable() {
    Invalidate();
}

void Visual::Redraw() const {
    if (IsRunning()) Invalidate();
}

}  // namespace Engine
