/*
 * Lists the style properties once, in a macro, and derives from it the ids, the typed keys, the
 * struct of computed values and the table behind StyleProperty. Code that knows its property uses
 * a StyleKey or a member of ComputedStyle; code that handles whichever property comes along goes
 * from a StyleId to its StyleProperty and passes values as StyleValue. Ids and table share the
 * order of the rows, so a new row reaches all of them together. A value type that is new to the
 * list has to be added to StyleValue as well.
 */
#pragma once

#include "engine/render/text/Font.h"
#include "engine/ui/style/StyleValues.h"

#include <variant>

// Every style property: its key in code, its name in sheets, its member of ComputedStyle, the type of its value, what
// it affects, and its initial value.
// clang-format off
#define UI_STYLE_PROPERTIES(X) \
    X(Display, "display", display, DisplayStyle, LAYOUT, DisplayStyle::Flex) \
    X(Position, "position", position, PositionStyle, LAYOUT, PositionStyle::Relative) \
    X(Left, "left", left, Length, LAYOUT, Length::Auto()) \
    X(Top, "top", top, Length, LAYOUT, Length::Auto()) \
    X(Right, "right", right, Length, LAYOUT, Length::Auto()) \
    X(Bottom, "bottom", bottom, Length, LAYOUT, Length::Auto()) \
    X(Width, "width", width, Length, LAYOUT, Length::Auto()) \
    X(Height, "height", height, Length, LAYOUT, Length::Auto()) \
    X(MinWidth, "min-width", minWidth, Length, LAYOUT, Length::Auto()) \
    X(MinHeight, "min-height", minHeight, Length, LAYOUT, Length::Auto()) \
    X(MaxWidth, "max-width", maxWidth, Length, LAYOUT, Length::Auto()) \
    X(MaxHeight, "max-height", maxHeight, Length, LAYOUT, Length::Auto()) \
    X(MarginLeft, "margin-left", marginLeft, Length, LAYOUT, 0) \
    X(MarginTop, "margin-top", marginTop, Length, LAYOUT, 0) \
    X(MarginRight, "margin-right", marginRight, Length, LAYOUT, 0) \
    X(MarginBottom, "margin-bottom", marginBottom, Length, LAYOUT, 0) \
    X(PaddingLeft, "padding-left", paddingLeft, Length, LAYOUT, 0) \
    X(PaddingTop, "padding-top", paddingTop, Length, LAYOUT, 0) \
    X(PaddingRight, "padding-right", paddingRight, Length, LAYOUT, 0) \
    X(PaddingBottom, "padding-bottom", paddingBottom, Length, LAYOUT, 0) \
    X(FlexDirection, "flex-direction", flexDirection, DirectionStyle, LAYOUT, DirectionStyle::Column) \
    X(FlexWrap, "flex-wrap", flexWrap, WrapStyle, LAYOUT, WrapStyle::Nowrap) \
    X(FlexGrow, "flex-grow", flexGrow, float, LAYOUT, 0) \
    X(FlexShrink, "flex-shrink", flexShrink, float, LAYOUT, 1) \
    X(FlexBasis, "flex-basis", flexBasis, Length, LAYOUT, Length::Auto()) \
    X(AlignItems, "align-items", alignItems, AlignStyle, LAYOUT, AlignStyle::Stretch) \
    X(AlignSelf, "align-self", alignSelf, AlignStyle, LAYOUT, AlignStyle::Auto) \
    X(AlignContent, "align-content", alignContent, AlignStyle, LAYOUT, AlignStyle::Stretch) \
    X(JustifyContent, "justify-content", justifyContent, JustifyStyle, LAYOUT, JustifyStyle::FlexStart) \
    X(Gap, "gap", gap, Length, LAYOUT, 0) \
    X(Visibility, "visibility", visibility, VisibilityStyle, INHERITED, VisibilityStyle::Visible) \
    X(Overflow, "overflow", overflow, OverflowStyle, PAINT, OverflowStyle::Visible) \
    X(Opacity, "opacity", opacity, float, PLACEMENT, 1) \
    X(Scale, "scale", scale, Vec2, PLACEMENT, 1) \
    X(Rotate, "rotate", rotate, float, PLACEMENT, 0) \
    X(Translate, "translate", translate, Length2, PLACEMENT, ) \
    X(TransformOrigin, "transform-origin", transformOrigin, Length2, PLACEMENT, Length::Percent(50), Length::Percent(50)) \
    X(BackgroundColor, "background-color", backgroundColor, Color, PAINT, ) \
    X(BackgroundImage, "background-image", backgroundImage, Background, PAINT, ) \
    X(BackgroundTint, "background-tint", backgroundTint, Color, PAINT, Color::White()) \
    X(BackgroundSize, "background-size", backgroundSize, ImageFit, PAINT, ImageFit::Stretch) \
    X(TextColor, "color", color, Color, INHERITED, Color::Black()) \
    X(FontFamily, "font-family", font, Ref<Font>, INHERITED | LAYOUT, ) \
    X(FontSize, "font-size", fontSize, float, INHERITED | LAYOUT, 32) \
    X(FontWeight, "font-weight", fontWeight, WeightStyle, INHERITED, WeightStyle::Normal) \
    X(FontStyle, "font-style", fontStyle, SlantStyle, INHERITED, SlantStyle::Normal) \
    X(LineHeight, "line-height", lineHeight, float, INHERITED | LAYOUT, 1.2f) \
    X(TextAlign, "text-align", textAlign, TextAnchor, INHERITED, TextAnchor::UpperLeft) \
    X(WhiteSpace, "white-space", whiteSpace, WhiteSpaceStyle, INHERITED | LAYOUT, WhiteSpaceStyle::Nowrap) \
    X(TextOverflow, "text-overflow", textOverflow, TextOverflowStyle, PAINT, TextOverflowStyle::Clip) \
    X(Shadow, "text-shadow", textShadow, TextShadow, INHERITED, ) \
    X(Outline, "text-outline", textOutline, TextOutline, INHERITED, ) \
    X(TransitionProperty, "transition-property", transitionProperty, std::vector<std::string>, PAINT, ) \
    X(TransitionDuration, "transition-duration", transitionDuration, std::vector<float>, PAINT, ) \
    X(TransitionDelay, "transition-delay", transitionDelay, std::vector<float>, PAINT, ) \
    X(TransitionEasing, "transition-timing-function", transitionEasing, std::vector<Ease>, PAINT, )
// clang-format on

namespace Tovemark::Engine {

// The ids count up from 0 in the order of the rows: Display is 0, Position 1, Left 2. They serve
// as indices into the table, so none may be given a number of its own. One byte has room for 256
// properties.
enum class StyleId : std::uint8_t {
#define X(Key, ...) Key,
    UI_STYLE_PROPERTIES(X)
#undef X
};

/// Names a property together with the type of its value.
template <class T> struct StyleKey {
    // T appears in no member. It is there for the compiler, which can then hold a value to the
    // property's type: StyleKey<Length> and StyleKey<float> are different types although both
    // store just an id.
    StyleId id;
};

/// The keys for Element::SetStyle. Angles are degrees, clockwise; times are seconds.
namespace Style {
// The row for "width" becomes StyleKey<Length> Width{StyleId::Width}. Being inline, each key is
// one object shared by the sources that include it.
#define X(Key, name, member, Value, ...) inline constexpr StyleKey<Value> Key{StyleId::Key};
UI_STYLE_PROPERTIES(X)
#undef X
} // namespace Style

/// A value for every property.
struct ComputedStyle {
// Whatever follows the effects in a row becomes the member's braced initial value. So flexShrink
// gets {1}, transformOrigin gets both of its lengths, and translate, whose place is left empty,
// gets {} and with it the default of its type.
#define X(Key, name, member, Value, effects, ...) Value member{__VA_ARGS__};
    UI_STYLE_PROPERTIES(X)
#undef X
};

using StyleValue =
    std::variant<float, Length, Length2, Vec2, Color, Background, Ref<Font>, TextShadow, TextOutline, DisplayStyle,
                 VisibilityStyle, OverflowStyle, PositionStyle, DirectionStyle, WrapStyle, AlignStyle, JustifyStyle,
                 ImageFit, WeightStyle, SlantStyle, WhiteSpaceStyle, TextOverflowStyle, TextAnchor,
                 std::vector<std::string>, std::vector<float>, std::vector<Ease>>;

struct StyleDeclaration {
    StyleId id;
    // Must hold the alternative that belongs to the property's type, since StyleProperty::set
    // takes out exactly that one.
    StyleValue value;

    std::size_t HeapBytes() const { return Engine::HeapBytes(value); }
};

/// One property with its type erased.
struct StyleProperty {
    /// PLACEMENT moves or fades what the element and everything in it draw without changing its own look. LOOK is
    /// never declared: the cascade reports with it that an element's own look has changed.
    enum Effects { PAINT = 0, LAYOUT = 1, INHERITED = 2, PLACEMENT = 4, LOOK = 8 };

    // In the order of StyleId. The table is static, so what Of and Find hand out stays valid and
    // can be kept.
    static std::span<const StyleProperty> All();
    // Needs no search, because the id is the row's place: StyleId::Left is 2, and row 2 is "left".
    static const StyleProperty& Of(StyleId id) { return All()[static_cast<std::size_t>(id)]; }
    // Compares the whole name, case included, and gives null if there is no such property.
    // Shorthands are not in the table: "margin" gives null, "margin-left" does not.
    static const StyleProperty* Find(std::string_view name);

    /// What a change of its value affects.
    int EffectsOfChange() const { return effects | (effects & PLACEMENT ? 0 : LOOK); }

    StyleId id;
    // The name that sheets use, which can differ from the key and the member: TextColor is
    // "color", and FontFamily is "font-family" with the member `font`.
    std::string_view name;
    // Effects joined by |. PAINT is 0 and cannot be tested for with &; EffectsOfChange makes such
    // a change visible as LOOK. So "overflow" goes from 0 to 8, "font-size" from 3 to 11, while
    // "opacity" stays at 4.
    int effects;
    // Returns a copy of the member, which for the transition lists means copying a vector.
    StyleValue (*get)(const ComputedStyle& style);
    // Throws std::bad_variant_access if the value holds another type than the property's: a float
    // is not turned into a Length here.
    void (*set)(ComputedStyle& style, const StyleValue& value);
    // Compares the members in place without making a StyleValue of either, which makes it cheaper
    // than comparing two results of `get`.
    bool (*differs)(const ComputedStyle& a, const ComputedStyle& b);
};

} // namespace Tovemark::Engine
