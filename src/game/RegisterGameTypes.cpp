#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
    RegisterLocalizationTypes();
    RegisterModelTypes();
    RegisterContentTypes();
}

} // namespace Tovemark::Games
