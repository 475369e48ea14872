// Every text is there in every language, can be drawn, and fits where it is shown.

#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "game/data/config_tables.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_manager.h"
#include "game/data/mission_name.h"
#include "game/flow/set_text_id.h"
#include "game/flow/ui_root.h"
#include "game/windows/chat/dialogue_window.h"
#include "game/windows/chat/window_chat.h"
#include "tests/content_check/content.h"

namespace ContentCheck {

using namespace Hollowmere;

namespace {

// The code goes to SetLanguage and the column picks the field of a table row, so the two halves of
// a pair must name the same language. The checks loop over this list and put no earlier language
// back: when one ends, the last entry here is the language that is set.
constexpr std::pair<int, const char*> kLanguages[] = {{LanguageCode::SimplifiedChinese, "Ch"},
                                                      {LanguageCode::English, "En"},
                                                      {LanguageCode::Japanese, "Ja"},
                                                      {LanguageCode::TraditionalChinese, "Ch_TW"}};
// The tables that CheckWords goes through, row by row. Their rows carry an ID and a field for each
// column of kLanguages.
constexpr const char* kWordTables[] = {"LanguageText",    "ChatTexts", "Tipsword", "TransformationWord",
                                       "AchievementWord", "ClueWord",  "MailWord"};

/// The box in which each row of a table is shown.
struct Showing {
    // The window is the name of the scene to build, and the box is the name of a descendant in it
    // that has a Text.
    const char *table, *window, *box;
};
// Two tables may share a box, as the clue and transformation words do. A table shown in more than
// one place needs a row here for each of them.
constexpr Showing kShowings[] = {{"Tipsword", "Window_AlreadyBuyTip", "HintText"},
                                 {"ClueWord", "Window_CueTips", "Tip"},
                                 {"TransformationWord", "Window_CueTips", "Tip"},
                                 {"MailWord", "Window_Mail", "Words"}};

// The first range takes in the CJK punctuation and kana as well as the ideographs, and the last
// one the full-width forms. Curly quotes (U+2019) and the ellipsis (U+2026) lie below the first
// range, so a half-width mark beside one of those is not reported for it.
bool IsWide(char32_t character) {
    return (character >= U'\u2e80' && character <= U'\u9fff') || (character >= U'\uf900' && character <= U'\ufaff') ||
           (character >= U'\uff00' && character <= U'\uffef');
}

}  // namespace

// Returns the first problem found, worded to follow an id and a column, or an empty string if
// there is none. It looks at the parsed characters, so quotes inside the markup of a rich text do
// not count. The flag chooses between two separate rules: straight quotes for narrow scripts,
// half-width marks for wide ones.
std::string PunctuationProblem(std::string_view words, bool isWide) {
    const std::u32string text = RichText::Parse(words).characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t mark = text[i];
        if (!isWide) {
            // The apostrophe counts too: "don't" is reported with U+0027 and passes with U+2019.
            if (mark == U'"' || mark == U'\'')
                return fmt::format("has a straight quote ({}) where a curly one belongs",
                                   EncodeUtf8(std::u32string(1, mark)));
            continue;
        }
        // A half-width mark among Latin letters or digits, as in "3.5" or "TV, radio", is set as it stands.
        if (!Has(std::u32string_view(U",.?!:;()\"'"), mark)) continue;
        // Just the direct neighbours count, and a mark at either end of the text has one at most.
        // In "好,OK" the comma follows a wide character and is reported; in "3.5" both neighbours
        // are digits, so the point passes.
        if ((i > 0 && IsWide(text[i - 1])) || (i + 1 < text.size() && IsWide(text[i + 1])))
            return fmt::format("has a half-width \"{}\" beside wide characters", EncodeUtf8(std::u32string(1, mark)));
    }
    return {};
}

// The probe is a bare Text that serves for its layout, which tells which characters no font could
// supply. The language is set before the probe is made and its words are laid out, so each
// language is judged with a probe of its own.
void Content::CheckWords() {
    for (const auto& [code, column] : kLanguages) {
        GameDataManager::SetLanguage(code);
        Text* probe = Node::Create("Probe", m_Shelf)->Add<Text>();
        for (const char* table : kWordTables) {
            for (const Json& row : Rows(table)) {
                // A row without the column yields an empty text, which is reported below, while a
                // row without an ID throws and ends the check.
                const std::string id = row.at("ID"), words = row.value(column, "");
                probe->SetText(words);
                if (words.empty()) Report(table, fmt::format("{} has no {} text", id, column));
                // Three of the four languages go by the wide rule, and English alone by the one
                // for straight quotes.
                if (const std::string problem = PunctuationProblem(words, code != LanguageCode::English);
                    !problem.empty())
                    Report(table, fmt::format("{} {} {}", id, column, problem));
                if (const std::string& missing = probe->Layout().MissingCharacters(); !missing.empty()) {
                    Report(table, fmt::format("no font has \"{}\" of {}", missing, id));
                }
            }
        }
    }
}

// The box must have a Text, and the caller must already have set the language that the words are
// in, since the report names the current one. The words stay in the box afterwards. A box with no
// width or no height sets no bounds to overflow, so it is passed over.
void Content::CheckFit(Node* box, const std::string& words, const std::string& id) {
    Text* text = box->Get<Text>();
    text->SetText(words);
    const Vec2 size = box->Size();
    if (size.x > 0 && size.y > 0 && text->Layout().Overflows()) {
        Report(box->Path().substr(1),
               fmt::format("{} overflows its box in language {}", id, GameDataManager::Language()));
    }
}

// Like CheckFit, this needs a box with a Text and the language already set. A text on a single
// line has no last line to judge and passes.
void Content::CheckLastLine(Node* box, const std::string& words, const std::string& id) {
    // What a reader takes for a fragment: a last line under a quarter of the longest.
    constexpr float kShortestLastLine = 0.25f;
    Text* text = box->Get<Text>();
    text->SetText(words);
    // The lines belong to the layout of the text, so the text must not be set again until the
    // report is written.
    const std::vector<TextLayout::Line>& lines = text->Layout().Lines();
    if (lines.size() < 2) return;
    float longest = 0;
    for (const TextLayout::Line& line : lines) longest = std::max(longest, line.bounds.Size().x);
    // With a longest line of 400, a last line of 80 is reported as 0.20 and one of 100 just
    // passes. If all lines have no width, 0 < 0 is false, which also keeps a zero out of the
    // division below.
    if (lines.back().bounds.Size().x < kShortestLastLine * longest) {
        // The lines count in characters without markup, so the words are parsed again before they
        // are cut. The report then shows each line in brackets, as in "[a long first line][end]".
        const std::u32string all = RichText::Parse(words).characters;
        std::string shown;
        for (const TextLayout::Line& line : lines)
            shown += "[" + EncodeUtf8(all.substr(line.first, line.end - line.first)) + "]";
        Report(box->Path().substr(1),
               fmt::format("{} leaves a fragment alone on its last line in language {}: {} {:.2f}", id,
                           GameDataManager::Language(), shown, lines.back().bounds.Size().x / longest));
    }
}

// Goes from the general to the particular: first the labels of all templates, then the chat
// windows with the lines and answers they may have to hold, and last the tables of kShowings in
// their boxes.
void Content::CheckBoxes() {
    ForEachArchive([this](Archive& archive, int) {
        for (const SceneRef& scene : Templates(archive)) {
            Node* top = Build(scene);
            if (!top) continue;
            // A text a template sets as it stands, with no id to translate it, is read in its own script.
            for (const Text* fixed : top->GetAllInChildren<Text>()) {
                // Labels with an id are filled from the language tables in the loop further down.
                if (fixed->Get<SetTextId>()) continue;
                const std::u32string characters = RichText::Parse(fixed->GetText()).characters;
                // One wide character makes the whole text wide. A text with none is never reported
                // here, even if it has straight quotes, because the condition below asks for
                // isWide as well.
                const bool isWide = std::ranges::any_of(characters, IsWide);
                if (const std::string problem = PunctuationProblem(fixed->GetText(), isWide);
                    isWide && !problem.empty())
                    Report(fmt::format("{} {}", scene->id, fixed->GetNode()->Path().substr(1)), problem);
            }
            for (const auto& [code, column] : kLanguages) {
                GameDataManager::SetLanguage(code);
                for (const SetTextId* label : top->GetAllInChildren<SetTextId>()) {
                    // CheckFit uses the Text without asking whether there is one, so labels that
                    // lack it are left out here.
                    if (!label->textId.empty() && label->Get<Text>())
                        CheckFit(label->GetNode(), LanguageManager::GetText(label->textId), label->textId);
                }
            }
            // One copy of the template serves all four languages, so it may go only after the last
            // of them.
            DestroyNow(top);
        }
    });

    const Node* chat = Build(Assets::FindScene("Window_Chat"));
    const Node* negotiation = Build(Assets::FindScene("Window_Negotiate"));
    const Node* howToPlay = Build(Assets::FindScene("Window_GamesPlayed"));
    // Any line may be said over a close-up, where it gives way to the speaker's portrait.
    Node* besidePortrait = Build(Assets::FindScene("Window_Chat"))->FindDescendant("Line");
    // This is a second copy of the chat window, so the line in the first keeps its full width.
    besidePortrait->SetSize(besidePortrait->Size() - Vec2(Window_Chat::kPortraitRoom, 0));
    for (const auto& [code, column] : kLanguages) {
        GameDataManager::SetLanguage(code);
        for (const ChatText& line : GameDataManager::ConfigChatText().chatTexts) {
            // A line that is too long may be reported up to three times in a language, once for
            // each box, and the path in the report tells them apart.
            for (Node* box : {chat->FindDescendant("Line"), negotiation->FindDescendant("Line"), besidePortrait})
                CheckFit(box, line.GetText(), line.ID);
        }
        for (const ChatDataInfo& paragraph : GameDataManager::ConfigChatData().chatData) {
            for (const ChatAnswer& answer : ChatAnswer::Of(paragraph)) {
                const std::string words = LanguageManager::GetText(answer.textId);
                // The first answer's box is measured for all the answers, whatever their place in
                // the paragraph.
                CheckFit(chat->Find("Answers/Answer0/Text"), words, answer.textId);
                // English answers must fit as the others do, but may end on a short line.
                if (code == LanguageCode::English) continue;
                CheckLastLine(chat->Find("Answers/Answer0/Text"), words, answer.textId);
                CheckLastLine(negotiation->Find("Answers/Answer0")->FindDescendant("Title"), words, answer.textId);
            }
        }
        // Here the mention's name is a text id. The mentions must have been gathered before this
        // runs, or the loop checks nothing.
        for (const Mention& mention : m_Mentions) {
            if (mention.field == "m_infoStr")
                CheckFit(howToPlay->FindDescendant("Content"), LanguageManager::GetText(mention.name), mention.name);
        }
    }
    for (const auto& [table, window, box] : kShowings) {
        Node* place = Build(Assets::FindScene(window))->FindDescendant(box);
        for (const auto& [code, column] : kLanguages) {
            GameDataManager::SetLanguage(code);
            // The words come straight from the row and not through LanguageManager, but the
            // language must still be set for the report. A missing column gives an empty text
            // here, which CheckWords reports.
            for (const Json& row : Rows(table)) CheckFit(place, row.value(column, ""), row.at("ID"));
        }
    }
    TakeLoggedErrors();
}

// Measures the banner titles and the finished banner lines, with names put in, in the nodes of the
// running UI. Those nodes keep the last words tried.
void Content::CheckBanners() {
    // The game's own, which it built when it started.
    const Node* root = UIRoot::Instance().GetNode();
    Node *title = root->FindDescendant("BannerTitle"), *content = root->FindDescendant("BannerContent");
    const ClueManager& clues = ClueManager::Instance();
    const TransformationManager& transformations = TransformationManager::Instance();
    int count = 0;
    for (const auto& [code, column] : kLanguages) {
        GameDataManager::SetLanguage(code);
        for (const char* id : {"Title_1", "Title_2", "Title_3", "Title_8"})
            CheckFit(title, LanguageManager::GetText(id), id);
        // Fits the whole line as a player would see it: "Found [name]" with the word "Lamp" and a
        // count after it is measured as "Found Lamp (10/10)". The report gives the name of the
        // entry, not the id of the line, since one line serves many names.
        const auto checkLine = [&](const char* line, const std::string& name, const std::string& word,
                                   std::string_view after = "") {
            CheckFit(content, ReplaceAll(LanguageManager::GetText(line), "[name]", word) + std::string(after), name);
            ++count;
        };
        // Chapter 0 and the last chapter are both included.
        for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
            for (const ClueInfo* clue : clues.GetClueForMission(chapter))
                checkLine("TitleColor_2", clue->Name, clues.GetClueWord(clue->Name));
            // The count after it is at most two digits each.
            for (const TransformationInfo* found : transformations.GetTransformationForMission(chapter))
                checkLine("TitleColor_1", found->Name, transformations.GetTransformationWord(found->Name),
                          "\u00a0(10/10)");
        }
        for (const AchievementInfo* row : AchievementManager::Instance().GetachievementData())
            checkLine("TitleColor_3", row->Title, AchievementManager::Instance().GetAchievementWord(row->Title));
        // The title's name is a text id as well as the name to report.
        for (const Json& row : Rows("scheduleData")) {
            const std::string name = row.at("TitleName");
            checkLine("TitleColor_5", name, LanguageManager::GetText(name));
        }
    }
    // The number covers lines in all languages, so three names add twelve; the titles are not in
    // it. A zero shows that the loops found nothing to check.
    fmt::print("banners {}\n", count);
    TakeLoggedErrors();
}

}  // namespace ContentCheck
