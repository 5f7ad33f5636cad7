/*
 * Files a sheet's rules under a hash of the name, class or type that their last part asks for, and
 * finds the rules that may match an element. The constructor builds a table sorted by hash, KeysOf
 * turns an element into keys of the same form, and Match looks these up, tests the rules found and
 * adds those filed under no key. The table holds positions, so Match must be given the same rules
 * in the same order as the constructor.
 */
#include "engine/ui/style/RuleIndex.h"

#include "engine/ui/Element.h"
#include "engine/ui/style/StyleSheet.h"

namespace Tovemark::Engine {

// The four kinds number 0 to 3 and fill the two low bits, so one text as a class and as a type
// gives two different hashes.
RuleIndex::Key::Key(Selector::Key::Kind kind, std::string_view text)
    : kind(kind), text(text), hash(std::hash<std::string_view>{}(text) * 4 + kind) {}

void RuleIndex::KeysOf(const Element& element, std::vector<Key>& keys) {
    keys.clear();
    if (!element.Name().empty()) {
        keys.emplace_back(Selector::Key::NAME, element.Name());
    }
    // An element holds each class once, so no rule is met twice.
    for (const std::string& name : element.Classes()) {
        keys.emplace_back(Selector::Key::CLASS, name);
    }
    keys.emplace_back(Selector::Key::TYPE, element.TypeName());
}

template <class Entries> auto* RuleIndex::Find(Entries& entries, const Key& key) {
    for (auto entry = std::ranges::lower_bound(entries, key.hash, {}, &Entry::hash);
         entry != entries.end() && entry->hash == key.hash; ++entry) {
        // Different texts can share a hash, so kind and text decide, and the loop walks the whole
        // run of equal hashes.
        if (entry->kind == key.kind && entry->text == key.text) {
            return &entry->positions;
        }
    }
    return static_cast<decltype(&entries.front().positions)>(nullptr);
}

RuleIndex::RuleIndex(std::span<const StyleRule> rules) {
    for (std::uint32_t position = 0; position < rules.size(); ++position) {
        const Selector::Key selectorKey = rules[position].selector.SubjectKey();
        if (selectorKey.kind == Selector::Key::ANY) {
            m_any.push_back(position);
            continue;
        }
        const Key key(selectorKey.kind, selectorKey.text);
        if (Positions* found = Find(m_keyed, key)) {
            found->push_back(position);
        } else {
            // Inserting at the upper bound keeps the table sorted by hash, which the binary search
            // in Find relies on.
            const auto place = std::ranges::upper_bound(m_keyed, key.hash, {}, &Entry::hash);
            m_keyed.insert(place, {key.hash, key.kind, std::string(key.text), {position}});
        }
    }
}

void RuleIndex::Match(std::span<const StyleRule> rules, std::span<const Key> keys, const Element& element,
                      std::vector<const StyleRule*>& matched) const {
    // What the caller had already gathered, say from another sheet, stays in front and is left out
    // of the sort.
    const std::size_t start = matched.size();
    const auto test = [&](const Positions& positions) {
        for (const std::uint32_t position : positions) {
            // The key covers one demand of the selector: a rule for ".a.b" is filed under "a" and
            // must still be tested for "b".
            if (rules[position].selector.Matches(element)) {
                matched.push_back(&rules[position]);
            }
        }
    };
    for (const Key& key : keys) {
        if (const Positions* positions = Find(m_keyed, key)) {
            test(*positions);
        }
    }
    test(m_any);
    // Each rule sits in one list, and the lists hold them in the sheet's order: the rules' places restore it.
    std::sort(matched.begin() + static_cast<std::ptrdiff_t>(start), matched.end(), std::less<>{});
}

} // namespace Tovemark::Engine
