#pragma once

#include <string>

#include "services/maker/overlay/overlay.h"

/// The overlay's one loading mark.
class PPLoading : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<PPLoading>& type);
    /// A mark that is already shown takes the new message.
    static void Show(const std::string& msg);
    static void Hide();

    void SetMsg(const std::string& msg);
    void OnStart() override;

private:
    Engine::Text* m_Text = nullptr;
    Engine::Node* m_Spinner = nullptr;
};

/// A message that floats up and removes itself.
class PPFloatingToast : public Engine::Component {
public:
    static void Describe(Engine::Type<PPFloatingToast>& type);
    static void Show(const std::string& msg);

    void Check(Engine::DataCheck& check) const override;
    void OnStart() override;

private:
    void AnimEnd() { Authentication_Flow::RemoveChild(GetNode()); }

    std::string m_msg;
    Engine::Node* m_FloatingTrans = nullptr;
    Engine::Text* m_FloatingText = nullptr;
};
