#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

/// The folder of cases. It is a part of the start window.
class Window_Dossier : public WindowBase {
public:
    /// Counts up the chapter's score and stamps its case.
    void ShowConsciousness(int chapter);
};

}  // namespace Hollowmere
