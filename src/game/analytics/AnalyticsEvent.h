#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Analytics {

/// The event types.
struct EventName {
    static constexpr const char* SYSTEM = "system";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* PURCHASE = "purchase";
    static constexpr const char* AD_REV = "ad_revenue";
    static constexpr const char* TUTORIAL = "tutorial";
};

/// Counts as absent while it has no currency.
struct EventRevenue {
    float amount = 0;
    std::optional<std::string> currency;

    static void JsonFields(auto& self, auto visit) {
        visit("Item1", self.amount);
        visit("Item2", self.currency);
    }
};

/// What a caller may say about an event: `{.success = true, .intA = shoes}`.
struct EventValues {
    std::optional<bool> success;
    std::optional<bool> flagA, flagB, flagC, flagD;
    std::optional<int> intA, intB;
    std::optional<float> floatA, floatB;
    std::optional<TimeSpan> timespanA, timespanB;
    EventRevenue revenue;
};

/// The values that the stored form and the posted form of an event have in common.
struct EventMeasures {
    std::optional<bool> flagA, flagB, flagC, flagD;
    std::optional<int> intA, intB;
    std::optional<float> floatA, floatB;
    /// Seconds.
    std::optional<float> timespanA, timespanB;

    static void JsonFields(auto& self, auto visit) {
        visit("flagA", self.flagA);
        visit("flagB", self.flagB);
        visit("flagC", self.flagC);
        visit("flagD", self.flagD);
        visit("intA", self.intA);
        visit("intB", self.intB);
        visit("floatA", self.floatA);
        visit("floatB", self.floatB);
        visit("timespanA", self.timespanA);
        visit("timespanB", self.timespanB);
    }
};

/// One recorded event, as it waits in the stored queue.
struct AnalyticsEvent {
    DateTime timestamp;
    /// Seconds since the previous event of its type.
    float idle = 0;
    std::string eventType;
    std::optional<std::string> name;
    std::optional<bool> success;
    EventMeasures measures;
    EventRevenue revenue;

    static void JsonFields(auto& self, auto visit) {
        visit("timestamp", self.timestamp);
        visit("idle", self.idle);
        visit("eventType", self.eventType);
        visit("name", self.name);
        visit("success", self.success);
        EventMeasures::JsonFields(self.measures, visit);
        visit("revenue", self.revenue);
    }
};

} // namespace Tovemark::Games::Analytics
