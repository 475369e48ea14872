#pragma once

#include <functional>

#include "services/maker/overlay/overlay.h"

namespace Velmora {

/// Asks for a rating in stars.
class Pop_Rate : public OpinionPopBase {
public:
    using Callback = std::function<void(int stars)>;

    static void Describe(Engine::Type<Pop_Rate>& type);

    /// The callback does not run when the pop is closed without a rating.
    static void OpenRate(Callback callBack);

    void OnStart() override;

private:
    void OnPoppedIn() override;
    void LightStars();

    void Btn_Star(int index);
    void Btn_Rate();
    void Btn_Close() { Closed(); }

    Engine::Text *m_Title = nullptr, *m_Info = nullptr, *m_CancelText = nullptr, *m_RateText = nullptr;
    Engine::Node* m_RateBtn = nullptr;
    std::vector<Engine::Image*> m_StarImgs;
    Engine::Color m_color1 = Engine::Color::FromBytes(202, 208, 218, 255);  ///< unlit
    Engine::Color m_color2 = Engine::Color::FromBytes(255, 217, 2, 255);    ///< lit
    int rateVal = 0;
    Callback callBack;
};

}  // namespace Velmora
