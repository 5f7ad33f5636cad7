#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/OrderedMap.h"

#include <array>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

// Roughly how many bytes of the heap a value holds: what its containers reserved, by their capacities, and what their
// elements hold in turn. A type of one's own tells through a member `HeapBytes()`; a value without a destructor holds
// none. A `Ref` or a pointer holds none either, as its target belongs to someone else. Allocator overhead is not
// counted.
namespace Tovemark::Engine {

template <class T> std::size_t HeapBytes(const T& value);
template <class T> std::size_t HeapBytes(const std::vector<T>& values);
template <class T> std::size_t HeapBytes(const std::deque<T>& values);
template <class T> std::size_t HeapBytes(const std::list<T>& values);
template <class K, class C> std::size_t HeapBytes(const std::set<K, C>& values);
template <class K, class V, class C> std::size_t HeapBytes(const std::map<K, V, C>& values);
template <class K, class V, class H, class E> std::size_t HeapBytes(const std::unordered_map<K, V, H, E>& values);
template <class K, class V> std::size_t HeapBytes(const OrderedMap<K, V>& values);
template <class A, class B> std::size_t HeapBytes(const std::pair<A, B>& pair);
template <class T, std::size_t N> std::size_t HeapBytes(const std::array<T, N>& values);
template <class... T> std::size_t HeapBytes(const std::variant<T...>& value);
template <class T> std::size_t HeapBytes(const std::optional<T>& value);
/// Counts the target, which this owns.
template <class T> std::size_t HeapBytes(const std::unique_ptr<T>& owned);
/// Counts the target as this one's, which suits a pointer that others share only for a while.
template <class T> std::size_t HeapBytes(const std::shared_ptr<T>& owned);
std::size_t HeapBytes(const std::string& text);
std::size_t HeapBytes(const std::filesystem::path& path);
/// Its texts and children, but not the name of its file, which all nodes of the file share.
std::size_t HeapBytes(const DataNode& node);

/// The sum for several values.
template <class A, class B, class... Rest> std::size_t HeapBytes(const A& a, const B& b, const Rest&... rest) {
    return HeapBytes(a) + HeapBytes(b) + (HeapBytes(rest) + ... + 0);
}

namespace HeapDetail {

/// What a node of the standard library's trees and lists carries besides its value.
constexpr std::size_t TREE_LINKS = 4 * sizeof(void*);
constexpr std::size_t LIST_LINKS = 2 * sizeof(void*);
/// The link and the cached hash of a node of a hash table.
constexpr std::size_t HASH_LINKS = 2 * sizeof(void*);

template <class Range> std::size_t ElementHeapBytes(const Range& values) {
    std::size_t bytes = 0;
    for (const auto& value : values) {
        bytes += HeapBytes(value);
    }
    return bytes;
}

/// The map's and the elements' own shares of the blocks that hold them; the blocks are 512 bytes.
template <class T> constexpr std::size_t DequeBlocks(std::size_t count) {
    constexpr std::size_t perBlock = sizeof(T) < 512 ? 512 / sizeof(T) : 1;
    return count / perBlock + 1;
}

} // namespace HeapDetail

template <class T> std::size_t HeapBytes(const T& value) {
    if constexpr (requires { value.HeapBytes(); }) {
        return value.HeapBytes();
    } else {
        // Whatever frees memory has a destructor to do it.
        static_assert(std::is_trivially_destructible_v<T>, "give the type a member HeapBytes()");
        return 0;
    }
}

template <class T> std::size_t HeapBytes(const std::vector<T>& values) {
    return values.capacity() * sizeof(T) + HeapDetail::ElementHeapBytes(values);
}

template <class T> std::size_t HeapBytes(const std::deque<T>& values) {
    const std::size_t blocks = HeapDetail::DequeBlocks<T>(values.size());
    const std::size_t blockBytes = sizeof(T) < 512 ? 512 : sizeof(T);
    return blocks * (blockBytes + sizeof(void*)) + HeapDetail::ElementHeapBytes(values);
}

template <class T> std::size_t HeapBytes(const std::list<T>& values) {
    return values.size() * (HeapDetail::LIST_LINKS + sizeof(T)) + HeapDetail::ElementHeapBytes(values);
}

template <class K, class C> std::size_t HeapBytes(const std::set<K, C>& values) {
    return values.size() * (HeapDetail::TREE_LINKS + sizeof(K)) + HeapDetail::ElementHeapBytes(values);
}

template <class K, class V, class C> std::size_t HeapBytes(const std::map<K, V, C>& values) {
    using Entry = typename std::map<K, V, C>::value_type;
    return values.size() * (HeapDetail::TREE_LINKS + sizeof(Entry)) + HeapDetail::ElementHeapBytes(values);
}

template <class K, class V, class H, class E> std::size_t HeapBytes(const std::unordered_map<K, V, H, E>& values) {
    using Entry = typename std::unordered_map<K, V, H, E>::value_type;
    return values.bucket_count() * sizeof(void*) + values.size() * (HeapDetail::HASH_LINKS + sizeof(Entry)) +
           HeapDetail::ElementHeapBytes(values);
}

/// A list of the entries and a tree that indexes them, each holding the key.
template <class K, class V> std::size_t HeapBytes(const OrderedMap<K, V>& values) {
    using Entry = typename OrderedMap<K, V>::Entry;
    using Indexed = std::pair<const K, typename std::list<Entry>::iterator>;
    std::size_t bytes =
        values.size() * (HeapDetail::LIST_LINKS + sizeof(Entry) + HeapDetail::TREE_LINKS + sizeof(Indexed));
    for (const auto& [key, value] : values) {
        bytes += 2 * HeapBytes(key) + HeapBytes(value);
    }
    return bytes;
}

template <class A, class B> std::size_t HeapBytes(const std::pair<A, B>& pair) {
    return HeapBytes(pair.first) + HeapBytes(pair.second);
}

template <class T, std::size_t N> std::size_t HeapBytes(const std::array<T, N>& values) {
    return HeapDetail::ElementHeapBytes(values);
}

template <class... T> std::size_t HeapBytes(const std::variant<T...>& value) {
    return std::visit([](const auto& held) { return HeapBytes(held); }, value);
}

template <class T> std::size_t HeapBytes(const std::optional<T>& value) {
    return value ? HeapBytes(*value) : 0;
}

template <class T> std::size_t HeapBytes(const std::unique_ptr<T>& owned) {
    return owned ? sizeof(T) + HeapBytes(*owned) : 0;
}

template <class T> std::size_t HeapBytes(const std::shared_ptr<T>& owned) {
    return owned ? sizeof(T) + HeapBytes(*owned) : 0;
}

} // namespace Tovemark::Engine
