#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

/// The leaf torn off the calendar overnight. Its animation closes it.
class Window_CalendarAnim : public Window<Window_CalendarAnim, WindowName::Window_CalendarAnim> {
public:
    static void Describe(Type<Window_CalendarAnim>& type);

    /// The day that is over.
    void SetText(int number);

private:
    Text *m_CurrText = nullptr, *m_NextText = nullptr;
};

}  // namespace Hollowmere
