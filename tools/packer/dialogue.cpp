/*
 * Turns a dialogue script into table rows. The first word of a line chooses its reader, and what
 * is read belongs to the latest paragraph or its latest answer, so the order of lines carries the
 * structure. Spoken words go to the tables at once, but paragraphs wait for Finish, because an
 * answer's arrow and tip come on later lines. ReadDialogues feeds in the lines and then calls
 * Finish once.
 */
#include "tools/packer/dialogue.h"

#include <nlohmann/json.hpp>

namespace Packer {
namespace {

constexpr std::size_t kMaxAnswers = 3;
/// The tables mark chapter 0's dialogues with this number; 0 itself never counts.
constexpr int kSectionOfChapterZero = 100;

/// One of the remarks in brackets, as "sound Knock".
struct Note {
    // A bare remark such as "shock" has a name and an empty value.
    std::string name, value;
};

/// Cuts "(a, b c)" off the end of `head`.
std::vector<Note> TakeNotes(std::string_view& head) {
    head = Trim(head);
    const auto open = head.find('(');
    if (open == head.npos) return {};
    // With the bracket in place the size is at least open + 2, so the length taken below cannot
    // fall under zero.
    if (!head.ends_with(')')) Fail("the notes have no closing bracket");
    std::vector<Note> notes;
    for (const std::string& piece : Split(head.substr(open + 1, head.size() - open - 2), ',')) {
        std::string_view rest = piece;
        std::string name = TakeToken(rest);
        notes.push_back({std::move(name), std::string(rest)});
    }
    head = Trim(head.substr(0, open));
    return notes;
}

int Number(std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) Fail("\"{}\" is not a whole number", text);
    return *number;
}

// Colons and semicolons are refused because the rows use them to join names, as in "id:next".
std::string Name(std::string_view text) {
    if (text.empty() || text.find_first_of(" :;|") != text.npos) Fail("\"{}\" is not a single name", text);
    return std::string(text);
}

// "give Key" becomes "G_Key" and "take Key" becomes "S_Key". Any name but "give" counts as a take,
// so callers check it first. In Condition the same "S_" marks a flag.
std::string BagChange(const Note& note) {
    return (note.name == "give" ? "G_" : "S_") + Name(note.value);
}

// "flag Met" becomes "S_Met" and "memory 3" becomes "M_3". ReadAnswerNotes may add a price after
// it.
std::string Condition(std::string_view text) {
    static const std::map<std::string, std::string> kAttributes = {
        {"communication", "T_"}, {"observe", "L_"}, {"memory", "M_"}, {"inference", "R_"}};
    const std::string kind = TakeToken(text);
    if (kind == "flag") return "S_" + Name(text);
    if (kind == "clue") return std::string(Tables::kClueByName) + Name(text);
    if (!kAttributes.contains(kind)) Fail("an answer cannot need \"{}\"", kind);
    return kAttributes.at(kind) + std::to_string(Number(text));
}

// An empty next means that no arrow has been read yet, and an empty condition that the answer
// needs nothing.
struct Answer {
    std::string id, origin;
    Words words;
    std::string next, condition;
    std::vector<std::string> bagChanges;
    int score = 0;
    std::optional<Words> tip;
};

// Leads on either through breakId or through its answers, never both. Section stays -1 without a
// "counts" note.
struct Paragraph {
    std::string id, origin;
    int section = -1;
    std::vector<std::string> lineIds, bagChanges;
    std::string breakId;
    std::vector<Answer> answers;
};

class Screenplay {
public:
    explicit Screenplay(Tables& tables) : m_Tables(tables) {}

    // The origin is set first because the readers store it with what they make. Speech gets the
    // whole line, since its first word is part of the speaker.
    void Read(std::string_view line, const std::string& origin) {
        m_Origin = origin;
        std::string_view rest = line;
        const std::string word = TakeToken(rest);
        if (word == "==") return BeginParagraph(rest);
        if (word == "cast") return ReadCast(rest);
        if (word == "->") return ReadArrow(rest);
        if (word == ">") return BeginAnswer(rest);
        // On a line of its own this belongs to the paragraph, even below an answer; an answer's
        // changes stand in its arrow's notes.
        if (word == "give" || word == "take") return Current().bagChanges.push_back(BagChange({word, Name(rest)}));
        if (word == "tip") return ReadTip(rest);
        ReadSpeech(line);
    }

    void Finish() {
        for (const Paragraph& paragraph : m_Paragraphs) At(paragraph.origin, [&] { AddRows(paragraph); });
    }

private:
    // The reference holds only until the next BeginParagraph, which may move the paragraphs in
    // memory.
    Paragraph& Current() {
        if (m_Paragraphs.empty()) Fail("this must follow a \"== Id\" line");
        return m_Paragraphs.back();
    }

    void BeginParagraph(std::string_view head) {
        Paragraph paragraph{.origin = m_Origin};
        // Must come before Name(head), as it cuts the notes off. "Intro (counts 0)" gives section
        // 100, and "(counts 3)" gives 3.
        for (const Note& note : TakeNotes(head)) {
            if (note.name != "counts") Fail("a paragraph has no note \"{}\"", note.name);
            paragraph.section = Number(note.value) == 0 ? kSectionOfChapterZero : Number(note.value);
        }
        paragraph.id = Name(head);
        m_Paragraphs.push_back(std::move(paragraph));
    }

    // Speakers are looked up as speech is read, so a cast line must stand above their first line,
    // and a second one for the same name changes only the lines below it.
    void ReadCast(std::string_view text) {
        const auto equals = text.find('=');
        if (equals == text.npos) Fail("expected \"cast Name = RoleId\"");
        m_Cast[std::string(Trim(text.substr(0, equals)))] = Name(Trim(text.substr(equals + 1)));
    }

    void ReadSpeech(std::string_view line) {
        // The first colon ends the head, so the words themselves may contain more.
        const auto colon = line.find(':');
        if (colon == line.npos) Fail("expected \"Speaker: words\"");
        std::string_view head = line.substr(0, colon);
        std::string id;
        Json fields;
        for (const Note& note : TakeNotes(head)) {
            if (note.name == "shock") {
                fields["FaceType"] = 1;
            } else if (note.name == "shake") {
                fields["Shake"] = 1;
            } else if (note.name == "sound") {
                fields["SoundName"] = Name(note.value);
            } else if (note.name == "id") {
                id = Name(note.value);
            } else {
                Fail("a line has no note \"{}\"", note.name);
            }
        }
        const std::string speaker(head);
        if (!m_Cast.contains(speaker) && !speaker.starts_with("Role")) Fail("\"{}\" is not in the cast", speaker);
        fields["RoleID"] = m_Cast.contains(speaker) ? m_Cast[speaker] : speaker;

        // A line with its own id may stand before the first heading and then belongs to no
        // paragraph. Under a heading it joins the paragraph like the others.
        if (id.empty() || !m_Paragraphs.empty()) {
            Paragraph& paragraph = Current();
            if (!paragraph.answers.empty() || !paragraph.breakId.empty()) Fail("the paragraph has already ended");
            // The number counts lines with their own ids too: the third line of "Intro" is
            // "Intro_3" even if the second was named.
            if (id.empty()) id = fmt::format("{}_{}", paragraph.id, paragraph.lineIds.size() + 1);
            paragraph.lineIds.push_back(id);
        }
        m_Tables.AddWords("ChatTexts", id, ParseWords(line.substr(colon + 1)), m_Origin, &fields);
    }

    void BeginAnswer(std::string_view words) {
        Paragraph& paragraph = Current();
        if (!paragraph.breakId.empty()) Fail("the paragraph has already ended");
        if (paragraph.answers.size() == kMaxAnswers) Fail("a paragraph has at most {} answers", kMaxAnswers);
        paragraph.answers.push_back({.id = fmt::format("{}_A{}", paragraph.id, paragraph.answers.size() + 1),
                                     .origin = m_Origin,
                                     .words = ParseWords(words)});
    }

    void ReadTip(std::string_view words) {
        if (Current().answers.empty()) Fail("a tip must follow an answer");
        Current().answers.back().tip = ParseWords(words);
    }

    void ReadArrow(std::string_view head) {
        Paragraph& paragraph = Current();
        const std::vector<Note> notes = TakeNotes(head);
        // Before the first answer an arrow ends the paragraph; after that it belongs to the latest
        // answer. "end" is stored as "0", so a filled string always means that the way on was
        // given.
        std::string& next = paragraph.answers.empty() ? paragraph.breakId : paragraph.answers.back().next;
        if (!next.empty()) Fail("the way on is already given");
        next = head == "end" ? "0" : Name(head);
        if (!paragraph.answers.empty()) return ReadAnswerNotes(notes, paragraph.answers.back());
        if (!notes.empty()) Fail("only an answer's arrow has notes");
    }

    static void ReadAnswerNotes(const std::vector<Note>& notes, Answer& answer) {
        // Kept aside because the notes may come in any order: "(price 50, needs memory 3)" still
        // gives "M_3:50".
        std::string price;
        for (const Note& note : notes) {
            if (note.name == "score") {
                answer.score = Number(note.value);
            } else if (note.name == "give" || note.name == "take") {
                answer.bagChanges.push_back(BagChange(note));
            } else if (note.name == "id") {
                answer.id = Name(note.value);
            } else if (note.name == "needs") {
                if (!answer.condition.empty()) Fail("an answer can need only one thing");
                answer.condition = Condition(note.value);
            } else if (note.name == "price") {
                price = fmt::format(":{}", Number(note.value));
            } else {
                Fail("an answer has no note \"{}\"", note.name);
            }
        }
        if (answer.condition.empty() && !price.empty()) Fail("only an answer that needs something has a price");
        answer.condition += price;
    }

    // The answer columns run in parallel, one entry for each answer in order, so an empty
    // condition or bag change is pushed as well. Without answers those columns are absent from the
    // row.
    void AddRows(const Paragraph& paragraph) {
        if (paragraph.lineIds.empty()) Fail("{} has no lines", paragraph.id);
        Json row = {{"ID", paragraph.id},
                    {"ChatIDS", paragraph.lineIds},
                    {"BreakID", paragraph.breakId},
                    {"EndGetSetBagItem", Join(paragraph.bagChanges, ";")},
                    {"NegotiateInSection", paragraph.section}};
        for (const Answer& answer : paragraph.answers) {
            if (answer.next.empty()) Fail("the answer \"{}\" leads nowhere", answer.words.english);
            // All or none, or the tips would no longer line up with the other columns.
            if (answer.tip.has_value() != paragraph.answers[0].tip.has_value()) Fail("only some answers have a tip");
            m_Tables.AddWords("LanguageText", answer.id, answer.words, answer.origin);
            row["OverChoose"].push_back(answer.id + ":" + answer.next);
            row["UnlockCondition"].push_back(answer.condition);
            row["SuccessRate"].push_back(answer.score);
            row["ChooseGetSetItem"].push_back(Join(answer.bagChanges, ";"));
            if (answer.tip) {
                m_Tables.AddWords("LanguageText", answer.id + "_Tip", *answer.tip, answer.origin);
                row["ChooseLeftTipText"].push_back(answer.id + "_Tip");
            }
        }
        m_Tables.AddRow("ChatData", row, paragraph.origin);
    }

    Tables& m_Tables;
    // Lets "-" speak without a cast line, as role "0".
    std::map<std::string, std::string> m_Cast = {{"-", "0"}};
    std::vector<Paragraph> m_Paragraphs;
    std::string m_Origin;
};

}  // namespace

// Each call starts with a fresh cast and no paragraphs; only the tables carry over between files.
void ReadDialogues(const std::string& file, std::string_view text, Tables& tables) {
    Screenplay screenplay(tables);
    for (const SourceLine& line : SourceLines(text)) {
        const std::string origin = fmt::format("{}:{}", file, line.number);
        At(origin, [&] { screenplay.Read(line.text, origin); });
    }
    screenplay.Finish();
}

}  // namespace Packer
