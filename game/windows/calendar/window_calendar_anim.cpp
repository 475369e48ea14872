/*
 * Writes a day's number on one text and the following number on the other, so 3 gives 3 and 4,
 * with no wrap at a month's end.
 */
#include "game/windows/calendar/window_calendar_anim.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Hollowmere {

REGISTER_COMPONENT(Window_CalendarAnim);

void Window_CalendarAnim::Describe(Type<Window_CalendarAnim>& type) {
    type.Extends<WindowBase>().Field<&Window_CalendarAnim::m_CurrText>().Field<&Window_CalendarAnim::m_NextText>();
}

void Window_CalendarAnim::SetText(int number) {
    m_CurrText->SetText(std::to_string(number));
    m_NextText->SetText(std::to_string(number + 1));
}

}  // namespace Hollowmere
