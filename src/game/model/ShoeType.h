#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "game/Prelude.h"

#include <array>
#include <span>

namespace Tovemark::Games::Brantlow::ORM {

NAMED_ENUM(ShoeType, std::int8_t, None = -1, Basic = 0, Fire, Rebel, Ice, Gravity, Metal, Wildcard = 99);

/// The kinds of shoe that something reacts to. Its users take None as no restriction.
NAMED_FLAGS(ShoeFilter, int, None = 0, Basic = 1, Fire = 2, Metal = 4, All = 7);

/// A level's repeating cycle of shoes: shot n fires slot n modulo the length. The length counts the slots that are
/// not None, and gaps stay where they are.
class ShoePattern {
public:
    static constexpr int SLOTS = 5;

    /// Five Basic slots of length 0.
    ShoePattern() = default;
    /// Takes the first five.
    ShoePattern(const std::vector<ShoeType>& types);
    ShoePattern(ShoeType s1, ShoeType s2 = ShoeType::None, ShoeType s3 = ShoeType::None, ShoeType s4 = ShoeType::None,
                ShoeType s5 = ShoeType::None);

    int Length() const { return m_length; }
    /// These throw std::out_of_range.
    ShoeType operator[](int index) const { return m_slots[Checked(index)]; }
    void Set(int index, ShoeType type);
    void RecalculateLength();

    std::span<const ShoeType> ToArray() const { return std::span(m_slots).first(m_length); }
    std::vector<ShoeType> ToList() const { return {m_slots.begin(), m_slots.begin() + m_length}; }

    bool operator==(const ShoePattern&) const = default;
    std::size_t GetHashCode() const;

private:
    static int Checked(int index);

    std::array<ShoeType, SLOTS> m_slots{};
    std::uint8_t m_length = 0;
};

inline namespace ShoeFilterExtensions {

/// A wildcard matches every filter, and a kind without a flag none, not even All.
ShoeFilter ToFilter(ShoeType type);
ShoeFilter ToFilter(const ShoePattern& pattern);
bool Contains(ShoeFilter filter, ShoeFilter other);
bool Contains(ShoeFilter filter, ShoeType type);

} // namespace ShoeFilterExtensions

// Or the overloads above would hide it.
using Engine::Contains;

} // namespace Tovemark::Games::Brantlow::ORM
