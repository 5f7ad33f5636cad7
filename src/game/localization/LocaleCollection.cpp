/*
 * Indexes the authored entries by locale and, on loading, copies the texts of every sheet found
 * under the label into the tables. Look-ups go through the index, which is rebuilt on demand after
 * it has been invalidated.
 */
#include "game/localization/LocaleCollection.h"

#include "engine/assets/Assets.h"

namespace Tovemark::Games::Localization {

void LocaleCollection::Describe(Type<LocaleCollection>& type) {
    type.Base<Asset>()
        .Field("m_Tables", &LocaleCollection::m_Tables)
        .Field("m_SheetLabel", &LocaleCollection::m_SheetLabel)
        .Field("m_GoogleTable", &LocaleCollection::m_GoogleTable)
        .Field("m_GoogleSheet", &LocaleCollection::m_GoogleSheet);
}

const LocaleCollection::TableMap& LocaleCollection::MappedTables() {
    CheckInitialization();
    return m_mappedTables;
}

// A null locale gets the default table too; a collection without entries gives null.
Ref<LocaleTable> LocaleCollection::GetTable(const Locale* locale) {
    const TableMap& tables = MappedTables();
    const auto found = tables.find(locale);
    return found == tables.end() ? DefaultTable().Table : found->second;
}

void LocaleCollection::Initialize() {
    TableMap tables;
    for (const LocaleCollectionEntry& entry : m_Tables) {
        if (!entry.Locale || !entry.Table || !tables.emplace(entry.Locale, entry.Table).second) {
            Origin().Fail("each entry of m_Tables needs a table and a locale of its own");
        }
    }
    // Replaced only after every entry has passed, so a failure keeps the previous index.
    m_mappedTables = std::move(tables);
}

void LocaleCollection::CheckInitialization() {
    if (m_mappedTables.empty()) {
        Initialize();
    }
}

void LocaleCollection::OnLoaded() {
    // Must come first: it rejects entries without a table or locale, which the loop below
    // dereferences unchecked.
    Initialize();
    for (const std::string& address : Assets::Locations(m_SheetLabel)) {
        if (const Ref<StringSheet> sheet = Assets::Load<StringSheet>(address)) {
            m_sheets.push_back(sheet);
            for (const LocaleCollectionEntry& entry : m_Tables) {
                sheet->CopyTo(*entry.Table, entry.Locale->Code());
            }
        }
    }
}

} // namespace Tovemark::Games::Localization
