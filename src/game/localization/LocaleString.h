#pragma once

#include "game/localization/LocaleEntry.h"
#include "game/localization/LocaleValue.h"

namespace Tovemark::Games::Localization {

/// Up to three arguments of a text; those not given are none.
using LocaleArgs = std::array<FormatArg, 3>;

/// A text whose placeholders, `{key=default:format}`, take the arguments in the order their keys first appear.
/// The stored value has each as just `{key}`.
class LocaleString : public LocaleEntry<std::string> {
public:
    struct ArgsHash {
        std::size_t operator()(const LocaleArgs& args) const;
    };
    using ResultCache = std::unordered_map<LocaleArgs, std::string, ArgsHash>;

    /// Throws std::invalid_argument for a placeholder without a key.
    LocaleString(std::string key, std::string_view value);

    const std::vector<LocaleValue>& PlaceholderValues() const { return m_PlaceholderValues; }
    const ResultCache& Cache() const { return m_cache; }

    /// Takes over a text that differs in more than its defaults and formats.
    void UpdateValue(std::string_view value);
    /// Without a first argument the placeholders stay unfilled.
    const std::string& Resolve(const FormatArg& args0, const FormatArg& args1 = {},
                               const FormatArg& args2 = {}) const override;
    /// Gives the stored form of `text` and brings the placeholders up to date; known keys keep their definitions.
    std::string GenerateValues(std::string_view text);

    std::size_t HeapBytes() const { return LocaleEntry::HeapBytes() + Engine::HeapBytes(m_cache, m_PlaceholderValues); }

    static constexpr std::int32_t Combine(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return static_cast<std::int32_t>(((17 * 31 + a) * 31 + b) * 31 + c);
    }

private:
    mutable ResultCache m_cache;
    std::vector<LocaleValue> m_PlaceholderValues;
};

} // namespace Tovemark::Games::Localization
