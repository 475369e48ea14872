// Words are written by the game, in the player's language; a drawing holds none of its own.

#include <filesystem>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/base/strings.h"
#include "tests/content_check/content.h"

namespace ContentCheck {

using namespace Engine;

namespace {

/// A layer drawn once for each language, which the game chooses by the player's, ends in the language's mark.
bool IsOneOfEachLanguage(std::string_view layer) {
    // Only the end of the id counts: "title_en" passes, "title_en_2" does not. A layer without an
    // id gives an empty text here, matches no mark, and so is checked like the rest.
    return std::ranges::any_of(std::array{"_cn", "_en", "_jp", "_tw"},
                               [&](const char* mark) { return layer.ends_with(mark); });
}

// Joins the text in document order, going down into nested elements, so that a word split over
// several tspans is read whole. A comment has no children and adds nothing.
std::string AllText(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node child : element.children()) {
        text += child.type() == pugi::node_pcdata ? std::string(child.value()) : AllText(child);
    }
    return text;
}

}  // namespace

bool IsDrawnWord(std::string_view text) {
    // The ranges below are of code points, so the bytes must be decoded first.
    const std::u32string characters = DecodeUtf8(text);
    int letters = 0;
    for (const char32_t character : characters) {
        const bool isLatin = (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z') ||
                             (character >= U'\u00c0' && character <= U'\u024f');
        // Kana and ideographs are words by themselves.
        if (character >= U'\u3040' && character <= U'\u9fff') return true;
        // Anything but a Latin letter starts the count again, so "H2O" never gets past one, while
        // "CO2" reaches two at its second letter and counts as a word.
        letters = isLatin ? letters + 1 : 0;
        if (letters == 2) return true;
    }
    return false;
}

std::vector<std::string> UnrenderedTransforms(const pugi::xml_node& drawing) {
    std::vector<std::string> problems;
    // The leading "//" searches from the document's root, whichever of its nodes is passed in.
    for (const pugi::xpath_node found : drawing.select_nodes("//*[@transform-origin]")) {
        const pugi::xml_node element = found.node();
        // The layer is the child of the svg element that holds the element or is the element
        // itself. Without an id on it nothing is found, and the message falls back to the
        // element's tag.
        const pugi::xml_node layer = element.select_node("ancestor-or-self::*[parent::svg][@id]").node();
        problems.push_back(
            fmt::format("layer \"{}\" turns or scales about a transform-origin, which the packer does not "
                        "draw: move the origin into the transform",
                        layer ? layer.attribute("id").value() : element.name()));
    }
    return problems;
}

void Content::ForEachDrawing(const std::function<void(const std::string& file, const pugi::xml_node& svg)>& visit) {
    const std::filesystem::path root = Testing::SourceFolder();
    for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(root / "data")) {
        if (path.extension() != ".svg") continue;
        pugi::xml_document drawing;
        if (!drawing.load_file(path.c_str())) continue;  // the packer names what is wrong with it
        // The document lives for one turn of the loop, so `visit` must not keep the node, or text
        // pointing into it, after it returns.
        visit(path.lexically_relative(root).string(), drawing.child("svg"));
    }
}

void Content::CheckTransforms() {
    ForEachDrawing([this](const std::string& file, const pugi::xml_node& svg) {
        for (const std::string& problem : UnrenderedTransforms(svg)) Report(file, problem);
    });
}

void Content::CheckDrawnWords() {
    ForEachDrawing([this](const std::string& file, const pugi::xml_node& svg) {
        for (pugi::xml_node layer : svg.children()) {
            const std::string_view id = layer.attribute("id").value();
            if (IsOneOfEachLanguage(id)) continue;
            // Includes the layer itself, since a text may stand directly under the svg element.
            for (const pugi::xpath_node found : layer.select_nodes("descendant-or-self::text")) {
                // The mark below counts by its presence, whatever its value, on the text or on
                // anything around it, up to the svg element.
                const pugi::xml_node text = found.node();
                // The game's own name, or a chemical symbol, is the same in every language.
                if (text.select_node("ancestor-or-self::*[@data-every-language]")) continue;
                if (const std::string words = AllText(text); IsDrawnWord(words))
                    Report(file,
                           fmt::format("layer \"{}\" draws the word \"{}\": let the game write it", id, Trim(words)));
            }
        }
    });
}

}  // namespace ContentCheck
