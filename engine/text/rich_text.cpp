/*
 * Splits a text with tags into plain characters and the markup of each, and cuts such a text short
 * without leaving tags open. Both jobs walk the decoded text with a `TagStack`, which either takes
 * in a whole tag or reports 0, whereupon one character is consumed as ordinary text. Malformed or
 * unknown tags thus stay visible as written.
 */
#include "engine/text/rich_text.h"

#include "engine/base/strings.h"

namespace Engine {
namespace {

constexpr float kLargestSize = 500;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"},    {"white", "#fff"},     {"grey", "#808080"}, {"red", "#f00"},
    {"green", "#008000"}, {"blue", "#00f"},      {"yellow", "#ff0"},  {"orange", "#ffa500"},
    {"brown", "#a52a2a"}, {"purple", "#800080"}, {"cyan", "#0ff"}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : kColorNames) {
        if (name == text) return Color::Parse(code);
    }
    return Color::Parse(text);
}

/// The tags that are open at one point of a text.
class TagStack {
public:
    // Every open tag stores the markup of those around it combined with its own, so the top entry
    // is enough.
    Markup Current() const { return m_Open.empty() ? Markup{} : m_Open.back().markup; }

    /// Takes in the tag that `text` starts with and gives its length, or 0 when there is none.
    std::size_t Read(std::u32string_view text) {
        if (!text.starts_with(U'<')) return 0;
        // Another opening bracket before the closing one means that the first was plain text, as
        // in "1 < 2 <b>".
        const std::size_t end = text.find_first_of(U"<>", 1);
        if (end == text.npos || text[end] != U'>') return 0;
        const std::string tag = ToLower(EncodeUtf8(text.substr(1, end - 1)));
        return (tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)) ? end + 1 : 0;
    }

    std::string ClosingTags() const {
        std::string tags;
        for (auto tag = m_Open.rbegin(); tag != m_Open.rend(); ++tag) tags += "</" + tag->name + ">";
        return tags;
    }

private:
    struct Tag {
        std::string name;
        Markup markup;
    };

    bool Open(const std::string& tag) {
        const std::string name = tag.substr(0, tag.find('='));
        // Without an equals sign the name is the whole tag and the value is empty. Quotes are
        // dropped, so size="24" and size=24 mean the same.
        const std::string value = name == tag ? "" : ReplaceAll(tag.substr(name.size() + 1), "\"", "");
        Markup markup = Current();
        if (tag == "b") {
            markup.bold = true;
        } else if (tag == "i") {
            markup.italic = true;
        } else if (name == "color") {
            markup.color = ParseColor(value);
            if (!markup.color) return false;
        } else if (name == "size") {
            markup.size = ParseFloat(value);
            // Written as a negation so that a size that did not parse, or is not a number, fails
            // the comparison and is refused too.
            if (!(markup.size > 0.f && markup.size <= kLargestSize)) return false;
        } else {
            return false;
        }
        m_Open.push_back({name, markup});
        return true;
    }

    /// Also closes the tags opened inside this one.
    bool Close(const std::string& name) {
        // The test comes before the decrement, so the unsigned index does not wrap below 0.
        for (std::size_t i = m_Open.size(); i-- > 0;) {
            if (m_Open[i].name != name) continue;
            m_Open.resize(i);
            return true;
        }
        return false;
    }

    std::vector<Tag> m_Open;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    RichText result;
    TagStack tags;
    for (std::u32string_view rest = source; !rest.empty();) {
        const std::size_t tagLength = tags.Read(rest);
        if (tagLength == 0) {
            result.characters += rest.front();
            result.markup.push_back(tags.Current());
        }
        // Moves on by at least one character, so a bracket that starts no tag cannot stall the
        // loop.
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return result;
}

RichText RichText::Plain(std::string_view text) {
    RichText result{DecodeUtf8(text), {}};
    result.markup.resize(result.characters.size());
    return result;
}

// Tags do not use up `count`. For "<b>Hi</b>!" and a count of 1 the loop stops after the H, and
// the tag still open is closed: "<b>H</b>". A count of 0 or less gives an empty text.
std::string RichTextPrefix(std::string_view text, int count) {
    const std::u32string source = DecodeUtf8(text);
    const std::u32string_view all = source;
    TagStack tags;
    std::size_t end = 0;
    while (end < all.size() && count > 0) {
        const std::size_t tagLength = tags.Read(all.substr(end));
        if (tagLength == 0) --count;
        end += std::max<std::size_t>(tagLength, 1);
    }
    return EncodeUtf8(all.substr(0, end)) + tags.ClosingTags();
}

}  // namespace Engine
