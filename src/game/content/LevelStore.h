#pragma once

#include "game/content/WorldStatsCache.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/definitions/JournalDefinition.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The campaign: the journal, the levels by id and the worlds by key, in content order. Whatever is missing is loaded,
/// blocking, when it is asked for.
class LevelStore : public SingletonBehaviour<LevelStore> {
public:
    using LevelMap = OrderedMap<int, Ref<LevelDefinition>>;
    using WorldMap = OrderedMap<char, Ref<WorldDefinition>>;

    Ref<JournalDefinition> Journal();
    const LevelMap& Levels();
    const WorldMap& Worlds();
    /// Empty when there is no such thing.
    Ref<LevelDefinition> GetLevelById(int id);
    Ref<WorldDefinition> GetWorldByKey(char key);
    Ref<ORM::WorldStatsCache> WorldStatsCache();

    /// Loads what is missing, then has every level and world derive its links.
    void LoadDefinition();

private:
    void OnActivate() override { WorldStatsCache(); }
    void OnDeactivate() override { m_worldStatsCache.reset(); }

    void LoadMissing();

    std::recursive_mutex m_lock;
    bool m_isLoading = false;
    Ref<JournalDefinition> m_journal;
    LevelMap m_loadedLevels;
    WorldMap m_loadedWorlds;
    std::unique_ptr<ORM::WorldStatsCache> m_worldStatsCache;
};

} // namespace Tovemark::Games::Brantlow::ORM
