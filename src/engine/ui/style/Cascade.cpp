/*
 * Brings the styles under a root up to date in a walk that finishes each parent before its
 * children, since a child copies inherited values from its parent's resolved style. Flags on each
 * element say whether to match rules, resolve, or only move transitions, and reading a flag clears
 * it. The effects of the changed properties then decide what is invalidated and whether the
 * children must resolve too.
 */
#include "engine/ui/style/Cascade.h"

#include "engine/core/Time.h"
#include "engine/ui/Element.h"

namespace Tovemark::Engine {
namespace {

void Apply(std::span<const StyleDeclaration> declarations, ComputedStyle& style) {
    for (const StyleDeclaration& declaration : declarations) {
        StyleProperty::Of(declaration.id).set(style, declaration.value);
    }
}

ComputedStyle InheritedFrom(const Element* parent) {
    // Properties that are not inherited, and all of them when there is no parent, keep the values
    // of a fresh ComputedStyle.
    ComputedStyle style;
    for (const StyleProperty& property : StyleProperty::All()) {
        if (parent && (property.effects & StyleProperty::INHERITED)) {
            property.set(style, property.get(parent->Resolved()));
        }
    }
    return style;
}

} // namespace

int Cascade::Visit(Element& element, bool match, bool resolve) {
    StyleState& state = element.m_styleState;
    match |= std::exchange(state.needsMatching, false);
    // The exchange stands left of the ||, so the flag is cleared even when match is already true.
    resolve |= std::exchange(state.needsResolving, false) || match;
    const bool ticks = std::exchange(state.needsTicking, false) && state.resolvedAt != Time::UnscaledNow();
    if (match) {
        Match(element);
    }
    const int effects = resolve ? Resolve(element) : ticks ? Tick(element) : 0;
    if (effects & StyleProperty::LAYOUT) {
        element.InvalidateLayout();
    } else if (effects & StyleProperty::LOOK) {
        element.InvalidateLook();
    }

    int count = resolve || ticks;
    const bool inheritanceChanged = effects & StyleProperty::INHERITED;
    if (std::exchange(state.hasWorkBelow, false) || match || inheritanceChanged) {
        for (const std::shared_ptr<Element>& child : element.m_children) {
            // Matching spreads through the whole subtree. Resolving spreads one level, and further
            // only where an inherited property changes again.
            count += Visit(*child, match, inheritanceChanged);
        }
    }
    if (state.transitions.AnyRunning()) {
        element.InvalidateTransitions();
    }
    return count;
}

void Cascade::Match(Element& element) {
    // Kept from one element to the next, so that matching allocates nothing once it has grown.
    thread_local std::vector<RuleIndex::Key> keys;
    RuleIndex::KeysOf(element, keys);
    std::vector<const StyleRule*>& rules = element.m_styleState.rules;
    rules.clear();
    for (const Element* owner = &element; owner; owner = owner->m_parent) {
        for (const Ref<StyleSheet>& sheet : owner->m_sheets) {
            sheet->Match(element, keys, rules);
        }
    }
    // Sheets were visited from the element up to the root. A stable sort keeps that order among
    // equals, and Resolve lets the last rule win.
    std::ranges::stable_sort(rules, {}, [](const StyleRule* rule) { return rule->selector.Specificity(); });
}

// Nothing but the clock has changed, so the rules would give what they gave before: only the transitions move.
int Cascade::Tick(Element& element) {
    StyleState& state = element.m_styleState;
    state.resolvedAt = Time::UnscaledNow();
    return state.transitions.Advance(state.resolved);
}

int Cascade::Resolve(Element& element) {
    StyleState& state = element.m_styleState;
    state.resolvedAt = Time::UnscaledNow();
    ComputedStyle style = InheritedFrom(element.m_parent);
    element.ApplyDefaultStyle(style);
    for (const StyleRule* rule : state.rules) {
        Apply(rule->declarations, style);
    }
    Apply(element.m_inlineStyle, style);
    if (std::exchange(state.isResolved, true)) {
        // Needs the old style as well as the new one, and comes before the comparison so that the
        // effects are those of the values that will show.
        state.transitions.Apply(state.resolved, style);
    }

    int effects = 0;
    for (const StyleProperty& property : StyleProperty::All()) {
        effects |= property.differs(state.resolved, style) ? property.EffectsOfChange() : 0;
    }
    state.resolved = std::move(style);
    return effects;
}

} // namespace Tovemark::Engine
