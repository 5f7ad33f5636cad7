/*
 * Serves strings and assets by key from maps that point into the table's own lists. Each look-up
 * first checks whether the lists' sizes have changed since the maps were built, and rebuilds them
 * if so.
 */
#include "game/localization/LocaleTable.h"

#include "engine/core/Log.h"

namespace Tovemark::Games::Localization {
namespace {

// Entries without a key are left out, and of two with the same key the later wins. The pointers
// hold only while the entries stay where they are.
template <class List> auto MapByKey(const List& entries) {
    LocaleTable::KeyMap<typename List::value_type> map;
    for (const auto& entry : entries) {
        if (!entry.Key().empty()) {
            map[entry.Key()] = &entry;
        }
    }
    return map;
}

template <class Entry> const Entry* Find(const LocaleTable::KeyMap<Entry>& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

const LocaleTable::KeyMap<LocaleAsset>& LocaleTable::MappedAssets() {
    CheckInitialization();
    return m_mappedAssets;
}

const LocaleTable::KeyMap<LocaleString>& LocaleTable::MappedStrings() {
    CheckInitialization();
    return m_mappedStrings;
}

const LocaleString* LocaleTable::GetString(std::string_view key) {
    return Find(MappedStrings(), key);
}

const LocaleAsset* LocaleTable::GetAsset(std::string_view key) {
    return Find(MappedAssets(), key);
}

void LocaleTable::Initialize() {
    m_mappedAssets = MapByKey(m_Assets);
    m_mappedStrings = MapByKey(m_Strings);
    m_mappedSizes = Sizes();
}

void LocaleTable::CheckInitialization() {
    // A change that leaves Sizes() equal is not noticed here; Initialize() rebuilds regardless.
    if (m_mappedSizes != Sizes()) {
        Initialize();
    }
}

// Logs each character used in the strings once, in order of first appearance: "banana" adds "ban".
void LocaleTable::PrintLocalization() const {
    std::u32string characters;
    for (const LocaleString& entry : m_Strings) {
        for (const char32_t character : DecodeUtf8(entry.Value())) {
            if (characters.find(character) == std::u32string::npos) {
                characters += character;
            }
        }
    }
    Log::Info(EncodeUtf8(characters));
}

} // namespace Tovemark::Games::Localization
