#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
    RegisterAudioTypes();
    RegisterLocalizationTypes();
    RegisterModelTypes();
    RegisterContentTypes();
    RegisterUiTypes();
    RegisterMenuTypes();
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
}

} // namespace Tovemark::Games
