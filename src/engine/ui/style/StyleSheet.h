#pragma once

#include "engine/ui/style/RuleIndex.h"
#include "engine/ui/style/Selector.h"
#include "engine/ui/style/Style.h"

namespace Tovemark::Engine {

struct StyleRule {
    Selector selector;
    std::vector<StyleDeclaration> declarations;

    std::size_t HeapBytes() const { return Engine::HeapBytes(selector, declarations); }
};

/// A .css file; docs/ui.md describes the subset. It applies to the element it is added to and everything below.
class StyleSheet : public Asset {
public:
    /// In file order, one for each selector of a list.
    const std::vector<StyleRule>& Rules() const { return m_rules; }
    /// Appends the rules that match the element, in file order. The keys are the element's, as `RuleIndex::KeysOf`
    /// gives them.
    void Match(const Element& element, std::span<const RuleIndex::Key> keys,
               std::vector<const StyleRule*>& matched) const {
        m_index.Match(m_rules, keys, element, matched);
    }
    void Match(const Element& element, std::vector<const StyleRule*>& matched) const;
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_rules, m_index); }

private:
    void LoadFile(const AssetFile& file, ReadContext& context) override;

    std::vector<StyleRule> m_rules;
    RuleIndex m_index;
};

} // namespace Tovemark::Engine
