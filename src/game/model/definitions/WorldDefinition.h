#pragma once

#include "game/model/definitions/AchievementDefinition.h"
#include "game/model/definitions/LevelDefinition.h"

namespace Tovemark::Engine {
class Sprite;
}

namespace Tovemark::Games::Brantlow::ORM {

/// One world of the campaign. Its levels are those on its pages of the journal.
class WorldDefinition : public Asset {
public:
    /// The key of a page without a world.
    static constexpr char NO_WORLD = '0';
    static constexpr char BONUS_WORLD = 'Z';

    static void Describe(Type<WorldDefinition>& type);

    char Key() const { return m_Key; }
    bool IsUnlockable() const { return m_IsUnlockable; }
    Ref<AchievementDefinition> BossAchievement() const { return m_BossAchievement; }
    Ref<AchievementDefinition> StickerAchievement() const { return m_StickerAchievement; }

    /// From the general UI sheet unless authored.
    Ref<Sprite> Sticker();
    Ref<Sprite> StickerPlaceholder();

    const LevelDefinition::List& Levels();
    /// The last boss in page order.
    Ref<LevelDefinition> BossLevel();
    int TotalStickers() { return static_cast<int>(Levels().size()) * LevelDefinition::TASK_COUNT; }
    void PopulateRuntimeData();

    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_levels); }

private:
    LevelDefinition::List m_levels;
    Ref<LevelDefinition> m_bossLevel;
    Ref<Sprite> m_sticker;
    Ref<Sprite> m_stickerPlaceholder;
    char m_Key = 'X';
    bool m_IsUnlockable = false;
    Ref<AchievementDefinition> m_BossAchievement;
    Ref<AchievementDefinition> m_StickerAchievement;
};

} // namespace Tovemark::Games::Brantlow::ORM
