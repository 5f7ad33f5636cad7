/*
 * Decides whether a chapter of a book is open, from the levels beaten in the save game and the
 * statistics of the level store. IsUnlocked keeps the first success and until then asks IsEarned,
 * which has one rule for chapters outside the adventure and others for the adventure's worlds.
 */
#include "game/model/definitions/JournalChapter.h"

#include "game/content/LevelStore.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

// One completed task is enough. A null level counts as not beaten, so a world without a boss level
// keeps the next chapter closed.
bool IsBeaten(const LevelDefinition* level) {
    return level && LevelData::GetLevelById(level->Id(), true)->AnyTaskCompleted();
}

bool IsBonusWorldEarned() {
    constexpr char LAST_STORY_WORLD = 'C';
    const Ref<LevelStore> store = LevelStore::Instance();
    const Ref<WorldDefinition> world = store->GetWorldByKey(WorldDefinition::BONUS_WORLD);
    // Both worlds must exist before their keys are looked up in the statistics below.
    if (!world || !store->GetWorldByKey(LAST_STORY_WORLD)) {
        return false;
    }
    WorldStatsCache& stats = *store->WorldStatsCache();
    // Stickers are counted in the world that the level names, or else in the bonus world. A bonus
    // level that asks for 10 stickers of world B passes once B's count is 10.
    const auto hasStickersFor = [&](const Ref<LevelDefinition>& level) {
        const Ref<WorldDefinition> counted = level->StickersNeededWorld() ? level->StickersNeededWorld() : world;
        const int* earned = stats.WorldStickerCounts().Find(counted->Key());
        return level->IsBonus() && earned && *earned >= level->StickersNeeded();
    };
    // Any one of three ways will do: a sticker already earned in the bonus world, a bonus level
    // whose price is met, or full progress in the last story world.
    return stats.WorldStickerCounts().At(world->Key()) > 0 || std::ranges::any_of(world->Levels(), hasStickersFor) ||
           stats.WorldProgressLevelCounts().At(LAST_STORY_WORLD) >=
               stats.WorldProgressLevelCountsMax().At(LAST_STORY_WORLD);
}

} // namespace

void JournalPage::Describe(Type<JournalPage>& type) {
    type.Field("m_Layout", &JournalPage::m_Layout)
        .Field("m_World", &JournalPage::m_World)
        .Field("m_Levels", &JournalPage::m_Levels);
}

void JournalChapter::Describe(Type<JournalChapter>& type) {
    type.Field("m_isUnlocked", &JournalChapter::m_isUnlocked)
        .Field("m_isAdventure", &JournalChapter::m_isAdventure)
        .Field("m_Chapter", &JournalChapter::m_Chapter)
        .Field("m_Pages", &JournalChapter::m_Pages)
        .Field("m_UnlockLevel", &JournalChapter::m_UnlockLevel);
}

bool JournalChapter::IsUnlocked() const {
    m_isUnlocked = m_isUnlocked || IsEarned();
    return m_isUnlocked;
}

bool JournalChapter::IsEarned() const {
    if (!m_isAdventure) {
        return !m_UnlockLevel || IsBeaten(m_UnlockLevel);
    }
    if (m_Chapter == WorldDefinition::NO_WORLD || m_Chapter == 'A') {
        return true;
    }
    if (m_Chapter == WorldDefinition::BONUS_WORLD) {
        return IsBonusWorldEarned();
    }
    // Keys are consecutive letters, so 'C' asks for the boss of 'B'. 'A' and the bonus world have
    // no such predecessor and must be handled before this line.
    const Ref<WorldDefinition> previous = LevelStore::Instance()->GetWorldByKey(static_cast<char>(m_Chapter - 1));
    return previous && IsBeaten(previous->BossLevel());
}

} // namespace Tovemark::Games::Brantlow::ORM
