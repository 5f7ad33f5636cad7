/*
 * Scheduled calls sit in one list, and a pass over it runs those whose wait has elapsed. Handles
 * share their state with the list, so what a handle changes is seen by the next check of that
 * item. An item leaves the list when its owner is gone, or when it is inactive and no handle is
 * left to resume it.
 */
#include "engine/ui/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Element.h"

namespace Tovemark::Engine {

struct ScheduledItem::State {
    Ref<Element> owner;
    Callback call;
    double delay = 0;
    std::optional<double> period;
    /// When the present wait began.
    double since = Time::UnscaledNow();
    double wait = 0;
    bool isActive = true;
};

namespace {

/// Frames that sum to a wait must count as that wait.
constexpr double ROUNDING = 1e-6;

std::vector<ScheduledItem> s_items;

} // namespace

ScheduledItem ScheduledItem::StartingIn(long milliseconds) const {
    if (m_state) {
        // The delay is kept beside the wait because Run overwrites the wait with the period, and
        // Resume needs the first delay again.
        m_state->wait = m_state->delay = static_cast<double>(milliseconds) / 1000;
    }
    return *this;
}

ScheduledItem ScheduledItem::Every(long milliseconds) const {
    if (m_state) {
        m_state->period = static_cast<double>(milliseconds) / 1000;
    }
    return *this;
}

void ScheduledItem::Pause() const {
    if (m_state) {
        m_state->isActive = false;
    }
}

void ScheduledItem::Resume() const {
    // Only an inactive item starts a new wait; resuming an active one must not put off its call.
    if (m_state && !std::exchange(m_state->isActive, true)) {
        m_state->since = Time::UnscaledNow();
        m_state->wait = m_state->delay;
    }
}

bool ScheduledItem::IsActive() const {
    return m_state && m_state->isActive && m_state->owner;
}

ScheduledItem Scheduler::Add(Element& owner, Callback call) {
    ScheduledItem& item = s_items.emplace_back();
    item.m_state = std::make_shared<ScheduledItem::State>(ScheduledItem::State{&owner, std::move(call)});
    return item;
}

void Scheduler::Run() {
    const double now = Time::UnscaledNow();
    // What a call schedules waits for the next pass.
    for (std::size_t i = 0, count = s_items.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (!s_items[i].IsActive()) {
            continue;
        }
        ScheduledItem::State& item = *s_items[i].m_state;
        if (!item.owner->GetPanel()) {
            // Off a panel the wait keeps starting over, so the full wait runs after attachment.
            item.since = now;
        } else if (now + ROUNDING >= item.since + item.wait) {
            // Counted from now, not from when the call was due: with a period of 0.5 s, a call
            // made 0.2 s late is followed by one 0.5 s later. All state is set before the call, so
            // a Pause or Resume inside it holds.
            item.since = now;
            item.wait = item.period.value_or(0);
            item.isActive = item.period.has_value();
            Guard(item.call, item.owner);
        }
    }
    std::erase_if(s_items, [](const ScheduledItem& item) {
        // A use count of 1 means that only this list still holds the state.
        return !item.m_state->owner || (!item.m_state->isActive && item.m_state.use_count() == 1);
    });
}

} // namespace Tovemark::Engine
