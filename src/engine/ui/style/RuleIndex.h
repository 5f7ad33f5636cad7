#pragma once

#include "engine/ui/style/Selector.h"

#include <unordered_map>

namespace Tovemark::Engine {

struct StyleRule;

/// A sheet's rules by what the rightmost compound of their selector asks of the element itself, so that an element is
/// tested only against the rules that could match it: those for its name, its classes and its type, and those that
/// ask for none of these.
class RuleIndex {
public:
    RuleIndex() = default;
    explicit RuleIndex(std::span<const StyleRule> rules);

    /// Appends those of the rules, the ones the index was made of, that match the element, in their order.
    void Match(std::span<const StyleRule> rules, const Element& element, std::vector<const StyleRule*>& matched) const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_names, m_classes, m_types, m_any); }

private:
    /// Positions in the sheet, ascending.
    using Positions = std::vector<std::uint32_t>;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Buckets = std::unordered_map<std::string, Positions, TextHash, std::equal_to<>>;

    static const Positions* Find(const Buckets& buckets, std::string_view key);
    Buckets& BucketsOf(Selector::Key::Kind kind);

    Buckets m_names;
    Buckets m_classes;
    Buckets m_types;
    Positions m_any;
};

} // namespace Tovemark::Engine
