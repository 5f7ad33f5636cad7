#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
    RegisterAudioTypes();
    RegisterLocalizationTypes();
    RegisterModelTypes();
    RegisterContentTypes();
    RegisterFeedbackTypes();
    RegisterRiderTypes();
    RegisterGameplayTypes();
    RegisterScriptingTypes();
    RegisterUiTypes();
    RegisterMenuTypes();
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
    RegisterJournalTypes();
}

} // namespace Tovemark::Games
