/*
 * Makes the model's definition assets known to the type registry, adds the campaign check to the
 * content checks, and subscribes the game state's quit handler to the application's quitting
 * event, all in one call.
 */
#include "engine/os/Application.h"
#include "game/RegisterGameTypes.h"
#include "game/model/GameStateCore.h"
#include "game/model/definitions/AutoSpritemap.h"
#include "game/model/definitions/CampaignRules.h"
#include "game/model/definitions/JournalDefinition.h"
#include "game/model/definitions/VariableNameRegistry.h"

namespace Tovemark::Games {

void RegisterModelTypes() {
    using namespace Brantlow::ORM;
    Types::Register<AchievementDefinition, AutoSpritemap, AutoSpritestrip, JournalDefinition, JournalGameModeDefinition,
                    LevelDefinition, VariableNameRegistry, WorldDefinition>();
    ContentCheck::AddRule(CheckCampaign);
    Application::OnQuitting += &GameStateCore::HandleQuit;
}

} // namespace Tovemark::Games
