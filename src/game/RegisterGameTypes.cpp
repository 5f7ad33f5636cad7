#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterFoundationTypes();
}

} // namespace Tovemark::Games
