/*
 * Splits a text into its languages at unescaped bars, and derives traditional Chinese from the
 * simplified piece when only three are given. Bad encoding, a wrong number of pieces or an empty
 * piece goes to Fail. A leading id has to be taken off before parsing, or it would stay in the
 * English piece.
 */
#include "tools/packer/words.h"

#include <opencc/opencc.h>

namespace Packer {
namespace {

std::string ToTraditional(const std::string& simplified) {
    static const opencc::SimpleConverter kConverter("s2twp.json");
    // Where one simplified character stands for several, the converter picks the wrong one in these words.
    constexpr std::pair<std::string_view, std::string_view> kCorrections[] = {
        {"裡德", "里德"}, {"排幹", "排乾"}, {"幹淨", "乾淨"}, {"揹包", "背包"}};
    std::string traditional = kConverter.Convert(simplified);
    // Runs on the converter's output, so the wrong words are listed in traditional characters.
    for (const auto& [wrong, right] : kCorrections) traditional = Engine::ReplaceAll(traditional, wrong, right);
    return traditional;
}

/// Other escapes are left as they are, since the game reads some itself.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '|') {
            pieces.emplace_back();
        } else if (text.substr(i, 2) == "\\|") {
            pieces.back() += text[++i];
        } else {
            pieces.back() += text[i];
        }
    }
    // Trims first, so that a line break written as \n at either end is kept.
    for (std::string& piece : pieces) piece = Engine::ReplaceAll(Trim(piece), "\\n", "\n");
    return pieces;
}

}  // namespace

Words ParseWords(std::string_view text) {
    // Bytes that are not valid UTF-8 do not come through the round trip unchanged.
    if (Engine::EncodeUtf8(Engine::DecodeUtf8(text)) != text) Fail("the words are not UTF-8");
    std::vector<std::string> pieces = Pieces(text);
    if (pieces.size() < 3 || pieces.size() > 4) {
        Fail("expected English | Chinese | Japanese, but there are {} pieces in \"{}\"", pieces.size(), Trim(text));
    }
    for (const std::string& piece : pieces) {
        if (piece.empty()) Fail("a language is empty in \"{}\"", Trim(text));
    }
    if (pieces.size() == 3) pieces.push_back(ToTraditional(pieces[1]));
    return {pieces[0], pieces[1], pieces[2], pieces[3]};
}

std::optional<std::string> TakeId(std::string_view& text) {
    // Works on a copy, so that the caller's text stays whole when no "=" follows the first token.
    std::string_view rest = text;
    std::string id = TakeToken(rest);
    if (TakeToken(rest) != "=") return std::nullopt;
    text = rest;
    return id;
}

}  // namespace Packer
