#pragma once

#include "game/foundation/Signal.h"
#include "game/localization/LocaleSettings.h"

namespace Tovemark::Games::Localization {

/// What a look-up of a T gives: the text itself, or a Ref to an asset.
template <class T> using Localized = std::conditional_t<std::derived_from<T, Asset>, Ref<T>, T>;

/// Chooses, stores and announces the locale, and resolves keys in it. Whatever needs the settings loads them; while
/// they cannot be loaded there are no locales and every text is its key.
/// Main thread, except that any thread may read CurrentLocale once IsInitialized is true.
class LocalizationManager {
public:
    using CollectionMap = std::map<std::string, Ref<LocaleCollection>, std::less<>>;

    /// Raised when initialisation succeeds, and each time the locale is set.
    static inline Signal<Ref<Locale>> OnLocaleChanged;

    static void TriggerInit();
    /// Has a worker read the settings and their string sheets, which the first TriggerInit would otherwise parse.
    static void ReadAhead();
    static bool IsInitialized();

    static Ref<Locale> CurrentLocale();
    static void SetCurrentLocale(Ref<Locale> locale);
    static void SetLocale(std::string_view code);

    static Ref<Locale> DefaultLocale() { return Settings().DefaultLocale(); }
    static const std::vector<Ref<Locale>>& Locales() { return Settings().Locales(); }
    static Ref<LocaleCollection> DefaultCollection() { return Settings().DefaultCollection(); }
    static const CollectionMap& Collections();
    static const std::string& ClientId() { return Settings().ClientId(); }
    static const std::string& ClientSecret() { return Settings().ClientSecret(); }

    /// The current locale's table; an unknown name selects the default collection.
    static Ref<LocaleTable> GetLocaleTable(std::string_view tableName);

    /// A missing text is its key, and a missing asset is none.
    template <class T = std::string>
    static Localized<T> GetLocalizedValue(std::string_view tableName, std::string_view key, const FormatArg& args0 = {},
                                          const FormatArg& args1 = {}, const FormatArg& args2 = {}) {
        if constexpr (std::same_as<T, std::string>) {
            return GetLocalizedStringValue(GetLocaleTable(tableName), key, args0, args1, args2);
        } else if constexpr (std::derived_from<T, Asset>) {
            return GetLocalizedAssetValue(GetLocaleTable(tableName), key).As<T>();
        } else {
            ThrowUnsupported(typeid(T));
        }
    }

    template <class T = std::string> static bool HasParams(std::string_view tableName, std::string_view key) {
        const Ref<LocaleTable> table = GetLocaleTable(tableName);
        const LocaleString* entry = table ? table->GetString(key) : nullptr;
        return std::same_as<T, std::string> && entry && !entry->PlaceholderValues().empty();
    }

    /// The table's entry itself, or none.
    template <class T = std::string> static auto GetLocale(std::string_view tableName, std::string_view key) {
        const Ref<LocaleTable> table = GetLocaleTable(tableName);
        if constexpr (std::same_as<T, std::string>) {
            return table ? table->GetString(key) : nullptr;
        } else if constexpr (std::derived_from<T, Asset>) {
            return table ? table->GetAsset(key) : nullptr;
        } else {
            ThrowUnsupported(typeid(T));
        }
    }

    static std::string GetLocalizedStringValue(LocaleTable* table, std::string_view key, const FormatArg& args0 = {},
                                               const FormatArg& args1 = {}, const FormatArg& args2 = {});
    static Ref<Asset> GetLocalizedAssetValue(LocaleTable* table, std::string_view key);

private:
    static const LocaleSettings& Settings();
    [[noreturn]] static void ThrowUnsupported(const std::type_info& type);
};

} // namespace Tovemark::Games::Localization
