#include "game/RegisterGameTypes.h"
#include "game/gameplay/boot/InitializeGame.h"
#include "game/gameplay/boot/Splashscreen.h"
#include "game/gameplay/dev/PerformanceMeasurementSpawner.h"
#include "game/gameplay/dev/TestShoeController.h"
#include "game/gameplay/flow/AchievementManager.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/gameplay/flow/Sky.h"
#include "game/gameplay/flow/UnfreezeAfterLevelSpawn.h"
#include "game/gameplay/flow/WorldScenery.h"
#include "game/gameplay/player/InputManager.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/player/ShootLogic.h"
#include "game/gameplay/player/SwingLogic.h"
#include "game/gameplay/player/SwingMagnetism.h"
#include "game/gameplay/shoes/FireShoeBehaviour.h"
#include "game/gameplay/shoes/ShoeDeductingProjectile.h"

namespace Tovemark::Games {

void RegisterGameplayTypes() {
    using namespace Brantlow::Game;
    Types::Register<DDLTransition, InitializeGame, Splashscreen>();
    Types::Register<AchievementManager, GameManager, LevelManager, ScoreManager, Sky, UnfreezeAfterLevelSpawn,
                    WorldScenery>();
    Types::Register<InputManager, PlayerController, ShootLogic, SwingLogic, SwingMagnetism>();
    Types::Register<FireShoeBehaviour, ShoeBehaviour, ShoeDeductingProjectile, ShoeManager>();
    Types::Register<PerformanceMeasurementSpawner, TestShoeController>();
}

} // namespace Tovemark::Games
