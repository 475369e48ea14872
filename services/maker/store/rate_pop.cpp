#include "services/maker/store/rate_pop.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/maker/store/system_language.h"
#include "services/publisher/analytics/analytics_ga.h"

namespace Velmora {

REGISTER_COMPONENT(Pop_Rate);

void Pop_Rate::Describe(Engine::Type<Pop_Rate>& type) {
    type.Extends<AuthenticationPopBase>()
        .Field<&Pop_Rate::m_Title>()
        .Field<&Pop_Rate::m_Info>()
        .Field<&Pop_Rate::m_CancelText>()
        .Field<&Pop_Rate::m_RateText>()
        .Field<&Pop_Rate::m_RateBtn>()
        .Field<&Pop_Rate::m_StarImgs>()
        .Operation("Btn_Star", &Pop_Rate::Btn_Star)
        .Operation("Btn_Rate", &Pop_Rate::Btn_Rate)
        .Operation("Btn_Close", &Pop_Rate::Btn_Close);
}

void Pop_Rate::OpenRate(Callback callBack) {
    if (auto* pop = OpenOnOverlay<Pop_Rate>("Prefab/Pop_Rate")) pop->callBack = std::move(callBack);
}

void Pop_Rate::OnStart() {
    LightStars();
    const std::string_view language = SystemLanguageName();
    m_RateText->SetText(language.starts_with("Chinese") ? "提交" : "Submit");
    if (language == "ChineseTraditional") {
        m_Title->SetText("為我們評分");
        m_Info->SetText("您的鼓勵,是我們無限的動力~");
    } else if (language != "ChineseSimplified") {
        m_Title->SetText("Rate us");
        m_Info->SetText("Tap a star to rate ~");
    }
    OpinionPopBase::OnStart();
}

void Pop_Rate::OnPoppedIn() {
    Engine::LogInfo("Pop Rate anim");
}

void Pop_Rate::LightStars() {
    for (int i = 0; Engine::Image * star : m_StarImgs) star->SetColor(i++ < rateVal ? m_color2 : m_color1);
}

void Pop_Rate::Btn_Star(int index) {
    rateVal = index + 1;
    LightStars();
    m_RateBtn->SetActive(true);
}

void Pop_Rate::Btn_Rate() {
    Closed();
    AnalyticsGA::OnEvent("评价", AnalyticsParameters{{fmt::format("星级-{}", rateVal), 1}});
    Engine::RunOnce(callBack, rateVal);
}

}  // namespace Velmora
