#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"

namespace Engine {

/// Which characters can be typed.
enum class TextContent { Any, Digits, Integer, Alphanumeric };

/// A text with a caret, and the rules of editing it. Positions count characters.
class LineEditor {
public:
    std::string GetText() const;
    /// Takes the text as it is, and puts the caret at its end.
    void SetText(std::string_view text);
    int Caret() const { return m_Caret; }
    void SetCaret(int caret);
    bool IsAllSelected() const { return m_IsAllSelected; }

    /// Leaves out the characters that the rules forbid.
    void Insert(std::string_view text);
    void Press(Key key);

    TextContent content = TextContent::Any;
    int limit = 0;  ///< 0 is none
    bool allowsLineBreaks = false;

private:
    bool Accepts(char32_t character) const;
    void Erase(int index);

    std::u32string m_Text;
    int m_Caret = 0;
    bool m_IsAllSelected = false;
};

}  // namespace Engine
