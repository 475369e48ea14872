#pragma once

#include <map>
#include <memory>

#include "engine/base/json.h"
#include "tools/packer/words.h"

namespace Packer {

using Engine::Json;

/// Reads JSON with comments. A key that an object has twice is an error, as one of the two would be lost.
Json ParseJson(std::string_view text);

/// The game's tables, gathered from any number of files.
class Tables {
public:
    /// `schema` is the text of data/tables.json.
    explicit Tables(std::string_view schema);
    ~Tables();

    /// Reads a .txt, .dialogue or .json file.
    void AddFile(const fs::path& path, std::string_view text);
    /// From here on a row takes the place of an earlier one with its key, as fixtures do.
    void BeginOverrides();

    /// `origin` names the row's source in messages.
    void AddRow(const std::string& table, const Json& given, const std::string& origin);
    /// `extra` holds the fields that the table has beyond the words.
    void AddWords(const std::string& table, const std::string& id, const Words& words, const std::string& origin,
                  const Json* extra = nullptr);

    /// Each table's name and text, as the game loads it.
    std::map<std::string, std::string> Finish();

    /// Begins an answer's condition that names a clue; `Finish` puts the clue's number there.
    static constexpr std::string_view kClueByName = "clue ";

private:
    struct Table;

    Table& Find(const std::string& name);
    void AddTexts(const std::string& file, std::string_view text);
    void AddRows(const std::string& file, std::string_view text);
    void NumberClueConditions();

    std::map<std::string, std::unique_ptr<Table>> m_Tables;
};

}  // namespace Packer
