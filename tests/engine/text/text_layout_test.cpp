/*
 * Checks the path from a string to drawn glyphs: markup is parsed, text is broken into lines
 * inside a box, glyphs are chosen by language and style, and vertices are drawn from atlas pages.
 * Most wrapping tests measure a piece of the text with PreferredSize and use that as the box
 * width, so they hold whatever the font's metrics are. The text language is global state that some
 * tests set, and a layout whose style names no language follows it.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "tests/support/test_host.h"

namespace Engine {
namespace {

using testing::ElementsAre;

Rect Box(float width, float height = 1000) {
    // The top left corner is the origin and y grows upwards, so the text runs down into negative y
    // and a box 200 high ends at -200.
    return {{0, -height}, {width, 0}};
}

std::vector<std::string> LinesOf(std::string_view text, float width, const TextStyle& style = {}) {
    // Lines hold character positions, not bytes, with end exclusive. Trailing spaces and line
    // breaks belong to the line they close, so the pieces joined together give the text back.
    const TextLayout layout(text, style, Box(width));
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines())
        lines.push_back(CharRange(text, line.first, line.end - line.first));
    return lines;
}

class TextLayoutTest : public testing::Test {
    Testing::TestHost m_Host;
    // Must stay below m_Host: members are built in order and destroyed in reverse, so the host
    // outlives the runtime that was given it.
    Runtime m_Runtime{m_Host};
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOnlyAWordThatCannotFit) {
    const float width = TextLayout::PreferredSize("the quiet", {}).x;
    // The width was measured without the space after "quiet", yet the line keeps that space, so
    // trailing spaces do not count towards the fit.
    EXPECT_THAT(LinesOf("the quiet ward", width), ElementsAre("the quiet ", "ward"));
    EXPECT_THAT(LinesOf("the quiet ward", width - 1), ElementsAre("the ", "quiet ", "ward"));
    EXPECT_THAT(LinesOf("the quiet ward", 1, {.wrap = false}), ElementsAre("the quiet ward"));
    // A line break at the very end opens one more, empty line, which gives the caret a place to
    // stand.
    EXPECT_THAT(LinesOf("a\n\nb\n", width), ElementsAre("a\n", "\n", "b\n", ""));
    // Even with no width each line takes one character, otherwise wrapping could never advance.
    EXPECT_THAT(LinesOf("abc", 0), ElementsAre("a", "b", "c"));
}

TEST_F(TextLayoutTest, NoLineStartsWithClosingPunctuationOrEndsWithOpening) {
    // Sweeps 25 widths, from 100 to 388, so that breaks fall at many different places in the
    // sentence.
    for (float width = 100; width < 400; width += 12) {
        for (const std::string& line : LinesOf("医生说：“门锁着。”钥匙、灯、「時計」はどこ？ちょっと待って。", width,
                                               {.language = TextLanguage::Japanese})) {
            EXPECT_FALSE(Contains("。、：？”」ょっ", CharRange(line, 0, 1))) << line;
            EXPECT_FALSE(line.ends_with("「") || line.ends_with("“")) << line;
        }
    }
}

TEST_F(TextLayoutTest, ALastLineOfAFewCharactersTakesMoreFromTheLineAbove) {
    // Wide enough for all but the last character and its stop; three Chinese characters are still a stray.
    const TextStyle chinese{.language = TextLanguage::SimplifiedChinese};
    // A greedy wrap would put 14 characters above and leave two, 他 and its stop. Taking one more
    // makes three, still too few, so two move down and the split is 12 and 4.
    EXPECT_THAT(LinesOf("是她自己停下的，因为她想看看他。",
                        TextLayout::PreferredSize("是她自己停下的，因为她想看看", chinese).x, chinese),
                ElementsAre("是她自己停下的，因为她想", "看看他。"));
    const TextStyle japanese{.language = TextLanguage::Japanese};
    EXPECT_THAT(LinesOf("ごめんなさい。記録に書かれていないことを教えて。",
                        TextLayout::PreferredSize("ごめんなさい。記録に書かれていないことを教", japanese).x, japanese),
                ElementsAre("ごめんなさい。記録に書かれていないことを", "教えて。"));
    // A short word alone on the last line takes the one before it.
    EXPECT_THAT(LinesOf("Tap a stone to move it. Others move with it.",
                        TextLayout::PreferredSize("Tap a stone to move it. Others move with", {}).x),
                ElementsAre("Tap a stone to move it. Others move ", "with it."));
    // With no better place to break, or after a forced break, a short last line stays.
    EXPECT_THAT(LinesOf("abcdefgh yz", TextLayout::PreferredSize("abcdefgh", {}).x), ElementsAre("abcdefgh ", "yz"));
    // The forced break bars "ab" from taking "ward" down, although two letters are as short as a
    // stray.
    EXPECT_THAT(LinesOf("the quiet ward\nab", TextLayout::PreferredSize("the quiet", {}).x),
                ElementsAre("the quiet ", "ward\n", "ab"));
    const float narrow = TextLayout::PreferredSize("the quiet", {}).x;
    // Short of a long enough last line, the most that fits.
    EXPECT_THAT(LinesOf("the quiet ward by a", narrow), ElementsAre("the quiet ", "ward ", "by a"));
}

// The first three widths are measured up to the middle of a word, so a wrap that only filled the
// line would cut exactly there.
TEST_F(TextLayoutTest, AJapaneseLineKeepsAWordOfKanjiAndTheKanaThatEndItTogether) {
    const TextStyle japanese{.language = TextLanguage::Japanese};
    // Room for a kanji but not for its kana, for the first kanji of two, or for a verb but not its ending: the word
    // goes down whole, however long the next line.
    EXPECT_THAT(LinesOf("記録に書かれていないことを教えてください。",
                        TextLayout::PreferredSize("記録に書かれていないことを教", japanese).x, japanese),
                ElementsAre("記録に書かれていないことを", "教えてください。"));
    EXPECT_THAT(LinesOf("書記は嘘をつきません。記録するのです。記録にないことは、起きなかったことです。",
                        TextLayout::PreferredSize("書記は嘘をつきません。記録するのです。記", japanese).x, japanese),
                ElementsAre("書記は嘘をつきません。記録するのです。", "記録にないことは、起きなかったことです。"));
    EXPECT_THAT(LinesOf("矢印で歩き、樽をチョークの印へ押そう。樽は引けない。",
                        TextLayout::PreferredSize("矢印で歩き、樽をチョークの印へ押そ", japanese).x, japanese),
                ElementsAre("矢印で歩き、樽をチョークの印へ", "押そう。樽は引けない。"));
    // A word too long for the line is still split.
    EXPECT_THAT(LinesOf("記録記録", TextLayout::PreferredSize("記録", japanese).x, japanese),
                ElementsAre("記録", "記録"));
}

TEST_F(TextLayoutTest, EachLanguageHasItsOwnGlyphFormsAndMissingOnesAreReported) {
    std::set<std::uint32_t> forms;
    for (TextLanguage language :
         {TextLanguage::SimplifiedChinese, TextLanguage::TraditionalChinese, TextLanguage::Japanese}) {
        SetTextLanguage(language);
        forms.insert(TextLayout("骨", {}, Box(100)).Glyphs().at(0).id);
    }
    EXPECT_EQ(forms.size(), 3u);
    // The language is still Japanese from the loop, yet the simplified 门 is found. The tab, the
    // line break and the star are not reported either, and the Thai letter is named once though it
    // occurs twice.
    EXPECT_EQ(TextLayout("Café\t门\nかぎ ★ ก ก", {}, Box(500)).MissingCharacters(), "ก");
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    constexpr std::string_view kText = "The lamp in the corridor has been burning since Tuesday.";
    const Rect box = Box(220, 70);
    const TextLayout fitted(kText, {.bestFit = true}, box);
    EXPECT_FALSE(fitted.Overflows());
    // One size larger must overflow; without this, any size small enough to fit would pass.
    EXPECT_TRUE(TextLayout(kText, {.size = fitted.FontSize() + 1}, box).Overflows());

    // Nothing from 30 upwards fits, so the search stops at minSize and still reports the overflow,
    // while truncate keeps only the two lines the box has room for.
    const TextLayout hopeless(kText, {.truncate = true, .bestFit = true, .minSize = 30}, box);
    EXPECT_TRUE(hopeless.Overflows());
    EXPECT_EQ(hopeless.FontSize(), 30);
    EXPECT_EQ(hopeless.Lines().size(), 2u);
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndFindsEveryCaretAgain) {
    const TextLayout layout("one 二\nthree", {.align = TextAlign::BottomRight}, Box(300, 200));
    EXPECT_NEAR(layout.Lines().at(0).bounds.max.x, 300, 0.01);
    EXPECT_NEAR(layout.Lines().at(1).bounds.min.y, -200, 0.01);
    // There is one caret more than there are characters, hence <=. Positions 5 and 6 stand on
    // either side of the line break, at the end of one line and the start of the next, and must
    // not be confused.
    for (int i = 0; i <= layout.CharacterCount(); ++i) EXPECT_EQ(layout.IndexAt(layout.CaretAt(i).Center()), i);
    EXPECT_EQ(TextLayout("", {.align = TextAlign::Center}, Box(300, 200)).CaretAt(0).Center().x, 150);
}

TEST_F(TextLayoutTest, DrawsTheFirstCharactersInTheirColours) {
    DrawList list;
    TextLayout("a<color=#f00>b</color>c", {}, Box(300))
        .Draw(list, {}, {.color = {0, 0, 1, .5f}, .visibleCharacters = 2});
    // Two visible characters at four vertices each; the tags do not count as characters. The tag's
    // red replaces the base blue, but the alpha of .5 from the draw options stays.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Vertices().front().color, (Color{0, 0, 1, .5f}));
    EXPECT_EQ(list.Vertices().back().color, (Color{1, 0, 0, .5f}));
}

TEST_F(TextLayoutTest, TheAtlasStartedOverLetsGoOfItsPagesAndDrawsTheSameGlyphsAgain) {
    GlyphAtlas& atlas = Global<GlyphAtlas>();
    const TextLayout text("<b>The ward</b> at night", {.size = 40, .richText = true}, Box(600));
    const auto draw = [&](std::weak_ptr<Texture>& page) {
        DrawList list;
        text.Draw(list, {}, {.color = {1, .8f, .2f}, .outlineColor = {0, 0, 1, .5f}, .outlineWidth = 2});
        // Held weakly, and the DrawList dies on return, so after StartOver the page expires unless
        // something else still owns it. The same layout is drawn both times, so it must find its
        // glyphs in the new atlas by itself.
        page = list.Commands().at(0).paint.texture;
        return RenderOffscreen(list);
    };
    std::weak_ptr<Texture> before, after;
    const Bitmap first = draw(before);
    atlas.StartOver();
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_TRUE(before.expired());
    const Bitmap again = draw(after);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_FALSE(after.expired());
    EXPECT_TRUE(first.pixels == again.pixels);
    // Two blank pictures would also be equal, so at least one pixel has to differ from the first.
    EXPECT_NE(std::ranges::count(again.pixels, again.pixels.front()), std::ssize(again.pixels));
}

TEST_F(TextLayoutTest, ItalicSlantsLatinAndSetsChineseAndJapaneseUprightInTheHeavierWeight) {
    for (TextLanguage language : {TextLanguage::English, TextLanguage::SimplifiedChinese, TextLanguage::Japanese}) {
        SetTextLanguage(language);
        const TextLayout plain("门かぎ", {}, Box(500));
        const TextLayout italic("门かぎ", {.italic = true}, Box(500));
        const TextLayout bold("门かぎ", {.bold = true}, Box(500));
        ASSERT_EQ(italic.Glyphs().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // English is among the languages tried, so it is the character's script that keeps
            // these glyphs upright. Emphasis shows through the face instead, which is the one bold
            // uses.
            EXPECT_FALSE(italic.Glyphs()[i].isSlanted);
            EXPECT_EQ(italic.Glyphs()[i].face, bold.Glyphs()[i].face);
            EXPECT_NE(italic.Glyphs()[i].face, plain.Glyphs()[i].face);
        }
    }
    SetTextLanguage(TextLanguage::SimplifiedChinese);
    const TextLayout mixed("<i>Reed 里德</i>", {.richText = true}, Box(500));
    EXPECT_TRUE(mixed.Glyphs().front().face->IsItalic() || mixed.Glyphs().front().isSlanted);
    EXPECT_FALSE(mixed.Glyphs().back().isSlanted);
}

TEST_F(TextLayoutTest, TagsNestAndWhatIsNoTagStays) {
    const RichText text = RichText::Parse("<b>a<size=40><i>b</i></size></b>c");
    EXPECT_THAT(text.markup,
                ElementsAre(Markup{.bold = true}, Markup{.size = 40, .bold = true, .italic = true}, Markup{}));
    // A stray closing tag, a bad value or an unfinished tag is kept as plain text, so the
    // characters must encode back to exactly the input.
    for (const char* plain : {"1 < 2 > 0", "</b>", "<color=nope>", "<size=-3>", "<size=nan>", "<b"}) {
        EXPECT_EQ(EncodeUtf8(RichText::Parse(plain).characters), plain);
    }
    // The limit counts visible characters only, and tags still open at the cut are closed,
    // innermost first.
    EXPECT_EQ(RichTextPrefix("门<color=red><b>钥匙</b></color>", 2), "门<color=red><b>钥</b></color>");
}

}  // namespace
}  // namespace Engine
