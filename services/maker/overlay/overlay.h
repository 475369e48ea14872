#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "services/maker/real_name/authentication_flow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The layer above the game on which the service layer shows its pops. `Authentication_Flow` adds and removes them.
class AuthenticationRoot : public Engine::Component {
public:
    static void Describe(Engine::Type<AuthenticationRoot>& type);
    /// Null until the overlay has been made.
    static AuthenticationRoot* Find();

    void SetActive(bool active, bool isShowMask);
    void SetBgColorBack() { SetMaskOpacity(1); }
    void SetBgColorHalfBack() { SetMaskOpacity(.4f); }
    void SetBgColorClear() { SetMaskOpacity(0); }
    void Destroy() { Engine::Destroy(GetNode()); }

    void Check(Engine::DataCheck& check) const override;

    Engine::Image* maskBg = nullptr;
    Engine::Node* m_Content = nullptr;
    Engine::Node* m_root = nullptr;

private:
    void SetMaskOpacity(float opacity);
};

/// Builds a template onto the overlay. Null, with an error line, when there is no such template.
Engine::Node* OpenOnOverlay(std::string_view templateName, bool isShowMask = true);

template <class Pop>
Pop* OpenOnOverlay(std::string_view templateName, bool isShowMask = true) {
    Engine::Node* node = OpenOnOverlay(templateName, isShowMask);
    return node ? node->Get<Pop>() : nullptr;
}

/// Something on the overlay. When first shown it pops in and shows the texts that were held back.
class AuthenticationPopBase : public Engine::Component {
public:
    static void Describe(Engine::Type<AuthenticationPopBase>& type);

    virtual void Closed() { Authentication_Flow::RemoveChild(GetNode()); }
    void OnStart() override;

protected:
    virtual void OnPoppedIn() {}

    Engine::Node* m_PopOpenTweenNode = nullptr;
    float m_PopSeconds = .3f;

private:
    void ShowAnim();

    std::vector<Engine::Text*> texts;
};

/// A form that asks for the player's opinion. It pops in more slowly, and as a whole when no node is named.
class OpinionPopBase : public AuthenticationPopBase {
public:
    OpinionPopBase() { m_PopSeconds = .5f; }

    void OnLoaded() override {
        if (!m_PopOpenTweenNode) m_PopOpenTweenNode = GetNode();
    }
};
