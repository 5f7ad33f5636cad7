#include "game/content/WorldStatsCache.h"

#include "game/content/LevelStore.h"
#include "game/save/SaveGame.h"

#include <utility>

namespace Tovemark::Games::Brantlow::ORM {

WorldStatsCache::WorldStatsCache() {
    SaveGameEvents::OnUpdatedLevel += Bind(this, &WorldStatsCache::OnUpdatedLevel);
    UpdateCache();
}

void WorldStatsCache::Dispose() {
    SaveGameEvents::OnUpdatedLevel -= Bind(this, &WorldStatsCache::OnUpdatedLevel);
}

void WorldStatsCache::UpdateCache() {
    if (!LevelStore::Exists()) {
        return;
    }
    // Reading the first record loads the save game, which reports its levels as updated while the totals are being
    // summed; starting over then keeps the running totals from being counted twice.
    if (std::exchange(m_isUpdating, true)) {
        m_isStale = true;
        return;
    }
    do {
        m_isStale = false;
        // The store never drops a world, so the maps are overwritten in place and references into them stay good.
        m_totalStickers = m_totalStickersMax = m_totalProgressLevels = m_totalProgressLevelsMax = 0;
        for (const auto& [key, world] : LevelStore::Instance()->Worlds()) {
            AddWorld(key, *world);
        }
    } while (m_isStale);
    m_isUpdating = false;
}

int WorldStatsCache::Fresh(const int& total) {
    if (total == 0) {
        UpdateCache();
    }
    return total;
}

const WorldStatsCache::Counts& WorldStatsCache::Fresh(const Counts& counts) {
    if (counts.empty()) {
        UpdateCache();
    }
    return counts;
}

void WorldStatsCache::AddWorld(char key, WorldDefinition& world) {
    int earned = 0;
    for (const Ref<LevelDefinition>& level : world.Levels()) {
        const auto record = LevelData::GetLevelById(level->Id(), false);
        earned += record && record->IsUnlocked() ? record->StickerCount() : 0;
        if (!level->IsSecret()) {
            ++m_totalProgressLevelsMax;
            m_totalProgressLevels += record && record->AnyTaskCompleted() ? 1 : 0;
        }
    }
    m_totalStickers += m_worldStickerCounts[key] = earned;
    m_totalStickersMax += m_worldStickerCountsMax[key] = world.TotalStickers();
    m_worldProgressLevelCounts[key] = m_totalProgressLevels;
    m_worldProgressLevelCountsMax[key] = m_totalProgressLevelsMax;
}

} // namespace Tovemark::Games::Brantlow::ORM
