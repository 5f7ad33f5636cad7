/*
 * Registers the settings asset's type and zeroes the idle clock, so idle times count from this
 * call.
 */
#include "game/RegisterGameTypes.h"
#include "game/analytics/AnalyticsEventService.h"
#include "game/analytics/AnalyticsSettings.h"

namespace Tovemark::Games {

void RegisterAnalyticsTypes() {
    Types::Register<Analytics::AnalyticsSettings>();
    Analytics::AnalyticsEventService::InitializeClock();
}

} // namespace Tovemark::Games
