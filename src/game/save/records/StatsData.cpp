/*
 * Keeps the unlocked worlds in two forms that must agree: a string with one character for each
 * world, which is what gets stored, and a list of characters built from it on first use.
 * UnlockWorld adds to the list and then hands it to SetUnlockedWorlds, which writes the string
 * from it and saves. Named totals sit in a plain list that is searched by key.
 */
#include "game/save/records/StatsData.h"

#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {

void StatsData::WriteToSaveGame() {
    SaveGame::SetStats(std::static_pointer_cast<StatsData>(shared_from_this()));
}

std::vector<char>& StatsData::UnlockedWorlds() {
    if (!m_UnlockedWorldsCache) {
        // An empty string, as a file may hold, is replaced by the first world before the list is
        // built.
        if (m_UnlockedWorlds.empty()) {
            m_UnlockedWorlds = FIRST_WORLD;
        }
        m_UnlockedWorldsCache.emplace(m_UnlockedWorlds.begin(), m_UnlockedWorlds.end());
    }
    return *m_UnlockedWorldsCache;
}

void StatsData::SetUnlockedWorlds(std::vector<char> worlds) {
    m_UnlockedWorlds.assign(worlds.begin(), worlds.end());
    m_UnlockedWorldsCache = std::move(worlds);
    Save();
}

void StatsData::UnlockWorld(char worldId) {
    if (!IsWorldUnlocked(worldId)) {
        UnlockedWorlds().push_back(worldId);
        // The argument is a copy, so it can be moved into the very cache it was read from.
        SetUnlockedWorlds(UnlockedWorlds());
    }
}

bool StatsData::IsWorldUnlocked(char worldId) {
    return std::ranges::count(UnlockedWorlds(), worldId) > 0;
}

int StatsData::GetVariable(std::string_view key) const {
    const auto total = std::ranges::find(m_TotalVariables, key, &SerializableKeyValuePair::Key);
    return total == m_TotalVariables.end() ? 0 : total->Value;
}

void StatsData::SetVariable(std::string_view key, int value) {
    const auto total = std::ranges::find(m_TotalVariables, key, &SerializableKeyValuePair::Key);
    if (total != m_TotalVariables.end()) {
        Change(total->Value, value);
        return;
    }
    m_TotalVariables.push_back({std::string(key), value});
    Save();
}

} // namespace Tovemark::Games::Brantlow::ORM
