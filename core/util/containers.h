#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/io/json_fields.h"

/// A map of maps. Indexing with a new outer key makes its inner map; `ContainsKey` never does.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

template <class... T>
class Serialization;

/// Lets a list be written as a record.
template <class T>
class Serialization<T> {
public:
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    Serialization() = default;

    const std::vector<T>& ToList() const { return target; }

    JSON_FIELDS(target)

private:
    std::vector<T> target;
};

/// Lets a map with keys of any type be written as a record of two lists.
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> map) : target(std::move(map)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    void OnBeforeSerialize() const {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// The surplus of the longer list is dropped; a key that comes twice throws.
    void OnAfterDeserialize() {
        std::map<TKey, TValue> map;
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!map.emplace(keys[i], values[i]).second) throw std::invalid_argument("a key comes twice");
        }
        target = std::move(map);
    }

    JSON_FIELDS(keys, values)

private:
    mutable std::vector<TKey> keys;
    mutable std::vector<TValue> values;
    std::map<TKey, TValue> target;
};
