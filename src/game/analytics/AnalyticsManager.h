#pragma once

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/ISaveService.h"

namespace Tovemark::Games::Analytics {

/// The one entry to the analytics layer, which knows nothing of the game. Until Initialize has succeeded, nothing
/// else has any effect. The layer lives on the main thread; Initialize, Enable, Disable and DeleteData may be called
/// on any, and then wait for it.
class AnalyticsManager {
public:
    /// Only the Anonymous mode does without a store.
    static void Initialize(const AnalyticsSettings* configuration, ISaveService* saveService, bool userPermission,
                           std::optional<std::string> testgroup = {}, std::optional<std::string> userId = {});

    /// Dropped while recording is disabled. Never throws.
    static void RecordEvent(const std::string& eventType, const std::string& name, const EventValues& values = {});
    /// In the Scheduled mode, saves at the first call and then every ten minutes.
    static void Tick();
    /// Saves the store and starts an upload, even while recording is disabled.
    static void Save();
    /// As Save, but blocks until the upload has ended: up to 30 s for each event type. Save the game first.
    static void SaveOnExit();
    /// Forgets the queue and the chain ids, and rolls the A/B group again.
    static void Reset(bool sendEventsFirst);

    static void Enable();
    static void Disable(bool deleteData);
    static void OptIn() { Enable(); }
    static void OptOut(bool deleteData) { Disable(deleteData); }
    /// Erases the user's data here and asks the service to do the same.
    static void DeleteData();

    static bool IsInitialized();
    static bool IsEnabled();
    static AnalyticsMode Mode();
    static AnalyticsUpdateMode UpdateMode();
    static int IdGame();
    static std::string AnalyticsServiceUrl();
    static std::optional<std::string> Testgroup();
    static std::string Version();
    static std::string Platform();
    /// None outside the Identifiable mode.
    static std::optional<std::string> UserId();
    static ISaveService* SaveService();
};

} // namespace Tovemark::Games::Analytics
