#pragma once

#include "game/windows/window_base.h"

namespace Engine {
class CanvasGroup;
class InputField;
}  // namespace Engine

namespace Hollowmere {

/// A reward as older gift servers wrote it. The exchange answers with `::GiftInfo`.
struct GiftInfo {
    std::string num = "0";
    int code = 0;
};

/// Takes a gift code and pays what it is worth.
class Window_GiftKey : public Window<Window_GiftKey, WindowName::Window_GiftKey> {
public:
    static void Describe(Type<Window_GiftKey>& type);
    static std::string Base64Decode(std::string_view message);
    /// A filter for the input that logs each character and refuses none.
    static char32_t OnValidateInput(std::string_view text, int charIndex, char32_t addedChar);

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Open() override;
    void Close() override;

    /// While the player types, the box stands clear of an on-screen keyboard.
    void ChangeText();
    void EndEdit();
    void Btn_Ok() { OnGift(); }
    void OnGift();

private:
    InputField* m_InputField = nullptr;
    Text* m_Text = nullptr;
    CanvasGroup* m_bg = nullptr;
    Node* m_windowBg = nullptr;
};

}  // namespace Hollowmere
