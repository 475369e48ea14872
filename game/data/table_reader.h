#pragma once

#include "engine/base/log.h"
#include "game/data/table.h"

// A table is a text resource of the archive "hm_gamedatas": one JSON object with a list of rows under one member.

namespace Hollowmere {

template <class Row>
struct TableRead {
    std::vector<Row> rows;
    bool isMissing = false;
    std::string parseError;
};

/// Instantiated for each row type in table_reader.cpp, which keeps the JSON library out of all other files.
template <class Row>
TableRead<Row> ReadTable(std::string_view resource, std::string_view member);

/// One of the data hub's own tables: when it cannot be read, the game goes on without its rows.
template <class Row>
std::vector<Row> ReadConfigTable(std::string_view resource, std::string_view member) {
    TableRead<Row> table = ReadTable<Row>(resource, member);
    if (table.isMissing || !table.parseError.empty()) LogError("=={} : 加载失败!=={}", resource, table.parseError);
    return std::move(table.rows);
}

/// Throws `TableError` when the table is missing or malformed.
template <class Row>
std::vector<Row> ReadRequiredTable(std::string_view resource, std::string_view member) {
    TableRead<Row> table = ReadTable<Row>(resource, member);
    if (table.isMissing) throw TableError(resource, "the table is missing");
    if (!table.parseError.empty()) throw TableError(resource, table.parseError);
    return std::move(table.rows);
}

/// A missing table has no rows; nor has a malformed one, which is logged after `errorText`.
template <class Row>
std::vector<Row> ReadOptionalTable(std::string_view resource, std::string_view member, std::string_view errorText) {
    TableRead<Row> table = ReadTable<Row>(resource, member);
    if (!table.parseError.empty()) LogError("{}{}", errorText, table.parseError);
    return std::move(table.rows);
}

/// Indexes the rows that `qualifies` accepts. Throws `TableError` when a key comes twice.
template <class Row, class Key>
RowIndex<Key> IndexUniquely(std::string_view resource, const std::vector<Row>& rows, Key Row::*key, auto qualifies) {
    RowIndex<Key> index;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (qualifies(rows[i]) && !index.Add(rows[i].*key, i)) {
            throw TableError(resource, fmt::format("two rows have the key {}", rows[i].*key));
        }
    }
    return index;
}

/// The same for the rows whose key is not empty.
template <class Row>
RowIndex<std::string> IndexUniquely(std::string_view resource, const std::vector<Row>& rows, std::string Row::*key) {
    return IndexUniquely(resource, rows, key, [key](const Row& row) { return !(row.*key).empty(); });
}

}  // namespace Hollowmere
