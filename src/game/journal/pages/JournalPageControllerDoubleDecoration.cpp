/*
 * Locks a story page on construction if its layout is one to hide and the boss of its world has no
 * completed task yet.
 */
#include "game/journal/pages/JournalPageControllerDoubleDecoration.h"

#include "game/content/LevelStore.h"
#include "game/save/records/LevelData.h"

namespace Tovemark::Games::Brantlow::UI {

JournalPageControllerDoubleDecoration::JournalPageControllerDoubleDecoration(const PageContext& context,
                                                                             PageLayout layout)
    : JournalPageController(context) {
    TurnOnSubmit();
    if (IsSpoiler(layout)) {
        LockUntilWorldIsDone(GetWorldKey(layout));
    }
}

bool JournalPageControllerDoubleDecoration::IsSpoiler(PageLayout layout) {
    const Ref<WorldDefinition> world =
        HideIfBossIsToDo(layout) ? LevelStore::Instance()->GetWorldByKey(GetWorldKey(layout)) : nullptr;
    const Ref<LevelDefinition> boss = world ? world->BossLevel() : nullptr;
    // With no world, no boss or a negative id there is nothing to give away, and the answer is
    // false.
    return boss && boss->Id() >= 0 && !LevelData::GetLevelById(boss->Id(), true)->AnyTaskCompleted();
}

} // namespace Tovemark::Games::Brantlow::UI
