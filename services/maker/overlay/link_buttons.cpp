// Buttons that open the legal notices in the browser.

#include "core/config/build_setting.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "services/publisher/vsdk.h"

namespace {

using namespace Engine;
using Velmora::Core::BuildSetting;

class LinkButtons : public Component {
public:
    static void Describe(Type<LinkButtons>& type) {
        type.Field<&LinkButtons::m_Button1>().Field<&LinkButtons::m_Button2>();
    }

protected:
    void Connect(Button* button, std::string_view name, std::string url) {
        if (!button) return;
        button->onClick.Add([this, name, url = std::move(url)] {
            if (!IsRunning()) return;
            LogInfo("点击 {} 按钮", name);
            VSDK::ShowWebView(url);
        });
    }

    Button* m_Button1 = nullptr;
    Button* m_Button2 = nullptr;
};

class UserPermissionRequest : public LinkButtons {
public:
    void OnLoaded() override {
        Connect(m_Button1, "用户协议", BuildSetting::TermsUrl());
        Connect(m_Button2, "隐私政策", BuildSetting::PrivacyUrl());
    }
};

class NonageRequest : public LinkButtons {
public:
    static void Describe(Type<NonageRequest>& type) { type.Extends<LinkButtons>().Field<&NonageRequest::m_Url1>(); }

    void OnLoaded() override {
        for (Button* button : {m_Button1, m_Button2}) Connect(button, "未成年通知", m_Url1);
    }

private:
    std::string m_Url1;
};

}  // namespace

REGISTER_COMPONENT(UserPermissionRequest);
REGISTER_COMPONENT(NonageRequest);
