#pragma once

#include "game/Prelude.h"

namespace Tovemark::Games {

/// Makes the game's types and content rules known to the engine. Each folder has a Register.cpp with its share.
void RegisterGameTypes();

void RegisterLevelDrawingTypes();
void RegisterAnalyticsTypes();
void RegisterPlatformTypes();
void RegisterJournalTypes();
void RegisterFoundationTypes();
void RegisterAudioTypes();
void RegisterAttractTypes();
void RegisterDiagnosticsTypes();
void RegisterLocalizationTypes();
void RegisterModelTypes();
void RegisterUiTypes();
void RegisterMenuTypes();
void RegisterHudTypes();
void RegisterContentTypes();
void RegisterFeedbackTypes();
void RegisterRiderTypes();
void RegisterGameplayTypes();
void RegisterPropTypes();
void RegisterScriptingTypes();

} // namespace Tovemark::Games
