/*
 * Gathers rows from text, dialogue and JSON files into tables described by a schema, and writes
 * each table out as JSON. Rows from JSON files and words pass through AddRow, which fills in
 * defaults, converts values, moves inline words to their own table and rejects a key that is
 * already taken. Overrides must be announced after the rows they may replace have been added.
 * Numbers and clue names are settled in Finish, when all rows are known.
 */
#include "tools/packer/tables.h"

#include <nlohmann/json.hpp>
#include <set>

#include "tools/packer/dialogue.h"

namespace Packer {
namespace {

// A string is taken without quotes, so the number 7 and the text "7" give the same key.
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The type of `model`, the field's default, decides what is accepted. For a text field, a list is
// joined, so that [1, "a"] becomes "1,a".
Json Converted(const Json& value, const Json& model, const Json& choices) {
    if (model.is_array()) {
        if (!value.is_array()) Fail("expected a list");
        return value;
    }
    if (model.is_number()) {
        if (!value.is_number_integer()) Fail("expected a whole number");
        return value;
    }
    if (value.is_array()) {
        std::vector<std::string> pieces;
        for (const Json& piece : value) pieces.push_back(AsText(piece));
        return Join(pieces, ",");
    }
    if (!value.is_string() && !value.is_number()) Fail("expected a text");
    const std::string text = AsText(value);
    // A number passes unchanged; a name becomes its position. With the choices ["Low", "High"],
    // "High" gives "1" and "3" stays "3".
    if (choices.empty() || ParseInt(text)) return text;
    const auto found = std::find(choices.begin(), choices.end(), value);
    if (found == choices.end()) Fail("expected one of {}", choices.dump());
    return std::to_string(found - choices.begin());
}

}  // namespace

Json ParseJson(std::string_view text) {
    // One set of keys for each object that is still open, so that the same key may occur in nested
    // or neighbouring objects.
    std::vector<std::set<std::string>> openObjects;
    const auto checkKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            Fail("an object has the key {} twice", parsed.dump());
        }
        return true;
    };
    try {
        return Json::parse(text, checkKeys, true, true);
    } catch (const Json::parse_error& error) {
        // The library's message begins with its own error code in brackets, which is cut off.
        const std::string_view message = error.what();
        Fail("{}", message.substr(message.find("] ") + 2));
    }
}

// Keeps rows in the order they were added, with an index from key to position.
struct Tables::Table {
    struct Row {
        Json fields;
        std::string origin;
        bool isReplaceable = false;
    };

    explicit Table(const Json& schema)
        : member(schema.at("member")),
          key(schema.value("key", "ID")),
          numbered(schema.value("numbered", "")),
          isWords(schema.value("isWords", false)),
          defaults(isWords ? Json{{"ID", ""}, {"Ch", ""}, {"En", ""}, {"Ja", ""}, {"Ch_TW", ""}} : Json::object()),
          words(schema.value("words", Json::object())),
          sameAs(schema.value("sameAs", Json::object())),
          choices(schema.value("choices", Json::object())) {
        defaults.update(schema.value("fields", Json::object()));
    }

    // An empty ID is an error, but under another key name several rows may leave it empty, and all
    // of them are kept.
    void Add(Row row) {
        const std::string id = AsText(row.fields[key]);
        if (id.empty() && key == "ID") Fail("the row has no ID");
        const auto [found, isNew] = indexByKey.emplace(id, rows.size());
        if (isNew || id.empty()) {
            rows.push_back(std::move(row));
            return;
        }
        Row& earlier = rows[found->second];
        if (!earlier.isReplaceable) Fail("{} \"{}\" is already defined at {}", key, id, earlier.origin);
        // The new row takes over the old one's position, so the index stays right. It is not
        // replaceable itself, so a second override of the same key fails.
        earlier = std::move(row);
    }

    // Numbers go on from the highest one given, so they cannot clash with it: null, 5, null
    // becomes 6, 5, 7. Without any given, they start at 1.
    void NumberRows() {
        if (numbered.empty()) return;
        int last = 0;
        for (Row& row : rows) {
            if (!row.fields[numbered].is_null()) last = std::max(last, row.fields[numbered].get<int>());
        }
        for (Row& row : rows) {
            if (row.fields[numbered].is_null()) row.fields[numbered] = ++last;
        }
    }

    std::string member, key, numbered;
    // Must stay declared before `defaults`, whose initializer reads it.
    bool isWords;
    Json defaults, words, sameAs, choices;
    std::vector<Row> rows;
    std::map<std::string, std::size_t> indexByKey;
};

Tables::Tables(std::string_view schema) {
    const Json tables = ParseJson(schema);
    for (const auto& [name, table] : tables.items()) m_Tables[name] = std::make_unique<Table>(table);
}

// Defined here because the map's unique_ptr needs the complete Table to delete it.
Tables::~Tables() = default;

Tables::Table& Tables::Find(const std::string& name) {
    const auto found = m_Tables.find(name);
    if (found == m_Tables.end()) Fail("there is no table \"{}\"", name);
    return *found->second;
}

void Tables::AddFile(const fs::path& path, std::string_view text) {
    if (path.extension() == ".txt") return AddTexts(path, text);
    if (path.extension() == ".dialogue") return ReadDialogues(path, text, *this);
    if (path.extension() == ".json") return AddRows(path, text);
    Fail("{}: expected a .txt, .dialogue or .json file", path.string());
}

// Marks only the rows present now, so two rows added later with the same key still clash.
void Tables::BeginOverrides() {
    for (auto& [name, table] : m_Tables) {
        for (Table::Row& row : table->rows) row.isReplaceable = true;
    }
}

void Tables::AddTexts(const std::string& file, std::string_view text) {
    std::string table = "LanguageText";
    for (const SourceLine& line : SourceLines(text)) {
        const std::string origin = fmt::format("{}:{}", file, line.number);
        At(origin, [&] {
            std::string_view rest = line.text;
            if (rest.starts_with('[') && rest.ends_with(']')) {
                // Holds for the lines that follow, up to the next heading; each file starts with
                // LanguageText.
                table = rest.substr(1, rest.size() - 2);
            } else if (const auto id = TakeId(rest)) {
                AddWords(table, *id, ParseWords(rest), origin);
            } else {
                Fail("expected \"id = words\"");
            }
        });
    }
}

// A table's content is either a plain list of rows or an object with "rows" and optional
// "defaults" that its rows share.
void Tables::AddRows(const std::string& file, std::string_view text) {
    const Json tables = At(file, [&] { return ParseJson(text); });
    for (const auto& [name, content] : tables.items()) {
        const Json defaults = content.is_object() ? content.value("defaults", Json::object()) : Json::object();
        const Json rows = content.is_object() ? content.value("rows", Json()) : content;
        if (!rows.is_array()) Fail("{}: {}: expected a list of rows", file, name);
        int number = 0;
        for (const Json& own : rows) {
            const std::string origin = fmt::format("{}: {} row {}", file, name, ++number);
            At(origin, [&] {
                Json row = defaults;
                // The row's own fields win over the shared ones. A list is replaced as a whole,
                // not merged.
                row.update(own);
                AddRow(name, row, origin);
            });
        }
    }
}

void Tables::AddRow(const std::string& name, const Json& given, const std::string& origin) {
    Table& table = Find(name);
    Json row = table.defaults;
    // Null marks a number still to be given by NumberRows.
    if (!table.numbered.empty()) row[table.numbered] = nullptr;
    for (const auto& [field, value] : given.items()) {
        if (!row.contains(field)) Fail("{} has no field \"{}\"", name, field);
        row[field] =
            At(field, [&] { return Converted(value, table.defaults[field], table.choices.value(field, Json())); });
    }

    // Moves words written inside a field to their own table and leaves their id in the field. In
    // table T, the field Name with "a|b" in the row with key 7 gets the id "T_7_Name", unless the
    // text brings its own. A value without "|" is left as it is.
    const auto fileWords = [&](const std::string& field) {
        const std::string value = row[field];
        if (!Engine::Contains(value, "|")) return;
        std::string_view text = value;
        std::optional<std::string> id = TakeId(text);
        const std::string key = AsText(row[table.key]);
        // The key field cannot have an id made from itself.
        if (!id && (field == table.key || key.empty())) Fail("{}: expected \"id = words\"", field);
        if (!id) id = fmt::format("{}_{}_{}", name, key, field);
        At(field, [&] { AddWords(table.words[field], *id, ParseWords(text), origin); });
        row[field] = *id;
    };
    // The key goes first, since the other ids are made from it.
    if (table.words.contains(table.key)) fileWords(table.key);
    for (const auto& [field, wordTable] : table.words.items()) fileWords(field);

    // Runs after the words were filed, so that a field copies the id and not the words. A field
    // that was given keeps its own value.
    for (const auto& [field, source] : table.sameAs.items()) {
        if (!given.contains(field)) row[field] = Json(row[source.get<std::string>()]);
    }
    table.Add({std::move(row), origin});
}

// Ends in AddRow, so words obey the same rules for fields and duplicates as other rows. A field in
// `extra` wins over one of the same name here.
void Tables::AddWords(const std::string& table, const std::string& id, const Words& words, const std::string& origin,
                      const Json* extra) {
    if (!Find(table).isWords) Fail("{} is not a table of words", table);
    Json row = {{"ID", id},
                {"Ch", words.simplified},
                {"En", words.english},
                {"Ja", words.japanese},
                {"Ch_TW", words.traditional}};
    if (extra) row.update(*extra);
    AddRow(table, row, origin);
}

// "clue Letter:2" becomes "S_14:2" if the clue named Letter has the ID 14. Other conditions stay
// as they are.
void Tables::NumberClueConditions() {
    const std::vector<Table::Row>& clues = Find("ClueData").rows;
    for (Table::Row& paragraph : Find("ChatData").rows) {
        for (Json& condition : paragraph.fields["UnlockCondition"]) {
            const std::string text = condition;
            if (!text.starts_with(kClueByName)) continue;
            // Without a colon the name runs to the end, and nothing is appended after the number.
            const auto end = std::min(text.find(':'), text.size());
            const std::string name = text.substr(0, end).substr(kClueByName.size());
            const auto clue = std::ranges::find_if(clues, [&](const auto& row) { return row.fields["Name"] == name; });
            if (clue == clues.end()) Fail("{}: no clue has the Name \"{}\"", paragraph.origin, name);
            condition = "S_" + clue->fields["ID"].dump() + text.substr(end);
        }
    }
}

std::map<std::string, std::string> Tables::Finish() {
    // Numbering goes first, since the conditions copy the IDs of clues.
    for (auto& [name, table] : m_Tables) table->NumberRows();
    NumberClueConditions();

    std::map<std::string, std::string> texts;
    for (auto& [name, table] : m_Tables) {
        Json rows = Json::array();
        for (const Table::Row& row : table->rows) rows.push_back(row.fields);
        texts[name] = Json{{table->member, std::move(rows)}}.dump();
    }
    return texts;
}

}  // namespace Packer
