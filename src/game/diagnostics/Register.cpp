/*
 * Makes the diagnostics components, and the data asset that two of them share, known to the type
 * registry in one call.
 */
#include "game/RegisterGameTypes.h"
#include "game/diagnostics/AssetMonitor.h"
#include "game/diagnostics/CheatManager.h"
#include "game/diagnostics/PerformaceMonitor.h"
#include "game/diagnostics/PerformanceBinding.h"

namespace Tovemark::Games {

void RegisterDiagnosticsTypes() {
    using namespace Debugging;
    Types::Register<AssetMonitor, Brantlow::CheatManager, PerformaceMonitor, PerformanceBinding, PerformanceData>();
}

} // namespace Tovemark::Games
