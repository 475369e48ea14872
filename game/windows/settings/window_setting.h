#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

/// Language, sound and links.
class Window_Setting : public Window<Window_Setting, WindowName::Window_Setting> {
public:
    /// As a chapter opens it: with the way back home.
    static void OpenWithHomeButton();
    /// As the clinic opens it.
    static void OpenWithoutHomeButton();
};

}  // namespace Hollowmere
