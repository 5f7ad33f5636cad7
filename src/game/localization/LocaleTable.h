#pragma once

#include "game/localization/LocaleString.h"

#include <deque>

namespace Tovemark::Games::Localization {

/// The texts and assets of one locale within one collection. Of two entries with one key the later is found, and
/// entries added or removed at run time are picked up by the next look-up.
class LocaleTable : public Asset {
public:
    template <class Entry> using KeyMap = std::map<std::string, const Entry*, std::less<>>;

    static void Describe(Type<LocaleTable>& type) { type.Base<Asset>().Field("m_Assets", &LocaleTable::m_Assets); }

    std::vector<LocaleAsset>& Assets() { return m_Assets; }
    std::deque<LocaleString>& Strings() { return m_Strings; }
    const KeyMap<LocaleAsset>& MappedAssets();
    const KeyMap<LocaleString>& MappedStrings();

    const LocaleString* GetString(std::string_view key);
    const LocaleAsset* GetAsset(std::string_view key);

    void Initialize();
    void CheckInitialization();
    /// Call it after an edit that leaves the number of entries as it was.
    void Invalidate() { m_mappedSizes.reset(); }

    /// Logs every character that the texts use, which is what a font for them has to cover.
    void PrintLocalization() const;

    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_mappedAssets, m_mappedStrings, m_Assets, m_Strings);
    }

private:
    std::pair<std::size_t, std::size_t> Sizes() const { return {m_Assets.size(), m_Strings.size()}; }

    std::optional<std::pair<std::size_t, std::size_t>> m_mappedSizes;
    KeyMap<LocaleAsset> m_mappedAssets;
    KeyMap<LocaleString> m_mappedStrings;
    std::vector<LocaleAsset> m_Assets;
    std::deque<LocaleString> m_Strings;
};

} // namespace Tovemark::Games::Localization
