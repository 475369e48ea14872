#pragma once

#include <vector>

#include "game/windows/window_base.h"

namespace Hollowmere {

/// The month, with today and the patient's last day marked.
class Window_Calendar : public Window<Window_Calendar, WindowName::Window_Calendar> {
public:
    static void Describe(Type<Window_Calendar>& type);

    void Init(WindowName name) override;
    void Open() override;
    void Check(DataCheck& check) const override;

private:
    void UpdateDate();
    void MarkEndDay();
    void Btn_TouchTriggerClick(int index);

    std::vector<Image*> m_DateImage;   ///< from day 1, in rows of seven
    std::vector<Color> m_Color;        ///< other days, today
    std::vector<Color> m_NumberColor;  ///< weekdays, the weekend, today
    Text* m_YearText = nullptr;
    Image* m_EndImage = nullptr;
};

}  // namespace Hollowmere
