#pragma once

#include "game/localization/Locale.h"
#include "game/localization/StringSheet.h"

namespace Tovemark::Games::Localization {

struct LocaleCollectionEntry {
    static void Describe(Type<LocaleCollectionEntry>& type) {
        type.Field("Locale", &LocaleCollectionEntry::Locale).Field("Table", &LocaleCollectionEntry::Table);
    }

    Ref<Localization::Locale> Locale;
    Ref<LocaleTable> Table;
};

/// A table for each locale, which look-ups select by the collection's name. Loading it fills the tables from the
/// string sheets under its label.
class LocaleCollection : public Asset {
public:
    using TableMap = std::map<const Locale*, Ref<LocaleTable>>;

    static void Describe(Type<LocaleCollection>& type);

    const std::vector<LocaleCollectionEntry>& Tables() const { return m_Tables; }
    LocaleCollectionEntry DefaultTable() const { return m_Tables.empty() ? LocaleCollectionEntry() : m_Tables.front(); }
    const TableMap& MappedTables();
    const std::vector<Ref<StringSheet>>& Sheets() const { return m_sheets; }
    const std::string& GoogleTable() const { return m_GoogleTable; }
    const std::string& GoogleSheet() const { return m_GoogleSheet; }

    /// The default table for a locale that has none.
    Ref<LocaleTable> GetTable(const Locale* locale);

    /// Throws ContentError for an incomplete entry, or a locale listed twice.
    void Initialize();
    void CheckInitialization();
    void Invalidate() { m_mappedTables.clear(); }

    /// Its index of the tables; the tables and sheets are assets of their own.
    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_mappedTables, m_sheets, m_Tables, m_SheetLabel, m_GoogleTable, m_GoogleSheet);
    }

private:
    void OnLoaded() override;

    TableMap m_mappedTables;
    std::vector<Ref<StringSheet>> m_sheets;
    std::vector<LocaleCollectionEntry> m_Tables;
    std::string m_SheetLabel;
    std::string m_GoogleTable;
    std::string m_GoogleSheet;
};

} // namespace Tovemark::Games::Localization
