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
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
}

} // namespace Tovemark::Games
