/*
 * Loads the settings on first need, settles on a locale and keeps both in file-wide state that the
 * look-ups share. A look-up goes from table name to collection, from there to the current locale's
 * table, and then to the entry. Entry points reach TriggerInit directly or through Settings, so
 * callers need no set-up call. A change of locale is stored and made current before listeners hear
 * of it.
 */
#include "game/localization/LocalizationManager.h"

#include "engine/assets/Assets.h"
#include "engine/os/Application.h"
#include "engine/os/Preferences.h"
#include "game/localization/TimeSpanExtensions.h"

namespace Tovemark::Games::Localization {
namespace {

constexpr const char* PREFERENCE = "Locale";

std::atomic<bool> s_isInitialized = false;
// Atomic so that other threads can read it. A bare pointer owns nothing, so the locale must be
// held elsewhere while it is current.
std::atomic<Locale*> s_currentLocale = nullptr;
Ref<LocaleSettings> s_settings;
LocalizationManager::CollectionMap s_collections;

Ref<LocaleSettings> LoadSettings() {
    const LoadHandle load = Assets::LoadAsync(std::string(LocaleSettings::ADDRESS)).WaitForCompletion();
    const Ref<LocaleSettings> settings = load.Result<LocaleSettings>();
    if (settings) {
        return settings;
    }
    if (load.Error().empty()) {
        Log::Error("No LocaleSettings found in Resources folder.\n"
                   "Please create a Locale Settings.asset and place it in the Assets/Data/Localization/ folder.");
    } else {
        Log::Error("Failed to load LocaleSettings: " + load.Error());
    }
    load.Release();
    return nullptr;
}

// Reads s_settings directly because it runs during initialisation, when going through Locales()
// would enter TriggerInit again. It needs loaded settings and gives the first match, or null.
Ref<Locale> FindLocale(const auto& matches) {
    const auto found = std::ranges::find_if(s_settings->Locales(), matches);
    return found == s_settings->Locales().end() ? nullptr : *found;
}

/// A stored code that no locale has stays stored: the language may come back with the next version.
Ref<Locale> ChooseLocale() {
    const std::string stored = Preferences::Get(PREFERENCE);
    const Ref<Locale> wanted = FindLocale([&](const Ref<Locale>& locale) {
        return stored.empty() ? locale->MatchesSystemLanguage(Application::Info().systemLanguage)
                              : locale->Code() == stored;
    });
    const Ref<Locale> chosen = wanted ? wanted : s_settings->DefaultLocale();
    // Storing the first choice pins it: from then on the stored code is compared and the system
    // language is no longer asked.
    if (stored.empty() && chosen) {
        Preferences::Set(PREFERENCE, chosen->Code());
    }
    return chosen;
}

} // namespace

void LocalizationManager::ReadAhead() {
    Assets::Prefetch(LocaleSettings::ADDRESS);
}

void LocalizationManager::TriggerInit() {
    if (s_isInitialized) {
        return;
    }
    s_settings = LoadSettings();
    // The flag stays false after a failed load, so the next call that needs the settings tries
    // again.
    if (!s_settings) {
        return;
    }
    for (const Ref<LocaleCollection>& collection : s_settings->Collections()) {
        // Of two collections with one name, emplace keeps the first.
        s_collections.emplace(collection->Name(), collection);
    }
    s_currentLocale = ChooseLocale();
    // Set after the locale, so a thread that sees true also finds the locale in place, and before
    // the event, because CurrentLocale calls TriggerInit, which would otherwise start over.
    s_isInitialized = true;
    OnLocaleChanged.InvokeMainThread(nullptr, CurrentLocale());
}

bool LocalizationManager::IsInitialized() {
    return s_isInitialized;
}

Ref<Locale> LocalizationManager::CurrentLocale() {
    TriggerInit();
    return s_settings ? s_currentLocale.load() : nullptr;
}

void LocalizationManager::SetCurrentLocale(Ref<Locale> locale) {
    // Initialising first keeps a later TriggerInit from choosing and announcing a locale again
    // after this one. The locale must not be null, as its code is read next.
    TriggerInit();
    Preferences::Set(PREFERENCE, locale->Code());
    s_currentLocale = locale;
    // Has to precede the event, or listeners that redraw would get cached time texts in the
    // previous language.
    TimeSpanExtensions::Invalidate();
    OnLocaleChanged.InvokeMainThread(nullptr, locale);
}

void LocalizationManager::SetLocale(std::string_view code) {
    for (const Ref<Locale>& locale : Locales()) {
        if (locale->Code() == code) {
            return SetCurrentLocale(locale);
        }
    }
    Log::Error("Locale with code '{0}' not found.", code);
}

const LocalizationManager::CollectionMap& LocalizationManager::Collections() {
    TriggerInit();
    return s_collections;
}

Ref<LocaleTable> LocalizationManager::GetLocaleTable(std::string_view tableName) {
    // Must come before the find: DefaultCollection triggers the initialisation that fills
    // s_collections.
    const Ref<LocaleCollection> fallback = DefaultCollection();
    const auto named = s_collections.find(tableName);
    const Ref<LocaleCollection> collection = named == s_collections.end() ? fallback : named->second;
    return collection ? collection->GetTable(s_currentLocale) : nullptr;
}

std::string LocalizationManager::GetLocalizedStringValue(LocaleTable* table, std::string_view key,
                                                         const FormatArg& args0, const FormatArg& args1,
                                                         const FormatArg& args2) {
    const LocaleString* entry = table ? table->GetString(key) : nullptr;
    return entry ? entry->Resolve(args0, args1, args2) : std::string(key);
}

Ref<Asset> LocalizationManager::GetLocalizedAssetValue(LocaleTable* table, std::string_view key) {
    const LocaleAsset* entry = table ? table->GetAsset(key) : nullptr;
    return entry ? entry->Value() : nullptr;
}

const LocaleSettings& LocalizationManager::Settings() {
    // Created once and never deleted, so references handed out from it, such as the empty locale
    // list, stay valid even during shutdown.
    static const LocaleSettings* const nothing = new LocaleSettings();
    TriggerInit();
    return s_settings ? *s_settings : *nothing;
}

void LocalizationManager::ThrowUnsupported(const std::type_info& type) {
    throw std::logic_error("Type " + ShortTypeName(type) + " is not supported.");
}

} // namespace Tovemark::Games::Localization
