#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/text.h"

namespace Engine {

class Image;

/// A box to type in. It shows its value through a `Text` below it, and scrolls that to keep the caret in view.
class InputField : public Component, public PointerClickHandler, public TextEntryHandler {
public:
    static void Describe(Type<InputField>& type);

    std::string GetText() const { return m_Editor.GetText(); }
    /// Fires `onValueChanged` when the text differs.
    void SetText(std::string_view text);
    void SetCharacterLimit(int limit) { m_Editor.limit = limit; }
    void SetInteractable(bool interactable);

    bool IsFocused() const { return Input::Focus() == this; }
    void Focus();

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

    Event onValueChanged;
    /// When the field loses the focus, also by the enter key.
    Event onEndEdit;

private:
    Text* FindLabel() const;
    void Edited(const std::string& before);
    void Show();
    void ShowCaret(int index);

    LineEditor m_Editor;
    std::string m_Composition;
    Text* m_Label = nullptr;
    Text* m_Placeholder = nullptr;
    Image* m_Caret = nullptr;
    int m_FirstShown = 0;
    int m_BlinkFrames = 0;
    bool m_IsPassword = false;
    bool m_IsInteractable = true;
};

}  // namespace Engine
