#pragma once

#include "engine/core/Format.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Localization {

/// One placeholder of a text, `key=default:format`. The letters of the format tell what kind of value it takes.
class LocaleValue {
public:
    enum class Kind { Text, Real, Integer, Span, Date };

    LocaleValue() = default;
    /// `input` is what stands between the braces. Throws std::invalid_argument when that names no key.
    explicit LocaleValue(std::string_view input);

    const std::string& Key() const { return m_Key; }
    Kind Type() const { return m_Type; }
    const std::optional<std::string>& Format() const { return m_Format; }
    const std::optional<std::string>& DefaultValue() const { return m_DefaultValue; }
    std::string ToString() const { return m_DefaultValue.value_or(""); }

    /// The argument in this placeholder's format, or the default for no argument.
    /// Throws FormatError for a text that does not parse as the kind.
    std::string Resolve(const FormatArg& value) const;

    std::size_t HeapBytes() const { return Engine::HeapBytes(m_Key, m_Format, m_DefaultValue); }

private:
    std::string m_Key;
    Kind m_Type = Kind::Text;
    std::optional<std::string> m_Format;
    std::optional<std::string> m_DefaultValue;
};

} // namespace Tovemark::Games::Localization
