#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tovemark::Engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. Integers stay exact, and a float is written in the
/// shortest form that reads back as that float. Asking for the wrong kind throws JsonError.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto value) : m_value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : m_value(static_cast<std::int64_t>(value)) {}
    Json(float value) : m_value(value) {}
    Json(double value) : m_value(value) {}
    Json(const char* value) : m_value(std::string(value)) {}
    Json(std::string_view value) : m_value(std::string(value)) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(Array items) : m_value(std::move(items)) {}

    static Json Object(Members members = {});

    /// Blank text gives null. Throws JsonError when the text is malformed or absurdly nested.
    static Json Parse(std::string_view text);
    /// Compact text. Whole real numbers keep a ".0"; those that JSON cannot hold become null.
    std::string Dump() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<float>() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    bool AsBool() const;
    /// A real number is truncated; one out of range throws.
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The object's member, or none.
    const Json* Find(std::string_view key) const;
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member; null becomes an object first.
    Json& Set(std::string key, Json value);

private:
    template <class T> bool Holds() const { return std::holds_alternative<T>(m_value); }
    template <class T> const T& Expect(const char* kind) const;
    void Write(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Members> m_value;
};

} // namespace Tovemark::Engine
