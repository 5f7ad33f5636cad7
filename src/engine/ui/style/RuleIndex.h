#pragma once

#include "engine/ui/style/Selector.h"

namespace Tovemark::Engine {

struct StyleRule;

/// A sheet's rules by what the rightmost compound of their selector asks of the element itself, so that an element is
/// tested only against the rules that could match it: those for its name, its classes and its type, and those that
/// ask for none of these.
class RuleIndex {
public:
    /// A name, class or type of an element, hashed once for all the sheets above it. It views the element's own text.
    struct Key {
        Selector::Key::Kind kind;
        std::string_view text;
        std::size_t hash;

        Key(Selector::Key::Kind kind, std::string_view text);
    };
    /// Replaces the keys with the element's.
    static void KeysOf(const Element& element, std::vector<Key>& keys);

    RuleIndex() = default;
    explicit RuleIndex(std::span<const StyleRule> rules);

    /// Appends those of the rules, the ones the index was made of, that match the element, in their order.
    void Match(std::span<const StyleRule> rules, std::span<const Key> keys, const Element& element,
               std::vector<const StyleRule*>& matched) const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_keyed, m_any); }

private:
    /// Positions in the sheet, ascending.
    using Positions = std::vector<std::uint32_t>;
    struct Entry {
        std::size_t hash;
        Selector::Key::Kind kind;
        std::string text;
        Positions positions;

        std::size_t HeapBytes() const { return Engine::HeapBytes(text, positions); }
    };

    /// The positions under the key, const as the entries are; null if there are none.
    template <class Entries> static auto* Find(Entries& entries, const Key& key);

    /// By hash: a handful of comparisons of numbers finds a key.
    std::vector<Entry> m_keyed;
    Positions m_any;
};

} // namespace Tovemark::Engine
