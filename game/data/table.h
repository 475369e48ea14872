#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/namespace.h"

// What the tables of the data layer share.

namespace Hollowmere {

/// A table that the game cannot start with. The message names the table and, where there is one, the id.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view table, std::string_view problem)
        : std::runtime_error(std::string(table).append(": ").append(problem)) {}
};

/// Finds the rows of a list by key. It keeps positions, so the list may be moved or copied.
template <class Key>
class RowIndex {
public:
    /// False, changing nothing, when the key is taken.
    bool Add(const Key& key, std::size_t position) { return m_Positions.emplace(key, position).second; }
    void Replace(const Key& key, std::size_t position) { m_Positions[key] = position; }

    template <class Row>
    const Row* Find(const std::vector<Row>& rows, const auto& key) const {
        const auto found = m_Positions.find(key);
        return found == m_Positions.end() ? nullptr : &rows[found->second];
    }

private:
    std::map<Key, std::size_t, std::less<>> m_Positions;
};

/// The first row whose field has that value, or null.
template <class Rows>
auto* FirstRow(Rows& rows, auto field, const auto& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

/// The rows that belong to a chapter, in table order.
template <class Row>
std::vector<const Row*> RowsInSection(const std::vector<Row>& rows, int chapter) {
    std::vector<const Row*> selected;
    for (const Row& row : rows) {
        if (row.InSection == chapter) selected.push_back(&row);
    }
    return selected;
}

}  // namespace Hollowmere
