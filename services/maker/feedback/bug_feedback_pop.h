#pragma once

#include <string>

#include "services/maker/overlay/overlay.h"

namespace Engine {
class InputField;
}

namespace Velmora {

/// The form for a bug report. It closes as the report leaves, and a toast tells how it went.
class Pop_BugFeedback : public OpinionPopBase {
public:
    static void Describe(Engine::Type<Pop_BugFeedback>& type);

    static void OpenBugFeedback() { OpenOnOverlay("Prefab/Pop_BugFeedback"); }
    static bool IsEmail(const std::string& email);
    static bool IsQQ(const std::string& qq);

    void OnStart() override;

private:
    void Btn_Send();
    void Btn_Close() { Closed(); }

    Engine::Text *m_btnText = nullptr, *m_TitleText = nullptr, *m_NamePlaceholder = nullptr,
                 *m_BodyPlaceholder = nullptr;
    Engine::InputField* m_input1 = nullptr;  ///< the contact
    Engine::InputField* m_input2 = nullptr;  ///< the description
    bool isSending = false;
};

}  // namespace Velmora
