/*
 * Splits a text into a stored form with bare `{key}` marks and a list of placeholder definitions,
 * then fills the marks with arguments on request. Finished texts are cached by their arguments,
 * and the cache lasts until the text is parsed again.
 */
#include "game/localization/LocaleString.h"

#include <set>

namespace Tovemark::Games::Localization {
namespace {

std::uint32_t HashOf(const FormatArg& argument) {
    const auto hash = []<class T>(const T& held) {
        if constexpr (requires { held.ticks; }) {
            return std::hash<std::int64_t>()(held.ticks);
        } else if constexpr (std::same_as<T, FormatArg::Word>) {
            return std::hash<std::string>()(held.text);
        } else {
            return std::hash<T>()(held);
        }
    };
    return static_cast<std::uint32_t>(std::visit(hash, argument.Get()));
}

std::string Braced(const LocaleValue& placeholder) {
    return "{" + placeholder.Key() + "}";
}

} // namespace

std::size_t LocaleString::ArgsHash::operator()(const LocaleArgs& args) const {
    // Combine gives a signed value; going through 32 unsigned bits keeps a negative one from being
    // sign-extended in a wider size_t.
    return static_cast<std::uint32_t>(Combine(HashOf(args[0]), HashOf(args[1]), HashOf(args[2])));
}

// The base starts with an empty value because parsing fills m_PlaceholderValues, which does not
// exist until the base is built.
LocaleString::LocaleString(std::string key, std::string_view value) : LocaleEntry(std::move(key), {}) {
    m_Value = GenerateValues(value);
}

void LocaleString::UpdateValue(std::string_view value) {
    // Compares stored forms through a temporary: "{n=1}" and "{n=2}" both become "{n}", so the old
    // definition stays.
    if (LocaleString(m_Key, value).m_Value != m_Value) {
        m_Value = GenerateValues(value);
    }
}

const std::string& LocaleString::Resolve(const FormatArg& args0, const FormatArg& args1, const FormatArg& args2) const {
    if (args0.IsNone() || m_PlaceholderValues.empty()) {
        return m_Value;
    }
    LocaleArgs args{args0, args1, args2};
    if (const auto cached = m_cache.find(args); cached != m_cache.end()) {
        return cached->second;
    }
    std::string text = m_Value;
    for (std::size_t i = 0; i < m_PlaceholderValues.size(); ++i) {
        const LocaleValue& placeholder = m_PlaceholderValues[i];
        // There are three arguments at most, so a fourth placeholder resolves with none.
        text = ReplaceAll(text, Braced(placeholder), placeholder.Resolve(i < args.size() ? args[i] : FormatArg()));
    }
    return m_cache.emplace(std::move(args), std::move(text)).first->second;
}

std::string LocaleString::GenerateValues(std::string_view text) {
    std::string normalised;
    std::set<std::string> keys;
    while (true) {
        const std::size_t open = text.find('{');
        // Without an opening brace this search starts at npos and finds nothing, so one check
        // covers both braces. An unclosed brace stays as plain text.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) {
            break;
        }
        LocaleValue placeholder(text.substr(open + 1, close - open - 1));
        normalised.append(text.substr(0, open)).append(Braced(placeholder));
        text.remove_prefix(close + 1);
        keys.insert(placeholder.Key());
        if (std::ranges::count(m_PlaceholderValues, placeholder.Key(), &LocaleValue::Key) == 0) {
            m_PlaceholderValues.push_back(std::move(placeholder));
        }
    }
    // Drops definitions whose keys the new text no longer uses.
    std::erase_if(m_PlaceholderValues, [&](const LocaleValue& known) { return !keys.contains(known.Key()); });
    // Cached results were made from the old text and definitions.
    m_cache.clear();
    return normalised.append(text);
}

} // namespace Tovemark::Games::Localization
