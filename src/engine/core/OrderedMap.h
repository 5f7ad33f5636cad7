/*
 * Keeps the entries in a linked list, in the order they were added, and a sorted index from key to
 * list position. Lookups go through the index, and iteration walks the list. Changes must leave
 * both with the same keys. List nodes don't move, so the stored iterators stay usable while other
 * entries come and go.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>

namespace Tovemark::Engine {

/// A map that enumerates in insertion order; a replaced key keeps its place. References to values stay valid until
/// their entry is removed.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { SetAll(entries); }
    // The index holds iterators into its own list, so a memberwise copy would point into `other`;
    // the copy is built entry by entry instead.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    Value* Find(const auto& key) { return FindEntry(key); }
    const Value* Find(const auto& key) const { return FindEntry(key); }
    bool Contains(const auto& key) const { return m_index.contains(key); }

    /// Throws std::out_of_range for an unknown key.
    Value& At(const auto& key) { return Require(FindEntry(key)); }
    const Value& At(const auto& key) const { return Require(FindEntry(key)); }

    /// Adds a default value for an unknown key.
    Value& operator[](const Key& key) {
        Value* existing = FindEntry(key);
        return existing ? *existing : Append(key, Value());
    }

    Value& Set(const Key& key, Value value) {
        Value* existing = FindEntry(key);
        return existing ? *existing = std::move(value) : Append(key, std::move(value));
    }

    bool Remove(const auto& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        // Copied first, because erasing the index entry invalidates `found`. The key isn't read
        // again, so it may refer to the entry being removed.
        const auto entry = found->second;
        m_index.erase(found);
        m_entries.erase(entry);
        return true;
    }

    void Clear() {
        m_index.clear();
        m_entries.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    Value* FindEntry(const auto& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    static Value& Require(Value* value) {
        if (!value) {
            throw std::out_of_range("The given key is not in the map.");
        }
        return *value;
    }

    // The key must not be in the map yet: the index would keep its old position, and the list
    // would hold the key twice.
    Value& Append(const Key& key, Value value) {
        const auto entry = m_entries.emplace(m_entries.end(), key, std::move(value));
        m_index.emplace(key, entry);
        return entry->second;
    }

    // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
    void SetAll(const auto& entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    std::list<Entry> m_entries;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> m_index;
};

} // namespace Tovemark::Engine
