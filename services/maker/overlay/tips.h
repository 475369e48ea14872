#pragma once

#include <string>

#include "core/io/json_fields.h"
#include "services/maker/overlay/overlay.h"

/// The age rating. `Authentication_Flow::OpenAgeTip` opens it.
class Pop_AgeTip : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_AgeTip>& type);

    Engine::Text* m_Text = nullptr;
};

struct PrivacyAsset {
    std::string PrivacyStr;
    std::string TemsStr;  ///< the user agreement
    JSON_FIELDS(PrivacyStr, TemsStr)
};

/// A page with the privacy policy or the user agreement.
class Pop_ContentTip : public AuthenticationPopBase {
public:
    static constexpr int kPrivacyPolicy = 1;

    static void Describe(Engine::Type<Pop_ContentTip>& type);
    /// Any type but `kPrivacyPolicy` shows the user agreement.
    static Pop_ContentTip* Open(int type);

    void SetMsg(const std::string& title, const std::string& content);

private:
    Engine::Text* m_TextTitle = nullptr;
    Engine::Text* m_TextContent = nullptr;
};

/// Asks before an account is cancelled.
class Pop_ExitAccountTip : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_ExitAccountTip>& type);
    static Pop_ExitAccountTip* Open(Engine::Action onExitAction);

private:
    void Btn_Ok();
    void Btn_Cancel() { Closed(); }

    Engine::Action onExitAction;
};
