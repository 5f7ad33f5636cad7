/*
 * Holds settings such as labels, ranges and drawing order as plain values, for a reader to fetch.
 * Constructors store what they are given without checking it, and nothing here acts on it. Types
 * without fields say all they have to say by being present.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "game/Prelude.h"

#include <string>
#include <typeindex>
#include <variant>

// Notes on components and their fields for an editor's inspector. The running game reads none of them.
namespace Veln::Super {

// It has no virtual destructor, so a derived attribute must not be deleted through a pointer to
// this type.
struct Attribute {};

class ButtonAttribute : public Attribute {
public:
    ButtonAttribute(std::string text, bool displayAfter) : m_text(std::move(text)), m_displayAfter(displayAfter) {}
    // Text and method name are both strings, so swapping them still compiles.
    ButtonAttribute(std::string text, std::string methodName, bool displayAfter)
        : m_text(std::move(text)), m_displayAfter(displayAfter), m_methodName(std::move(methodName)) {}

    const std::string& Text() const { return m_text; }
    const std::string& MethodName() const { return m_methodName; }
    bool DisplayAfter() const { return m_displayAfter; }
    bool IsMethod() const { return m_isMethod; }

private:
    bool m_isMethod = false;
    std::string m_text;
    bool m_displayAfter;
    Callback m_action;
    std::string m_methodName;
};

struct LabelAttribute : Attribute {
    explicit LabelAttribute(std::string label) : Label(std::move(label)) {}
    std::string Label;
};

struct PropertyHeaderAttribute : Attribute {
    explicit PropertyHeaderAttribute(std::string header) : Header(std::move(header)) {}
    std::string Header;
};

struct PropertyRangeAttribute : Attribute {
    // The order of the bounds is not checked; a minimum above the maximum is stored as it is.
    PropertyRangeAttribute(float min, float max) : Min(min), Max(max) {}
    float Min;
    float Max;
};

struct PropertySpaceAttribute : Attribute {
    explicit PropertySpaceAttribute(float height = 8) : Height(height) {}
    float Height;
};

struct PropertyTextAreaAttribute : Attribute {
    // Leaves both line counts at 3.
    PropertyTextAreaAttribute() = default;
    PropertyTextAreaAttribute(int minLines, int maxLines) : MinLines(minLines), MaxLines(maxLines) {}
    int MinLines = 3;
    int MaxLines = 3;
};

struct PropertyTooltipAttribute : Attribute {
    explicit PropertyTooltipAttribute(std::string tooltip) : Tooltip(std::move(tooltip)) {}
    std::string Tooltip;
};

struct HDRColorAttribute : Attribute {};
struct PropertyHDRColorAttribute : Attribute {};
struct LayerAttribute : Attribute {};
struct PropertyLayerAttribute : Attribute {};
struct TagAttribute : Attribute {};
struct PropertyTagAttribute : Attribute {};
struct ReadOnlyAttribute : Attribute {};
struct SerializePropertyAttribute : Attribute {};
struct TabsAttribute : Attribute {};

namespace Editor {

/// Registers a custom drawer for a type.
struct CustomSuperPropertyDrawerAttribute : Attribute {
    // A type_index can be copied and used as a map key, which a type_info cannot. Drawers that
    // give no order get 0.
    explicit CustomSuperPropertyDrawerAttribute(std::type_index type, std::intptr_t order = 0)
        : Type(type), Order(order) {}
    std::type_index Type;
    std::intptr_t Order;
};

} // namespace Editor

namespace Connect {

struct EditorConnectRouteAttribute : Attribute {
    explicit EditorConnectRouteAttribute(std::string path) : Path(std::move(path)) {}
    std::string Path;
};

/// The answer to an editor connection's request.
struct ConnectResponse {
    /// An object is given by its name and id.
    ConnectResponse(int statusCode, const Object& object);
    // The constraint admits an exact bool only. With a plain bool parameter, a string literal
    // would convert to bool ahead of std::string, and "{}" would be answered as true.
    ConnectResponse(int statusCode, std::same_as<bool> auto value)
        : StatusCode(statusCode), ReturnJSON(value ? "true" : "false") {}
    // The text is kept as it is, so the caller must pass finished JSON: a bare word needs its own
    // quotes inside the string.
    ConnectResponse(int statusCode, std::string json) : StatusCode(statusCode), ReturnJSON(std::move(json)) {}

    int StatusCode;
    std::string ReturnJSON;
};

} // namespace Connect
} // namespace Veln::Super
