/*
 * Passes a record's save on to SaveGame under the document that Option names, so a list item marks
 * its whole list.
 */
#include "game/save/records/SaveGameContentBase.h"

#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {

void SaveGameContentBase::Save(bool force, bool ignoreEvents) const {
    SaveGame::Save(Option(), force, ignoreEvents);
}

void SaveGameContentItemBase::WriteToSaveGame() {
    throw std::logic_error("WriteToSaveGame is not supported for single item write on its List instead");
}

} // namespace Tovemark::Games::Brantlow::ORM
