/*
 * Gives a world its sticker art and its levels, each fetched on first request and then kept.
 * Levels come from the journal pages whose key equals the world's. BossLevel and TotalStickers go
 * through Levels, so that the scan has run before they answer.
 */
#include "game/model/definitions/WorldDefinition.h"

#include "game/content/LevelStore.h"
#include "game/content/UIStore.h"

namespace Tovemark::Games::Brantlow::ORM {

void WorldDefinition::Describe(Type<WorldDefinition>& type) {
    type.Base<Asset>()
        .Field("m_sticker", &WorldDefinition::m_sticker)
        .Field("m_stickerPlaceholder", &WorldDefinition::m_stickerPlaceholder)
        .Field("m_Key", &WorldDefinition::m_Key)
        .Field("m_IsUnlockable", &WorldDefinition::m_IsUnlockable)
        .Field("m_BossAchievement", &WorldDefinition::m_BossAchievement)
        .Field("m_StickerAchievement", &WorldDefinition::m_StickerAchievement);
}

Ref<Sprite> WorldDefinition::Sticker() {
    if (!m_sticker) {
        m_sticker = UIStore::Instance()->LoadUISpriteSync(Format("Sticker_{0}", m_Key));
    }
    return m_sticker;
}

Ref<Sprite> WorldDefinition::StickerPlaceholder() {
    if (!m_stickerPlaceholder) {
        m_stickerPlaceholder = UIStore::Instance()->LoadUISpriteSync(Format("Sticker_{0}_Empty", m_Key));
    }
    return m_stickerPlaceholder;
}

const LevelDefinition::List& WorldDefinition::Levels() {
    // An empty list triggers the scan, so a world without levels goes through the journal again at
    // each call.
    if (m_levels.empty()) {
        PopulateRuntimeData();
    }
    return m_levels;
}

Ref<LevelDefinition> WorldDefinition::BossLevel() {
    // Levels() must run first, since the scan it triggers is what sets m_bossLevel.
    return Levels().empty() ? nullptr : m_bossLevel;
}

void WorldDefinition::PopulateRuntimeData() {
    const Ref<JournalDefinition> journal = LevelStore::Instance()->Journal();
    m_levels.clear();
    for (const JournalPage& page : journal ? journal->Pages() : std::span<const JournalPage>()) {
        for (const Ref<LevelDefinition>& level : page.Levels()) {
            if (!level || page.WorldKey() != m_Key) {
                continue;
            }
            // A level found on two pages is listed once, so it adds TASK_COUNT to TotalStickers
            // only once.
            if (std::ranges::count(m_levels, level) == 0) {
                m_levels.push_back(level);
            }
            if (level->IsBoss()) {
                m_bossLevel = level;
            }
        }
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
