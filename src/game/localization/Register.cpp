/*
 * Makes the localization types known to the engine and adds three rules to the content check. The
 * rules look at the settings and locale codes, at whether each sheet reaches every locale without
 * repeating keys, and at whether the keys that content refers to have a text.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "game/RegisterGameTypes.h"
#include "game/localization/TextLocalization.h"

#include <set>

namespace Tovemark::Games {
namespace {

void CheckSettings(ContentCheck& check) {
    const Ref<LocaleSettings> settings = Assets::Load<LocaleSettings>(LocaleSettings::ADDRESS);
    if (!settings->ClientId().empty() || !settings->ClientSecret().empty()) {
        check.Report(*settings, "this file ships with the game: leave m_ClientId and m_ClientSecret empty");
    }
    if (!settings->DefaultLocale() || !settings->DefaultCollection()) {
        check.Report(*settings, "there must be a locale and a collection");
    }
    std::set<std::string> codes;
    for (const Ref<Locale>& locale : settings->Locales()) {
        const std::string& code = locale->Code();
        // The insert comes last, so only codes that passed the other tests are remembered; when
        // `en` appears twice, the second locale is reported.
        if (code.empty() || code != ToLower(code) || Contains(code, "_") || !codes.insert(code).second) {
            check.Report(*locale, "a locale's code must be unique, in lower case and without '_'");
        }
    }
}

void CheckSheets(ContentCheck& check) {
    for (const Ref<LocaleCollection>& collection : check.All<LocaleCollection>()) {
        // Shared by the sheets of one collection and new for the next, so a key may recur in
        // another collection but not in another sheet of this one.
        std::map<std::string, std::string> places;
        for (const Ref<StringSheet>& sheet : collection->Sheets()) {
            for (const Ref<Locale>& locale : LocalizationManager::Locales()) {
                // A text needs both a column in the sheet and a table in the collection to reach a
                // locale.
                if (!sheet->HasColumn(locale->Code()) || !collection->MappedTables().contains(locale)) {
                    check.Report(*sheet, Format("these texts do not reach the locale '{0}'", locale->Code()));
                }
            }
            for (const DataNode& row : sheet->Rows()) {
                // A failed emplace leaves the first place in the map, so a third definition is
                // also reported against the first.
                if (const auto [first, isNew] = places.emplace(row.key, row.Place()); !isNew) {
                    check.Report(row, Format("'{0}' is already defined at {1}", row.key, first->second));
                }
            }
        }
    }
}

void CheckAuthoredKeys(ContentCheck& check) {
    for (const auto& [name, place] : LocalizedString::Authored()) {
        // Searches the current locale's table, and the default collection when the table name is
        // unknown, just as a look-up in play does.
        if (!LocalizationManager::GetLocale(name.first, name.second)) {
            check.Report(place, Format("there is no text '{0}'", name.second));
        }
    }
}

} // namespace

void RegisterLocalizationTypes() {
    Types::Register<Locale, LocaleCollection, LocaleSettings, LocaleTable, StringSheet>();
    Types::Register<ScreenDocumentLocaleClass, TextLocalization, TextLocalizationWorldSpace>();
    ContentCheck::AddRule(CheckSettings);
    ContentCheck::AddRule(CheckSheets);
    ContentCheck::AddRule(CheckAuthoredKeys);
}

} // namespace Tovemark::Games
