#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
    RegisterLocalizationTypes();
    RegisterModelTypes();
    RegisterContentTypes();
    RegisterUiTypes();
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
}

} // namespace Tovemark::Games
