#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace Engine {

class TextLayout;

/// Words in the node's rectangle. A node with no width does not wrap them.
class Text : public Graphic {
public:
    Text();
    ~Text() override;
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_Style.size; }
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetAlign(TextAlign align);

    /// Shows only the first characters, each where it stands in the whole text. `SetText` shows all again.
    void SetVisibleCharacters(int count) { Change(m_VisibleCharacters, count); }

    /// Without wrapping.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    /// Valid until the text, style, size or language changes.
    const TextLayout& Layout() const;

    void Draw(const DrawContext& context) const override;

private:
    struct Cache;
    Cache& FreshCache() const;

    std::string m_Text;
    TextStyle m_Style{.align = TextAlign::Center, .language = {}};
    int m_VisibleCharacters = std::numeric_limits<int>::max();
    mutable std::unique_ptr<Cache> m_Cache;
};

}  // namespace Engine
