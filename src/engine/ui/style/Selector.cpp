/*
 * Parses a selector into parts from left to right and matches them from right to left. The
 * constructor splits the text into words, and ParsePart turns each into a Part and adds to the
 * specificity. Matching begins with the element itself and the last part, then climbs through the
 * ancestors for the parts before it. On the way it marks elements whose hover or focus was asked
 * about, so a match writes to the element's style state.
 */
#include "engine/ui/style/Selector.h"

#include "engine/ui/Element.h"

namespace Tovemark::Engine {
namespace {

// The weights add up to one number: "#menu .item:hover" scores 10000 + 100 + 100 = 10200. A
// hundred classes would thus weigh as much as one name.
constexpr int TYPE_WEIGHT = 1;
constexpr int CLASS_WEIGHT = 100;
constexpr int NAME_WEIGHT = 10'000;

} // namespace

Selector::Selector(const DataNode& text) {
    bool isDirectChild = false;
    // Blanks around > let "a>b" split like "a > b"; the empty words that this can give are
    // skipped.
    for (const std::string& word : Split(ReplaceAll(ReplaceAll(text.text, ">", " > "), "\n", " "), ' ')) {
        if (word == ">") {
            isDirectChild = true;
        } else if (!word.empty()) {
            m_parts.push_back(ParsePart(word, text));
            // The > is kept with the part on its right, and the exchange clears it for the next
            // one.
            m_parts.back().isDirectChild = std::exchange(isDirectChild, false);
        }
    }
    // A > at the end has no part to bind to. At least one part must exist, as Matches and
    // SubjectKey take the last one unchecked.
    if (m_parts.empty() || isDirectChild) {
        text.Fail("'" + text.text + "' is not a selector");
    }
}

Selector::Part Selector::ParsePart(std::string_view word, const DataNode& place) {
    Part part;
    while (!word.empty()) {
        // The search starts at 1 so that a token's own mark does not end it: ".big:hover" gives
        // ".big", then ":hover".
        const std::string_view token = word.substr(0, word.find_first_of(".#:", 1));
        word.remove_prefix(token.size());
        if (token.starts_with('#')) {
            part.name = token.substr(1);
            m_specificity += NAME_WEIGHT;
        } else if (token.starts_with('.')) {
            part.classes.emplace_back(token.substr(1));
            m_specificity += CLASS_WEIGHT;
        } else if (token == ":hover" || token == ":focus") {
            (token == ":hover" ? part.hover : part.focus) = true;
            m_specificity += CLASS_WEIGHT;
        } else if (Types::Find(token)) {
            part.type = token;
            m_specificity += TYPE_WEIGHT;
        } else if (token != "*") {
            place.Fail("there is no element type or state '" + std::string(token) + "'");
        }
    }
    return part;
}

Selector::Key Selector::SubjectKey() const {
    const Part& subject = m_parts.back();
    if (!subject.name.empty()) {
        return {Key::NAME, subject.name};
    }
    // One class is enough for a key, since an element without it cannot match.
    if (!subject.classes.empty()) {
        return {Key::CLASS, subject.classes.front()};
    }
    return subject.type.empty() ? Key{} : Key{Key::TYPE, subject.type};
}

bool Selector::MatchesPart(const Part& part, const Element& element) {
    if ((!part.name.empty() && part.name != element.Name()) ||
        !std::ranges::all_of(part.classes, [&](const std::string& name) { return element.HasClass(name); }) ||
        (!part.type.empty() && part.type != element.TypeName())) {
        return false;
    }
    // Set before the states are tested, even if they then fail: an element that is not hovered now
    // has to restyle once it is.
    element.m_styleState.dependsOnHoverOrFocus |= part.hover || part.focus;
    return (!part.hover || element.IsHovered()) && (!part.focus || element.HasFocus());
}

bool Selector::MatchesFrom(std::size_t index, const Element& element) const {
    const Part& part = m_parts[index];
    if (!MatchesPart(part, element)) {
        return false;
    }
    if (index == 0) {
        return true;
    }
    // A descendant part tries every ancestor, as the nearest fit may fail further up: for ".a > .b
    // .c" the inner .b may not sit in an .a while an outer one does. A child part stops after the
    // parent.
    for (const Element* above = element.m_parent; above; above = part.isDirectChild ? nullptr : above->m_parent) {
        if (MatchesFrom(index - 1, *above)) {
            return true;
        }
    }
    return false;
}

} // namespace Tovemark::Engine
