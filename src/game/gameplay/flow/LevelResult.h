#pragma once

#include "game/model/definitions/LevelDefinition.h"

// What the run that has just ended leaves behind.
namespace Tovemark::Games::Brantlow::Game::LevelResult {

/// Grades a win of the adventure into the save game and LevelState, and unlocks the next level. A bonus level that
/// lacks stickers stays locked, and the next level's index is then negated.
void RecordWin(const LevelDefinition& level);

/// Sends the analytics event, with the tasks as they stand now.
void Report(const LevelDefinition& level, bool success);

} // namespace Tovemark::Games::Brantlow::Game::LevelResult
