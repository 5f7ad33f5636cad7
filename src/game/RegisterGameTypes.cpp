#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
}

} // namespace Tovemark::Games
