/*
 * Runs the registration functions of the game's folders one after another, in a fixed order; a new
 * folder needs a call here as well as its declaration in the header.
 */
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
    RegisterPropTypes();
    RegisterScriptingTypes();
    RegisterUiTypes();
    RegisterMenuTypes();
    RegisterHudTypes();
    RegisterAnalyticsTypes();
    RegisterPlatformTypes();
    RegisterJournalTypes();
}

} // namespace Tovemark::Games
