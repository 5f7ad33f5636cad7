#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a scoped enumeration that knows its member names, for content, formats and messages. Use it at namespace
/// scope; a member's value, when given, must be a decimal literal.
///
///     NAMED_ENUM(Charge, int, Positive = 1, Negative = 2);
#define NAMED_ENUM(Name, Underlying, ...)                                                                              \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] inline const ::Tovemark::Engine::EnumInfo& DescribeEnum(Name) {                                   \
        static const auto* info = new ::Tovemark::Engine::EnumInfo(#Name, #__VA_ARGS__);                               \
        return *info;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// A NAMED_ENUM whose members are bits. Content may give it as a list of names.
#define NAMED_FLAGS(Name, Underlying, ...)                                                                             \
    NAMED_ENUM(Name, Underlying, __VA_ARGS__);                                                                         \
    [[maybe_unused]] constexpr Name operator|(Name a, Name b) {                                                        \
        return Name(Underlying(a) | Underlying(b));                                                                    \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator&(Name a, Name b) {                                                        \
        return Name(Underlying(a) & Underlying(b));                                                                    \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name operator~(Name a) {                                                                \
        return Name(~Underlying(a));                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator|=(Name& a, Name b) {                                                     \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Name& operator&=(Name& a, Name b) {                                                     \
        return a = a & b;                                                                                              \
    }                                                                                                                  \
    [[maybe_unused]] constexpr bool HasFlag(Name value, Name flag) {                                                   \
        return (value & flag) == flag;                                                                                 \
    }                                                                                                                  \
    static_assert(true)

namespace Tovemark::Engine {

/// The name and members of one enumeration.
class EnumInfo {
public:
    struct Member {
        std::string name;
        long long value;
    };

    /// `declaration` is the member list as the source has it: "A, B = 4, C".
    EnumInfo(std::string name, std::string_view declaration);

    const std::string& Name() const { return m_name; }
    std::span<const Member> Members() const { return m_members; }

    /// The member's name, or the number when no member has that value.
    std::string NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;

private:
    std::string m_name;
    std::vector<Member> m_members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E> const EnumInfo& EnumInfoOf() {
    return DescribeEnum(E{});
}

template <NamedEnum E> std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<long long>(value));
}

template <NamedEnum E> std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<long long> value = EnumInfoOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in declaration order.
template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

} // namespace Tovemark::Engine
