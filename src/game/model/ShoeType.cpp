/*
 * Keeps a pattern's slots and its length in step, and maps kinds of shoe to filter bits. Whatever
 * changes a slot counts the length again, and the hash mixes that length with all five slots. A
 * pattern's filter is the union of the bits of the slots within its length.
 */
#include "game/model/ShoeType.h"

namespace Tovemark::Games::Brantlow::ORM {

ShoePattern::ShoePattern(const std::vector<ShoeType>& types) {
    // The slots start out as Basic, so without this a list of two would be padded with Basic and
    // counted as five.
    m_slots.fill(ShoeType::None);
    std::copy_n(types.begin(), std::min(types.size(), m_slots.size()), m_slots.begin());
    RecalculateLength();
}

ShoePattern::ShoePattern(ShoeType s1, ShoeType s2, ShoeType s3, ShoeType s4, ShoeType s5)
    : m_slots{s1, s2, s3, s4, s5} {
    RecalculateLength();
}

void ShoePattern::Set(int index, ShoeType type) {
    m_slots[Checked(index)] = type;
    RecalculateLength();
}

void ShoePattern::RecalculateLength() {
    // Fire, Metal and three None give 5 - 3 = 2. Five None still give 1, which keeps a modulo by
    // the length defined.
    m_length = static_cast<std::uint8_t>(std::max<long>(SLOTS - std::ranges::count(m_slots, ShoeType::None), 1));
}

std::size_t ShoePattern::GetHashCode() const {
    std::size_t hash = m_length;
    for (const ShoeType slot : m_slots) {
        // The cast makes None 255 rather than -1, whose sign bits would overwrite everything
        // shifted in before it.
        hash = hash << 8 | static_cast<std::uint8_t>(slot);
    }
    return hash;
}

int ShoePattern::Checked(int index) {
    if (index < 0 || index >= SLOTS) {
        throw std::out_of_range("ShoePattern index out of range");
    }
    return index;
}

inline namespace ShoeFilterExtensions {

ShoeFilter ToFilter(ShoeType type) {
    switch (type) {
    case ShoeType::Basic: return ShoeFilter::Basic;
    case ShoeType::Fire: return ShoeFilter::Fire;
    case ShoeType::Metal: return ShoeFilter::Metal;
    case ShoeType::Wildcard: return ShoeFilter::All;
    default: return ShoeFilter::None;
    }
}

ShoeFilter ToFilter(const ShoePattern& pattern) {
    ShoeFilter filter = ShoeFilter::None;
    for (const ShoeType type : pattern.ToArray()) {
        filter |= ToFilter(type);
    }
    return filter;
}

bool Contains(ShoeFilter filter, ShoeFilter other) {
    // One shared bit is enough: 7 & 2 is 2, so All contains Fire. None is contained in nothing.
    return (filter & other) != ShoeFilter::None;
}

bool Contains(ShoeFilter filter, ShoeType type) {
    return Contains(filter, ToFilter(type));
}

} // namespace ShoeFilterExtensions
} // namespace Tovemark::Games::Brantlow::ORM
