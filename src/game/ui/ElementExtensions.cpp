/*
 * Reads an element's inline transition lists, changes a copy and writes it back. Property names
 * and durations are two lists matched by position, so a new entry is added to both. An element
 * with no inline value counts as having empty lists.
 */
#include "game/ui/ElementExtensions.h"

namespace Tovemark::Games::Brantlow::UI {

inline namespace ElementExtensions {
namespace {

template <class T> std::vector<T> InlineList(const Element& element, StyleKey<std::vector<T>> key) {
    return element.InlineStyle(key).value_or(std::vector<T>());
}

} // namespace

float GetTransitionDuration(const Element& element) {
    const std::vector<float> durations = InlineList(element, Style::TransitionDuration);
    return durations.empty() ? 0 : durations.front();
}

void SetTransitionDuration(Element& element, float duration) {
    // Keeps the number of entries: three durations become three equal ones, and an empty list gets
    // one.
    const std::size_t count = std::max<std::size_t>(InlineList(element, Style::TransitionDuration).size(), 1);
    element.SetStyle(Style::TransitionDuration, std::vector(count, duration));
}

void SetTransition(Element& element, const std::string& property, float duration) {
    std::vector<std::string> properties = InlineList(element, Style::TransitionProperty);
    std::vector<float> durations = InlineList(element, Style::TransitionDuration);
    // A name that is not found gives the list's size, which leads to the append below. With
    // opacity and width at 0.2 and 0.5, setting width to 0.3 gives 0.2 and 0.3.
    const auto index = static_cast<std::size_t>(std::ranges::find(properties, property) - properties.begin());
    if (index < properties.size() && index < durations.size()) {
        durations[index] = duration;
    } else {
        properties.push_back(property);
        durations.push_back(duration);
    }
    element.SetStyle(Style::TransitionProperty, properties);
    element.SetStyle(Style::TransitionDuration, durations);
}

void SetTransitions(Element& element, const std::vector<std::pair<std::string, float>>& transitions) {
    // Applied in order, so a property named twice keeps the later duration.
    for (const auto& [property, duration] : transitions) {
        SetTransition(element, property, duration);
    }
}

void SetTransitionOpacity(Element& element, float duration) {
    SetTransition(element, "opacity", duration);
}

} // namespace ElementExtensions

} // namespace Tovemark::Games::Brantlow::UI
