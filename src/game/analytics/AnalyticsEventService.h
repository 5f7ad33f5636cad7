#pragma once

#include "game/analytics/AnalyticsEvent.h"

namespace Tovemark::Games::Analytics {

/// The queue of recorded events behind AnalyticsManager, which is its only caller and only once it is initialised.
/// At most one upload runs at a time, and events leave the queue only when all of its groups were accepted.
/// Main thread.
class AnalyticsEventService {
public:
    static inline double RequestTimeoutSeconds = 30;

    /// Zeroes the idle clock.
    static void InitializeClock();
    /// Reads the stored queue and chain ids. A text that cannot be read counts as empty.
    static void Load();

    static void RecordEvent(const std::string& eventType, const std::string& name, const EventValues& values);
    /// Seconds since this was last asked for the type, or since the clock was zeroed.
    static float GetIdleTimeAndReset(const std::string& eventType);
    /// The type's chain id, made on first use; none outside the Pseudonymous mode.
    static std::optional<std::string> GenerateChainId(const std::string& eventType);

    static bool IsSending();
    static void SendAsync();
    static void Send();

    static void Reset(bool sendEventsFirst);
    static void DeleteData();
};

} // namespace Tovemark::Games::Analytics
