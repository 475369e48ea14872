#pragma once

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace Engine {
struct ComponentClass;
}

namespace ContentCheck {

/// Where a key is named: a file, or a table, and the node, row or step in it.
struct Place {
    std::string file, node;
    /// The chapter that the name belongs to, where that is known; its keys count only once the chapter is there.
    int chapter = -1;
};

/// The progress keys that data waits for, and what saves each: locks, hotspots, rooms, dialogues, tables and code.
class KeyLedger {
public:
    /// The fields of one component of a scene's node.
    void NoteComponent(const Engine::ComponentClass& type, const Engine::Json& fields, const Place& place);
    /// A call in an event, such as `SaveDo('key')`.
    void NoteCall(std::string_view operation, const std::string& argument, const Place& place);
    /// `rows` gives a table's rows, or an empty list.
    void NoteTables(const std::function<Engine::Json(std::string_view)>& rows);
    /// Every step's `needs`, wherever the chart keeps them. A chart named for a chapter waits with it.
    void NoteChart(const Engine::Json& chart, const std::string& file);
    /// The game's sources, by path: the keys that they save, whole or made from a number.
    void NoteCode(const std::vector<std::pair<std::string, std::string>>& files);

    void Write(const std::string& key);
    void Read(const std::string& keys, const Place& place, std::string_view field);

    bool IsWritten(const std::string& key) const;
    /// Each key that is waited for and that nothing saves, with where it is named.
    std::vector<std::string> Problems(const std::function<bool(int chapter)>& isThere) const;

private:
    struct Use {
        std::string key;
        Place place;
        std::string field;
    };
    void NoteFields(const Engine::Json& value, std::string_view field, std::string_view outer, const Place& place);
    void NoteChart(const Engine::Json& chart, const std::string& file, int chapter);

    /// Adds the keys that a lock of a class numbering its own key saves: the key and then a number.
    void WriteNumbered(const std::string& type);

    std::vector<Use> m_Reads;
    std::set<std::string, std::less<>> m_Writes;
    std::vector<std::regex> m_Patterns;
    /// The lock keys of the scenes by component class, and the classes whose code saves their key with a number.
    std::multimap<std::string, std::string, std::less<>> m_LockKeys;
    std::set<std::string, std::less<>> m_NumberingClasses;
};

}  // namespace ContentCheck
