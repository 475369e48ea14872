/*
 * Keeps the edited text as decoded characters, so that the caret and Erase work with plain
 * indices, and converts from and to UTF-8 in SetText and GetText. Press turns each key into a
 * caret move, an Insert or an Erase, and Insert puts every character through Accepts. A selection
 * is all or nothing, and SetCaret ends it.
 */
#include "engine/ui/line_editor.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/host.h"

namespace Engine {

std::string LineEditor::GetText() const {
    return EncodeUtf8(m_Text);
}

void LineEditor::SetText(std::string_view text) {
    m_Text = DecodeUtf8(text);
    SetCaret(Count(m_Text));
}

void LineEditor::SetCaret(int caret) {
    m_Caret = std::clamp(caret, 0, Count(m_Text));
    m_IsAllSelected = false;
}

bool LineEditor::Accepts(char32_t character) const {
    if (limit > 0 && Count(m_Text) >= limit) return false;
    const bool isDigit = character >= '0' && character <= '9';
    switch (content) {
        case TextContent::Digits: return isDigit;
        case TextContent::Integer:
            // Nothing may stand before a minus: in "-5" the caret at 0 refuses even digits, while
            // at 1 they pass.
            return m_Caret > 0 ? isDigit : !m_Text.starts_with('-') && (isDigit || character == '-');
        case TextContent::Alphanumeric:
            return isDigit || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
        default: return character == '\n' ? allowsLineBreaks : character >= ' ' && character != 0x7F;
    }
}

void LineEditor::Insert(std::string_view text) {
    if (m_IsAllSelected) SetText({});
    for (const char32_t character : DecodeUtf8(text)) {
        // Each character is judged against the text as it has grown so far. Pasting "1-2" into an
        // empty Integer field gives "12", as the minus comes with the caret at 1.
        if (Accepts(character)) m_Text.insert(m_Caret++, 1, character);
    }
}

void LineEditor::Erase(int index) {
    if (m_IsAllSelected) {
        SetText({});
    } else if (InRange(m_Text, index)) {
        m_Text.erase(index, 1);
        m_Caret = index;
    }
}

void LineEditor::Press(Key key) {
    switch (key) {
        // At the start this asks for index -1, which Erase ignores, as it does Delete at the end.
        case Key::Backspace: Erase(m_Caret - 1); break;
        case Key::Delete: Erase(m_Caret); break;
        case Key::Left: SetCaret(m_IsAllSelected ? 0 : m_Caret - 1); break;
        // When all is selected the caret is already at the end, so this only drops the selection.
        case Key::Right: SetCaret(m_Caret + 1); break;
        case Key::Home: SetCaret(0); break;
        case Key::End: SetCaret(Count(m_Text)); break;
        case Key::Enter: Insert("\n"); break;
        case Key::Paste: Insert(GetHost().Clipboard()); break;
        case Key::SelectAll:
            m_Caret = Count(m_Text);
            m_IsAllSelected = !m_Text.empty();
            break;
        case Key::Copy:
        case Key::Cut:
            if (!m_IsAllSelected) break;
            GetHost().SetClipboard(GetText());
            if (key == Key::Cut) SetText({});
            break;
        default: break;
    }
}

}  // namespace Engine
