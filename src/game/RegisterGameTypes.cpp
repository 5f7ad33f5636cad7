#include "game/RegisterGameTypes.h"

namespace Tovemark::Games {

void RegisterGameTypes() {
    RegisterLevelDrawingTypes();
    RegisterFoundationTypes();
    RegisterAudioTypes();
    RegisterAttractTypes();
    RegisterDiagnosticsTypes();
    RegisterLocalizationTypes();
    RegisterModelTypes();
    RegisterContentTypes();
    RegisterFeedbackTypes();
    RegisterRiderTypes();
    RegisterGameplayTypes();
    RegisterScriptingTypes();
    RegisterUiTypes();
    RegisterMenuTypes();
    RegisterHudTypes();
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
    RegisterJournalTypes();
}

} // namespace Tovemark::Games
