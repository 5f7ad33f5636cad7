/*
 * Reads a sheet's text into rules and indexes them for matching. LoadFile blanks the comments,
 * cuts off one "selectors { declarations }" after another, and hands the pieces to
 * ParseDeclarations and Selector with the line they stand on. Only when all rules are in place
 * does it build the index that Match goes through.
 */
#include "engine/ui/style/StyleSheet.h"

#include "engine/ui/style/Declarations.h"

namespace Tovemark::Engine {
namespace {

/// Blanks the comments out and keeps their line breaks.
std::string WithoutComments(std::string text) {
    for (std::size_t start = text.find("/*"); start != text.npos; start = text.find("/*", start)) {
        const std::size_t close = text.find("*/", start);
        // For a comment that is never closed the count is npos, which a span takes as "up to the
        // end".
        const std::span comment = std::span(text).subspan(start, close == text.npos ? close : close + 2 - start);
        std::ranges::replace_if(
            comment, [](char character) { return character != '\n'; }, ' ');
    }
    return text;
}

} // namespace

void StyleSheet::Match(const Element& element, std::vector<const StyleRule*>& matched) const {
    std::vector<RuleIndex::Key> keys;
    RuleIndex::KeysOf(element, keys);
    Match(element, keys, matched);
}

void StyleSheet::LoadFile(const AssetFile& file, ReadContext& context) {
    const std::string whole = WithoutComments(file.ReadBytes());
    const auto placed = [&](std::string_view piece) {
        return file.Line(1 + static_cast<int>(std::count(whole.data(), piece.data(), '\n')))
            .WithText(std::string(piece));
    };
    for (std::string_view rest = Trim(whole); !rest.empty();) {
        const std::size_t open = rest.find('{');
        const std::size_t close = rest.find('}');
        // A missing { leaves `open` at npos, greater than any position, so a lone } fails here
        // too.
        if (close == rest.npos || open > close) {
            placed(rest).Fail("expected a rule: selector { ... }");
        }
        const DataNode selectors = placed(rest.substr(0, open));
        const auto declarations = ParseDeclarations(placed(rest.substr(open + 1, close - open - 1)), context);
        // Each selector of a list gets a rule with its own copy of the declarations, as each has
        // its own specificity.
        for (const std::string& selector : Split(selectors.text, ',')) {
            m_rules.push_back({Selector(selectors.WithText(selector)), declarations});
        }
        rest = Trim(rest.substr(close + 1));
    }
    // The index stores positions in m_rules, so it has to be built again whenever these change.
    m_index = RuleIndex(m_rules);
}

} // namespace Tovemark::Engine
