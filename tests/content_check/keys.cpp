// Every key that data waits for is saved by something: a key misspelled in one place never comes true.

#include "tests/content_check/keys.h"

#include <cctype>
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "game/framework/panel_base.h"

namespace ContentCheck {

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

/// Fields whose keys must be done first, or are compared with a room's key. A text may list several, separated by
/// commas.
const std::set<std::string_view> kWaitingFields = {"m_NeedPreOperation",
                                                   "m_completeLastOpreationNameTouch",
                                                   "m_completeLastOpreationNameComplete",
                                                   "m_RestrictionName",
                                                   "m_CompletesName",
                                                   "m_Precondition",
                                                   "m_LastCompletesName",
                                                   "m_NeedCompletesName",
                                                   "m_NeedCompleteOperation",
                                                   "m_KeyCompletes",
                                                   "m_lastOperationName",
                                                   "UnlockCondition",
                                                   "m_PanelName"};

/// Fields whose keys are saved when the thing is done.
const std::set<std::string_view> kSavingFields = {"m_OperationName", "m_OpreationName", "m_OpreationCompleteName",
                                                  "m_SaveOperationName", "m_OpenOperation"};

/// Calls in events that save their argument; a clue's completion is saved when it is shown.
const std::set<std::string_view> kSavingCalls = {"SaveDo", "ShowClue", "ShowTopTipOnce"};

bool IsPanel(const ComponentClass& type) {
    static std::map<const ComponentClass*, bool> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    if (isNew) {
        const std::unique_ptr<Component> sample = type.make();
        entry->second = dynamic_cast<const Hollowmere::PanelBase*>(sample.get()) != nullptr;
    }
    return entry->second;
}

std::string EscapeForPattern(std::string_view text) {
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(std::string(text), kSpecial, R"(\$&)");
}

Strings Texts(const Json& value) {
    Strings texts;
    if (value.is_string()) texts.push_back(value);
    if (value.is_array()) {
        for (const Json& entry : value) {
            if (entry.is_string()) texts.push_back(entry);
        }
    }
    return texts;
}

}  // namespace

void KeyLedger::Write(const std::string& key) {
    if (!key.empty()) m_Writes.insert(key);
}

void KeyLedger::Read(const std::string& keys, const Place& place, std::string_view field) {
    for (const std::string& key : Split(keys, ',')) {
        if (!key.empty()) m_Reads.push_back({key, place, std::string(field)});
    }
}

bool KeyLedger::IsWritten(const std::string& key) const {
    return m_Writes.contains(key) ||
           std::ranges::any_of(m_Patterns, [&](const std::regex& pattern) { return std::regex_match(key, pattern); });
}

void KeyLedger::NoteComponent(const ComponentClass& type, const Json& fields, const Place& place) {
    NoteFields(fields, "", "", place);
    if (fields.contains("m_OpreationName") && fields.at("m_OpreationName").is_string()) {
        m_LockKeys.emplace(std::string(type.name), fields.at("m_OpreationName").get<std::string>());
        WriteNumbered(std::string(type.name));
    }
    if (!IsPanel(type) || !fields.contains("m_OperationName")) return;
    // A room saves that it was entered.
    Write("Open" + fields.at("m_OperationName").get<std::string>());
}

void KeyLedger::NoteFields(const Json& value, std::string_view field, std::string_view outer, const Place& place) {
    if (value.is_object()) {
        for (const auto& [name, entry] : value.items()) NoteFields(entry, name, field, place);
        return;
    }
    if (value.is_array() && !value.empty() && value.front().is_structured()) {
        // A dossier's cases are the chapters in order.
        for (std::size_t i = 0; i < value.size(); ++i) {
            Place inner = place;
            if (field == "m_SectionData") inner.chapter = static_cast<int>(i);
            NoteFields(value[i], field, outer, inner);
        }
        return;
    }
    const Strings texts = Texts(value);
    // A step that shows a hint until its key is done.
    const bool isWaiting = kWaitingFields.contains(field) || (field == "m_OperationName" && outer == "m_Items");
    for (const std::string& text : texts) {
        if (isWaiting) {
            Read(text, place, field);
        } else if (kSavingFields.contains(field)) {
            Write(text);
            // A lock also saves that it was skipped, and a maze that its piece was set.
            if (field == "m_OpreationName") {
                Write(text + "UseSkip");
                Write(text + "SetItem");
            }
        }
    }
    if (field == "m_CombiName" && !texts.empty()) Write("Combine_" + texts.front());
}

void KeyLedger::WriteNumbered(const std::string& type) {
    if (!m_NumberingClasses.contains(type)) return;
    for (auto [lock, last] = m_LockKeys.equal_range(type); lock != last; ++lock)
        m_Patterns.emplace_back(EscapeForPattern(lock->second) + R"(\d+)");
}

void KeyLedger::NoteCall(std::string_view operation, const std::string& argument, const Place&) {
    if (kSavingCalls.contains(operation)) Write(argument);
}

void KeyLedger::NoteTables(const std::function<Json(std::string_view)>& rows) {
    // A row names its chapter by its section, or a hint by its id, such as "2_14".
    const auto chapterOf = [](const Json& row) {
        if (const Json section = row.value("InSection", Json()); section.is_number_integer()) return section.get<int>();
        const std::string id = row.value("ID", Json()).is_string() ? row.at("ID").get<std::string>() : "";
        const std::size_t end = id.find('_');
        return end == 1 && std::isdigit(static_cast<unsigned char>(id[0])) ? id[0] - '0' : -1;
    };
    const auto each = [&](std::string_view table, const auto& note) {
        for (const Json& row : rows(table))
            note(row, Place{std::string(table), row.value("ID", Json()).dump(), chapterOf(row)});
    };
    const auto text = [](const Json& row, const char* field) { return row.value(field, std::string()); };

    // What the game saves of its own accord, by the tables' rows.
    each("ChatData", [&](const Json& row, const Place&) { Write(text(row, "ID")); });
    each("BagItem", [&](const Json& row, const Place&) {
        if (!text(row, "CompoundName").empty()) Write("Combine_" + text(row, "CompoundName"));
    });
    each("ClueData", [&](const Json& row, const Place& place) {
        Write(text(row, "Name"));
        Write(text(row, "UnlockName"));
        Read(text(row, "CompleteName"), place, "CompleteName");
    });
    each("TransformationData", [&](const Json& row, const Place& place) {
        Write(text(row, "BeforeName") + "Unlock");
        Read(text(row, "BeforeName"), place, "BeforeName");
    });
    each("scheduleData", [&](const Json& row, const Place& place) {
        Write(text(row, "TitleName"));
        // Entries of one character do not count.
        for (const std::string& key : Split(text(row, "Condition"), ',')) {
            if (CharCount(key) > 1) Read(key, place, "Condition");
        }
    });
    each("AchievementData", [&](const Json& row, const Place& place) {
        Write(text(row, "Title"));
        Write(text(row, "Unlock"));
        // Three kinds compare the saved key with the rule's value: ISC_0_M0P2Over, CXS_1_ClueAll.
        const std::string rule = text(row, "Complete");
        if (rule.size() < 7) return;
        const std::string kind = rule.substr(0, 3), letter = rule.substr(4, 1), value = rule.substr(6);
        const bool isKeyTest =
            (kind == "ISC" && value != "Patient100") || ((kind == "CXS" || kind == "CBX") && letter != "0");
        if (isKeyTest) Read(value, place, "Complete");
    });
    each("TipConfig", [&](const Json& row, const Place& place) {
        Read(text(row, "Condition"), place, "Condition");
        Read(text(row, "InScene"), place, "InScene");
    });
    each("StatisticsMission", [&](const Json& row, const Place& place) {
        Read(text(row, "begin"), place, "begin");
        Read(text(row, "finish"), place, "finish");
    });
}

void KeyLedger::NoteChart(const Json& chart, const std::string& file) {
    // A chart named for a chapter, "ch2_garden.json", waits with that chapter's rows until the chapter is there.
    const std::string name = std::filesystem::path(file).filename().string();
    const int chapter = name.size() > 2 && name.starts_with("ch") && std::isdigit(static_cast<unsigned char>(name[2]))
                            ? name[2] - '0'
                            : -1;
    NoteChart(chart, file, chapter);
}

void KeyLedger::NoteChart(const Json& chart, const std::string& file, int chapter) {
    if (chart.is_array()) {
        for (const Json& entry : chart) NoteChart(entry, file, chapter);
    }
    if (!chart.is_object()) return;
    for (const auto& [name, entry] : chart.items()) {
        if (name != "needs") {
            NoteChart(entry, file, chapter);
            continue;
        }
        const std::string step = chart.contains("done") ? "the step " + chart.at("done").dump()
                                                        : "the way to " + chart.value("to", std::string());
        for (std::string_view condition : Texts(entry)) {
            // "!key" holds while the key is not done, "game:key" is of the game store; items and the win are not keys.
            if (condition.starts_with('!')) condition.remove_prefix(1);
            if (condition.starts_with("game:")) condition.remove_prefix(5);
            if (condition != "won" && !Contains(condition, ":"))
                Read(std::string(condition), {file, step, chapter}, "needs");
        }
    }
}

void KeyLedger::NoteCode(const std::vector<std::pair<std::string, std::string>>& files) {
    static const std::regex kConstant(R"re(\b(\w+)(\[\])?\s*=\s*"([^"]*)")re");
    static const std::regex kWord(R"(\w+)");
    static const std::regex kNumbered(R"(\w*\{\}\w*)");
    // Files may give their own constants the same name, such as each chapter's kFirstPartOver: a name means the
    // constant of its own file, or else every constant of that name.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> ownConstants;
    std::multimap<std::string, std::string, std::less<>> constants;
    const auto codeOf = [](const std::string& line) { return line.substr(0, line.find("//")); };
    for (const auto& [path, text] : files) {
        for (const std::string& line : Split(text, '\n')) {
            const std::string code = codeOf(line);
            if (!Contains(code, "const")) continue;
            for (std::sregex_iterator it(code.begin(), code.end(), kConstant), end; it != end; ++it) {
                ownConstants[path][(*it)[1]] = (*it)[3];
                constants.emplace((*it)[1], (*it)[3]);
            }
        }
    }
    // A lock that saves its own key with a number after it, as a clock saves each of its stages: the class is the one
    // whose member the saving line lies in.
    static const std::regex kMember(R"(^\w[\w<>:,\s\*&]*?\b(\w+)::~?\w+\()");
    for (const auto& [path, text] : files) {
        // What a developer's panel saves, a player cannot.
        if (Contains(path, "/developer/")) continue;
        std::string member;
        for (const std::string& line : Split(text, '\n')) {
            const std::string code = codeOf(line);
            if (std::smatch match; std::regex_search(code, match, kMember)) member = match[1];
            if (!member.empty() && Contains(code, "SaveDo(m_OpreationName + std::to_string(") &&
                m_NumberingClasses.insert(member).second)
                WriteNumbered(member);
            const std::vector<std::string> pieces = Split(code, '"');
            // A key made from a number, such as M{}P2Over, wherever it is formatted.
            for (std::size_t i = 1; i < pieces.size(); i += 2) {
                const std::string& piece = pieces[i];
                if (Contains(pieces[i - 1], "format(") && std::regex_match(piece, kNumbered) && piece.size() > 4)
                    m_Patterns.emplace_back(ReplaceAll(EscapeForPattern(piece), R"(\{\})", R"(\d+)"));
            }
            if (!Contains(code, "SaveDo") && !Contains(code, "SaveString") && !Contains(code, "AchievementComplete("))
                continue;
            for (std::size_t i = 1; i < pieces.size(); i += 2) Write(pieces[i]);
            const auto& own = ownConstants[path];
            for (std::sregex_iterator it(code.begin(), code.end(), kWord), end; it != end; ++it) {
                if (const auto constant = own.find(it->str()); constant != own.end()) {
                    Write(constant->second);
                } else {
                    for (auto [same, last] = constants.equal_range(it->str()); same != last; ++same)
                        Write(same->second);
                }
            }
        }
    }
}

std::vector<std::string> KeyLedger::Problems(const std::function<bool(int)>& isThere) const {
    std::vector<std::string> problems;
    for (const Use& use : m_Reads) {
        if ((use.place.chapter >= 0 && !isThere(use.place.chapter)) || IsWritten(use.key)) continue;
        problems.push_back(fmt::format("{}: {}: {} waits for '{}', which nothing saves", use.place.file, use.place.node,
                                       use.field, use.key));
    }
    return problems;
}

}  // namespace ContentCheck
