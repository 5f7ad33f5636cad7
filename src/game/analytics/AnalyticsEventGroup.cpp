/*
 * Turns recorded events into the bodies of upload requests, gathered by event type. Game id,
 * version, platform and test groups are read when the groups are built, not when the event was
 * recorded, so events that waited in the queue carry the current values.
 */
#include "game/analytics/AnalyticsEventGroup.h"

#include "engine/os/Entropy.h"
#include "game/analytics/ABTestService.h"
#include "game/analytics/AnalyticsManager.h"

namespace Tovemark::Games::Analytics {
namespace {

// Decides what ties uploads together: the user id across types, a kept id within one type, or in
// the Anonymous mode a new id that only this group's events share.
std::optional<std::string> ChainOf(const std::string& eventType, const ChainIds& chains) {
    switch (AnalyticsManager::Mode()) {
    case AnalyticsMode::Identifiable: return AnalyticsManager::UserId();
    case AnalyticsMode::Anonymous: return Entropy::NewGuid();
    default: return chains.At(eventType);
    }
}

} // namespace

AnalyticsEventItem::AnalyticsEventItem(const AnalyticsEvent& event)
    : timestamp(event.timestamp.ToString("yyyy-MM-dd HH:mm:ss")), idle(event.idle), name(event.name),
      testgroup(AnalyticsManager::Testgroup()), abtest(ABTestService::ReportedGroup()),
      success(event.success.value_or(true)), measures(event.measures) {
    // A missing currency and an empty one are treated alike: revenue stays unset and its key is
    // left out of the JSON.
    if (!event.revenue.currency.value_or("").empty()) {
        revenue = {event.revenue.amount, *event.revenue.currency};
    }
}

std::vector<AnalyticsEventGroup> AnalyticsEventGroup::CreateGroups(const ChainIds& chains,
                                                                   std::span<const AnalyticsEvent> events) {
    std::vector<AnalyticsEventGroup> groups;
    for (const AnalyticsEvent& event : events) {
        auto group = std::ranges::find(groups, event.eventType, &AnalyticsEventGroup::eventType);
        if (group == groups.end()) {
            // Insertion may move the vector's contents, so the iterator is taken anew. Events of
            // types level, button, level make two groups, the first with two events.
            group = groups.insert(group, {.chain = ChainOf(event.eventType, chains),
                                          .id_game = AnalyticsManager::IdGame(),
                                          .version = AnalyticsManager::Version(),
                                          .platform = AnalyticsManager::Platform(),
                                          .eventType = event.eventType});
        }
        group->events.emplace_back(event);
    }
    return groups;
}

} // namespace Tovemark::Games::Analytics
