#pragma once

#include "engine/core/OrderedMap.h"
#include "game/analytics/AnalyticsEvent.h"

#include <span>
#include <vector>

namespace Tovemark::Games::Analytics {

struct AnalyticsRevenue {
    float amount = 0;
    std::string currency;

    static void JsonFields(auto& self, auto visit) {
        visit("amount", self.amount);
        visit("currency", self.currency);
    }
};

/// One event as it is posted.
struct AnalyticsEventItem {
    explicit AnalyticsEventItem(const AnalyticsEvent& event);

    std::string timestamp;
    float idle;
    std::optional<std::string> name;
    std::optional<std::string> testgroup;
    std::optional<std::string> abtest;
    bool success;
    EventMeasures measures;
    std::optional<AnalyticsRevenue> revenue;

    static void JsonFields(auto& self, auto visit) {
        visit("timestamp", self.timestamp);
        visit("idle", self.idle);
        visit("name", self.name);
        visit("testgroup", self.testgroup);
        visit("abtest", self.abtest);
        visit("success", self.success);
        EventMeasures::JsonFields(self.measures, visit);
        if (self.revenue) {
            visit("revenue", self.revenue);
        }
    }
};

/// From event type to chain id.
using ChainIds = OrderedMap<std::string, std::string>;

/// The body of one upload request: the events of one type.
struct AnalyticsEventGroup {
    /// One group for each type, in the order the types first occur. In the Pseudonymous mode each needs a chain id.
    static std::vector<AnalyticsEventGroup> CreateGroups(const ChainIds& chains,
                                                         std::span<const AnalyticsEvent> events);

    std::optional<std::string> chain;
    int id_game = 0;
    std::string version;
    std::string platform;
    std::string eventType;
    std::vector<AnalyticsEventItem> events;

    static void JsonFields(auto& self, auto visit) {
        visit("chain", self.chain);
        visit("id_game", self.id_game);
        visit("version", self.version);
        visit("platform", self.platform);
        visit("eventType", self.eventType);
        visit("events", self.events);
    }
};

} // namespace Tovemark::Games::Analytics
