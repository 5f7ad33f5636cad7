#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/Sender.h"
#include "game/save/SaveGameOption.h"

namespace Tovemark::Games::Brantlow::ORM {

class WorldDefinition;

/// How far the player has come, counted from the saved level records and again whenever they change.
/// A level counts as progress when it is not secret and has any task completed.
class WorldStatsCache : public Object {
public:
    using Counts = OrderedMap<char, int>;

    WorldStatsCache();
    WorldStatsCache(const WorldStatsCache&) = delete;
    ~WorldStatsCache() override { Dispose(); }

    int TotalStickers() { return Fresh(m_totalStickers); }
    int TotalStickersMax() { return Fresh(m_totalStickersMax); }
    int TotalProgressLevels() { return Fresh(m_totalProgressLevels); }
    int TotalProgressLevelsMax() { return Fresh(m_totalProgressLevelsMax); }

    /// Each world's own figures.
    const Counts& WorldStickerCounts() { return Fresh(m_worldStickerCounts); }
    const Counts& WorldStickerCountsMax() { return Fresh(m_worldStickerCountsMax); }
    /// Running totals: a world's entry covers the worlds before it too.
    const Counts& WorldProgressLevelCounts() { return Fresh(m_worldProgressLevelCounts); }
    const Counts& WorldProgressLevelCountsMax() { return Fresh(m_worldProgressLevelCountsMax); }

    void UpdateCache();
    /// Stops following the save game; the values stay readable.
    void Dispose();

private:
    int Fresh(const int& total);
    const Counts& Fresh(const Counts& counts);
    void AddWorld(char key, WorldDefinition& world);
    void OnUpdatedLevel(const Sender&, SaveGameOption) { UpdateCache(); }

    int m_totalStickers = 0;
    int m_totalStickersMax = 0;
    int m_totalProgressLevels = 0;
    int m_totalProgressLevelsMax = 0;
    bool m_isUpdating = false;
    bool m_isStale = false;
    Counts m_worldStickerCounts;
    Counts m_worldStickerCountsMax;
    Counts m_worldProgressLevelCounts;
    Counts m_worldProgressLevelCountsMax;
};

} // namespace Tovemark::Games::Brantlow::ORM
