/*
 * Builds the table of properties from UI_STYLE_PROPERTIES and searches it by name. MakeProperty
 * gives each member three functions without captures, so that plain function pointers can reach
 * members of different types through StyleValue.
 */
#include "engine/ui/style/Style.h"

namespace Tovemark::Engine {
namespace {

template <class T, T ComputedStyle::*Member>
constexpr StyleProperty MakeProperty(StyleId id, std::string_view name, int effects) {
    // The alternative is named outright on the way in and out, so no conversion can pick another.
    return {id,
            name,
            effects,
            [](const ComputedStyle& style) { return StyleValue(std::in_place_type<T>, style.*Member); },
            [](ComputedStyle& style, const StyleValue& value) { style.*Member = std::get<T>(value); },
            [](const ComputedStyle& a, const ComputedStyle& b) { return !(a.*Member == b.*Member); }};
}

} // namespace

std::span<const StyleProperty> StyleProperty::All() {
    // The rows come from the same list as StyleId and so stand in its order, which
    // StyleProperty::Of relies on.
    static constexpr StyleProperty PROPERTIES[] = {
#define X(Key, name, member, Value, effects, ...)                                                                      \
    MakeProperty<Value, &ComputedStyle::member>(StyleId::Key, name, effects),
        UI_STYLE_PROPERTIES(X)
#undef X
    };
    return PROPERTIES;
}

const StyleProperty* StyleProperty::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &StyleProperty::name);
    return found == All().end() ? nullptr : &*found;
}

} // namespace Tovemark::Engine
