#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
    RegisterLocalizationTypes();
    RegisterModelTypes();
    RegisterContentTypes();
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
}

} // namespace Tovemark::Games
