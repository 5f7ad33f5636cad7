/*
 * Registers the content types in three groups: the stores, the behaviours that load assets, and
 * the development helpers. A new store or behaviour needs an entry in one of these lists to be
 * registered here.
 */
#include "game/RegisterGameTypes.h"
#include "game/content/ConfigStore.h"
#include "game/content/DecalStore.h"
#include "game/content/DevScene.h"
#include "game/content/LevelStore.h"
#include "game/content/ParticleStore.h"
#include "game/content/ShoeStore.h"
#include "game/content/UIStore.h"
#include "game/content/Warmup.h"

namespace Tovemark::Games {

void RegisterContentTypes() {
    using namespace Brantlow::ORM;
    Types::Register<ConfigStore, DecalStore, LevelStore, ParticleStore, ShoeStore, UIStore>();
    Types::Register<Lazyload, Warmup>();
    Types::Register<DevDeleteOnPlay, DevDisableOnPlay, DevSceneManager>();
}

} // namespace Tovemark::Games
