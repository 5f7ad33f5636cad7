#include "engine/ui/style/RuleIndex.h"

#include "engine/ui/Element.h"
#include "engine/ui/style/StyleSheet.h"

namespace Tovemark::Engine {

RuleIndex::RuleIndex(std::span<const StyleRule> rules) {
    for (std::uint32_t position = 0; position < rules.size(); ++position) {
        const Selector::Key key = rules[position].selector.SubjectKey();
        Positions& positions = key.kind == Selector::Key::ANY ? m_any : BucketsOf(key.kind)[std::string(key.text)];
        positions.push_back(position);
    }
}

RuleIndex::Buckets& RuleIndex::BucketsOf(Selector::Key::Kind kind) {
    return kind == Selector::Key::NAME ? m_names : kind == Selector::Key::CLASS ? m_classes : m_types;
}

const RuleIndex::Positions* RuleIndex::Find(const Buckets& buckets, std::string_view key) {
    const auto found = buckets.find(key);
    return found == buckets.end() ? nullptr : &found->second;
}

void RuleIndex::Match(std::span<const StyleRule> rules, const Element& element,
                      std::vector<const StyleRule*>& matched) const {
    const std::size_t start = matched.size();
    const auto test = [&](const Positions* positions) {
        if (!positions) {
            return;
        }
        for (const std::uint32_t position : *positions) {
            if (rules[position].selector.Matches(element)) {
                matched.push_back(&rules[position]);
            }
        }
    };
    if (!element.Name().empty()) {
        test(Find(m_names, element.Name()));
    }
    // An element holds each class once, so no rule is met twice.
    for (const std::string& name : element.Classes()) {
        test(Find(m_classes, name));
    }
    test(Find(m_types, element.TypeName()));
    test(&m_any);
    // Each rule sits in one list, and the lists hold them in the sheet's order: the rules' places restore it.
    std::sort(matched.begin() + static_cast<std::ptrdiff_t>(start), matched.end(), std::less<>{});
}

} // namespace Tovemark::Engine
