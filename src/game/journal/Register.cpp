/*
 * Registers the journal's types in two lists, first the adventure, game mode, book and level
 * dialog, then the tab, page flip, panel, chapter and score pieces.
 */
#include "game/RegisterGameTypes.h"
#include "game/journal/JournalAdventure.h"
#include "game/journal/JournalGameMode.h"
#include "game/journal/fallback/Journal.h"
#include "game/journal/pages/ScoreElement.h"
#include "game/journal/panel/PanelChapter.h"

namespace Tovemark::Games {

void RegisterJournalTypes() {
    using namespace Brantlow::UI;
    Types::Register<JournalAdventure, JournalGameMode, Journal, LevelSelectDialog>();
    Types::Register<JournalTab, JournalPageFlip, Panel, PanelChapter, ScoreElement>();
}

} // namespace Tovemark::Games
