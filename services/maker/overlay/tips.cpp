#include "services/maker/overlay/tips.h"

#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "services/publisher/config/load_asset.h"

using namespace Engine;

REGISTER_COMPONENT(Pop_AgeTip);
void Pop_AgeTip::Describe(Type<Pop_AgeTip>& type) {
    type.Extends<AuthenticationPopBase>().Field<&Pop_AgeTip::m_Text>();
}

void Authentication_Flow::OpenAgeTip(const std::string& str) {
    const auto* tip = OpenOnOverlay<Pop_AgeTip>("Prefab/Pop_AgeTip");
    if (tip && !str.empty()) tip->m_Text->SetText(str);
}

REGISTER_COMPONENT(Pop_ContentTip);
void Pop_ContentTip::Describe(Type<Pop_ContentTip>& type) {
    type.Extends<AuthenticationPopBase>().Field<&Pop_ContentTip::m_TextTitle>().Field<&Pop_ContentTip::m_TextContent>();
}

Pop_ContentTip* Pop_ContentTip::Open(int type) {
    auto* page = OpenOnOverlay<Pop_ContentTip>("Prefab/Pop_ContentTip");
    if (!page) return nullptr;
    const PrivacyAsset asset = LoadConfigAsset<PrivacyAsset>("PrivacyAsset").value_or(PrivacyAsset{});
    if (type == kPrivacyPolicy) {
        page->SetMsg("隐私政策", asset.PrivacyStr);
    } else {
        page->SetMsg("用户协议", asset.TemsStr);
    }
    return page;
}

void Pop_ContentTip::SetMsg(const std::string& title, const std::string& content) {
    m_TextTitle->SetText(title);
    m_TextContent->SetText(content);
}

REGISTER_COMPONENT(Pop_ExitAccountTip);
void Pop_ExitAccountTip::Describe(Type<Pop_ExitAccountTip>& type) {
    type.Extends<AuthenticationPopBase>()
        .Operation("Btn_Ok", &Pop_ExitAccountTip::Btn_Ok)
        .Operation("Btn_Cancel", &Pop_ExitAccountTip::Btn_Cancel);
}

Pop_ExitAccountTip* Pop_ExitAccountTip::Open(Action onExitAction) {
    auto* tip = OpenOnOverlay<Pop_ExitAccountTip>("Prefab/Pop_ExitAccountTip");
    if (tip) tip->onExitAction = std::move(onExitAction);
    return tip;
}

void Pop_ExitAccountTip::Btn_Ok() {
    Authentication_Flow::ShowMsg("注销成功");
    Closed();
    RunOnce(onExitAction);
}
