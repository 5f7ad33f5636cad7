/*
 * Loads the journal, levels and worlds on first use and indexes the last two by id and key. Each
 * getter calls LoadDefinition when its own part is missing, and that call loads whatever else is
 * missing too. The definitions then derive their runtime data, for which they read this store
 * again, so a flag stops the nested load. Loading blocks the caller until the assets are there.
 */
#include "game/content/LevelStore.h"

#include "engine/core/Time.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

// The timings are errors so that they show in logs from players' devices, which keep nothing less.

Ref<JournalDefinition> LoadJournal() {
    Log::Error("[BootDiag][LevelStore] LoadJournalDefinitionInternal: starting to load 'Journal'");
    const double start = Time::RealTime();
    const LoadHandle load = Assets::LoadAsync("Journal").WaitForCompletion();
    Log::Error("[BootDiag][LevelStore] LoadJournalDefinitionInternal: finished after {0}, status={1}",
               TimeSpan::FromSeconds(Time::RealTime() - start), load.Status());
    const Ref<JournalDefinition> journal = load.Result<JournalDefinition>();
    load.Release();
    return journal;
}

// Serves both labels: `keyOf` is the getter that gives a definition its key, an int for levels and
// a char for worlds. Of two levels with id 7 the first is kept and the second only logged.
template <class Key, class T>
void LoadLabel(const char* label, OrderedMap<Key, Ref<T>>& map, Key (T::*keyOf)() const, const char* duplicateWarning) {
    Log::Error("[BootDiag][LevelStore] LoadDefinitionInternal: starting to load '{0}'", label);
    const double start = Time::RealTime();
    const LoadHandle load = Assets::LoadAllAsync(label).WaitForCompletion();
    const std::vector<Ref<T>> definitions = load.Results<T>();
    Log::Error("[BootDiag][LevelStore] LoadDefinitionInternal: '{0}' finished after {1}, status={2}, count={3}", label,
               TimeSpan::FromSeconds(Time::RealTime() - start), load.Status(),
               definitions.empty() ? FormatArg() : FormatArg(definitions.size()));
    load.Release();

    for (const Ref<T>& definition : definitions) {
        if (const Key key = (*definition.*keyOf)(); map.Contains(key)) {
            Log::Warning(duplicateWarning, key);
        } else {
            map.Set(key, definition);
        }
    }
}

} // namespace

Ref<JournalDefinition> LevelStore::Journal() {
    // A null journal means not loaded, so a failed load is tried again at the next call. The two
    // maps below treat empty in the same way.
    if (!m_journal) {
        LoadDefinition();
    }
    return m_journal;
}

const LevelStore::LevelMap& LevelStore::Levels() {
    if (m_loadedLevels.empty()) {
        LoadDefinition();
    }
    return m_loadedLevels;
}

const LevelStore::WorldMap& LevelStore::Worlds() {
    if (m_loadedWorlds.empty()) {
        LoadDefinition();
    }
    return m_loadedWorlds;
}

Ref<LevelDefinition> LevelStore::GetLevelById(int id) {
    const Ref<LevelDefinition>* level = Levels().Find(id);
    return level ? *level : nullptr;
}

Ref<WorldDefinition> LevelStore::GetWorldByKey(char key) {
    const Ref<WorldDefinition>* world = Worlds().Find(key);
    return world ? *world : nullptr;
}

Ref<WorldStatsCache> LevelStore::WorldStatsCache() {
    if (!m_worldStatsCache) {
        // The qualifier is needed because inside this class the plain name means the method. The
        // store owns the cache.
        m_worldStatsCache = std::make_unique<ORM::WorldStatsCache>();
    }
    return m_worldStatsCache.get();
}

void LevelStore::LoadDefinition() {
    // A nested call arrives on the same thread with the lock already held, so the lock must be one
    // that its holder can take again.
    const std::lock_guard lock(m_lock);
    // The definitions read this store while they derive their links; with content missing that would never end.
    if (std::exchange(m_isLoading, true)) {
        // The nested caller goes on with what has been loaded so far, which may be nothing.
        return;
    }
    try {
        LoadMissing();
    } catch (...) {
        // Without this a load that threw would leave the flag set, and every later one would
        // return at once.
        m_isLoading = false;
        throw;
    }
    m_isLoading = false;
}

void LevelStore::LoadMissing() {
    if (!m_journal) {
        m_journal = LoadJournal();
    }
    if (m_loadedLevels.empty()) {
        LoadLabel("Levels", m_loadedLevels, &LevelDefinition::Id,
                  "Level Id {0} already exists in the loaded levels. Skipping duplicate.");
    }
    if (m_loadedWorlds.empty()) {
        LoadLabel("Worlds", m_loadedWorlds, &WorldDefinition::Key,
                  "World Key {0} already exists in the loaded worlds. Skipping duplicate.");
    }
    // Deriving starts only after all three loads, because a definition may look up any other. It
    // runs again for every definition whenever a missing part is retried, so PopulateRuntimeData
    // has to bear repeated calls.
    for (const auto& [id, level] : m_loadedLevels) {
        level->PopulateRuntimeData();
    }
    for (const auto& [key, world] : m_loadedWorlds) {
        world->PopulateRuntimeData();
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
