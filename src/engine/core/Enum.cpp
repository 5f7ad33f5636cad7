#include "engine/core/Enum.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Tovemark::Engine {

EnumInfo::EnumInfo(std::string name, std::string_view declaration) : m_name(std::move(name)) {
    long long next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() > 1) {
            next = ParseNumber<long long>(sides[1]).value();
        }
        if (!Trim(sides[0]).empty()) {
            m_members.push_back({std::string(Trim(sides[0])), next++});
        }
    }
}

std::string EnumInfo::NameOf(long long value) const {
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found != m_members.end() ? found->name : std::to_string(value);
}

std::optional<long long> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found != m_members.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace Tovemark::Engine
