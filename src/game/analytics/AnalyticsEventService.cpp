/*
 * Records events in a queue, keeps them in the save service and uploads them. Depending on the
 * update mode, RecordEvent either starts an upload or stores the queue. An upload turns the whole
 * queue into one request for each event type, and the events leave the queue only when every
 * request was accepted. The queue can change while an asynchronous upload waits for answers, so
 * two flags tell that upload what happened meanwhile.
 */
#include "game/analytics/AnalyticsEventService.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/Entropy.h"
#include "engine/os/Http.h"
#include "game/analytics/AnalyticsEventGroup.h"
#include "game/analytics/AnalyticsManager.h"

namespace Tovemark::Games::Analytics {
namespace {

constexpr const char* QUEUE_KEY = "AnalyticsEventQueue";
constexpr const char* CHAIN_IDS_KEY = "AnalyticsChainIds";
constexpr const char* LAST_TRIGGERED_KEY = "LastTriggered";

using Groups = std::vector<AnalyticsEventGroup>;

// Oldest first. A running upload covers the front, and new events join at the back.
std::vector<AnalyticsEvent> s_eventQueue;
ChainIds s_chainIds;
// When each event type last occurred, in seconds since s_timeSinceStartupOffset.
std::map<std::string, float> s_lastTriggered;
double s_timeSinceStartupOffset = 0;

// The latest upload. GroupsToUpload yields nothing until it is done, so two never post the same
// events side by side.
Task<> s_upload;
/// What happened to the queue while the running upload waited for an answer.
bool s_clearedDuringUpload = false;
// Set by DeleteData alone. It stops the posts still to come, whereas a mere clearing lets them
// finish.
bool s_erasedDuringUpload = false;

void Store(const char* key, std::string text) {
    if (ISaveService* store = AnalyticsManager::SaveService()) {
        store->Set(key, std::move(text));
    }
}

void Unstore(const char* key) {
    if (ISaveService* store = AnalyticsManager::SaveService()) {
        Guard([&] { store->Delete(key); });
    }
}

void StoreQueue() {
    Store(QUEUE_KEY, ToJson(s_eventQueue).Dump());
}

// The callback runs inside the try, so a JsonError from converting the values also ends in the
// warning.
void ReadStored(const char* key, void (*read)(const Json& stored)) {
    ISaveService* store = AnalyticsManager::SaveService();
    try {
        if (const Json stored = Json::Parse(store ? store->Get(key) : ""); !stored.IsNull()) {
            read(stored);
        }
    } catch (const JsonError& error) {
        Log::Warning("AnalyticsEventService: Ignoring the unreadable {0}. Exception: {1}", key, error.what());
    }
}

void ClearState() {
    s_eventQueue.clear();
    s_chainIds.Clear();
    s_lastTriggered.clear();
    s_clearedDuringUpload = true;
    // The clock restarts with the emptied times, so the next idle times count from here.
    AnalyticsEventService::InitializeClock();
}

std::optional<float> InSeconds(std::optional<TimeSpan> span) {
    return span ? std::optional(static_cast<float>(span->TotalSeconds())) : std::nullopt;
}

/// Empty when there is nothing to upload now.
Groups GroupsToUpload() {
    if (AnalyticsEventService::IsSending()) {
        return {};
    }
    try {
        // The stored ids may have been lost, or the events recorded in another mode.
        for (const AnalyticsEvent& event : s_eventQueue) {
            AnalyticsEventService::GenerateChainId(event.eventType);
        }
        return AnalyticsEventGroup::CreateGroups(s_chainIds, s_eventQueue);
    } catch (const std::exception& error) {
        Log::Warning("AnalyticsEventService: Failed to send events. Exception: {0}", error.what());
        return {};
    }
}

HttpRequest PostOf(const AnalyticsEventGroup& group) {
    return {.method = "POST",
            .url = AnalyticsManager::AnalyticsServiceUrl(),
            .contentType = "application/json; charset=utf-8",
            .body = ToJson(group).Dump(),
            .timeoutSeconds = AnalyticsEventService::RequestTimeoutSeconds};
}

bool WasAccepted(int status) {
    if (!Http::IsSuccess(status)) {
        Log::Warning("AnalyticsEventService: Failed to send event group. Status code: {0}", status);
    }
    return Http::IsSuccess(status);
}

// Takes the request by value, because it must live on in the coroutine while the caller moves on.
// A network error counts as a refusal, which keeps the events queued.
Task<bool> SendEventGroup(HttpRequest post) {
    try {
        co_return WasAccepted(co_await Http::SendAsync(std::move(post)));
    } catch (const HttpError&) {
        co_return false;
    }
}

bool SendEventGroupSync(const HttpRequest& post) {
    try {
        return WasAccepted(Http::Send(post));
    } catch (const HttpError&) {
        return false;
    }
}

Task<> Upload(Groups groups) {
    // Counted before the first wait. If 5 events are queued and 2 more arrive during the posts,
    // the first 5 are erased and the 2 stay.
    const std::size_t count = s_eventQueue.size();
    s_clearedDuringUpload = s_erasedDuringUpload = false;
    bool allAccepted = true;
    for (const AnalyticsEventGroup& group : groups) {
        if (s_erasedDuringUpload) {
            co_return;
        }
        // A refusal does not stop the later groups, but it keeps the whole queue for another
        // attempt.
        allAccepted &= co_await SendEventGroup(PostOf(group));
    }
    // After a clearing, the front of the queue no longer holds the posted events; erasing by the
    // old count would hit newer ones or run past the end.
    if (allAccepted && !s_clearedDuringUpload) {
        s_eventQueue.erase(s_eventQueue.begin(), s_eventQueue.begin() + count);
        StoreQueue();
    }
}

Task<> DeleteFromService(ChainIds chains) {
    // A post that is on its way must not land after the deletion of its chain.
    if (const Task<> upload = s_upload; !upload.IsDone()) {
        co_await upload;
    }
    try {
        for (const auto& [eventType, id] : chains) {
            const int status =
                co_await Http::SendAsync({.method = "DELETE",
                                          .url = AnalyticsManager::AnalyticsServiceUrl() + "/" + id,
                                          .timeoutSeconds = AnalyticsEventService::RequestTimeoutSeconds});
            // A refused deletion is logged and the next chain still gets its turn, while an
            // HttpError ends the loop.
            if (!Http::IsSuccess(status)) {
                Log::Warning(
                    "AnalyticsEventService: Failed to delete analytics data for chain ID {0}. Status code: {1}", id,
                    status);
            }
        }
    } catch (const HttpError& error) {
        Log::Warning("AnalyticsEventService: Exception while deleting analytics data. Exception: {0}", error.what());
    }
}

} // namespace

void AnalyticsEventService::InitializeClock() {
    s_timeSinceStartupOffset = Time::RealTime();
}

void AnalyticsEventService::Load() {
    ReadStored(QUEUE_KEY, [](const Json& stored) {
        // Read into a local first, so that text which fails halfway leaves the queue as it was.
        std::vector<AnalyticsEvent> events;
        ReadJson(events, stored);
        s_eventQueue = std::move(events);
    });
    ReadStored(CHAIN_IDS_KEY, [](const Json& stored) {
        for (const auto& [eventType, id] : stored.AsObject()) {
            // An id becomes part of an address, which stored text must not be able to steer.
            if (id.IsString() && Entropy::IsGuid(id.AsString())) {
                s_chainIds.Set(eventType, id.AsString());
            }
        }
    });
}

float AnalyticsEventService::GetIdleTimeAndReset(const std::string& eventType) {
    const auto now = static_cast<float>(Time::RealTime() - s_timeSinceStartupOffset);
    // A type seen for the first time starts from 0, so its idle time counts from the start of the
    // clock. Events at 10 and 25 seconds yield 10 and 15.
    return now - std::exchange(s_lastTriggered[eventType], now);
}

void AnalyticsEventService::RecordEvent(const std::string& eventType, const std::string& name,
                                        const EventValues& values) {
    s_eventQueue.push_back(
        {.timestamp = Time::UtcNow(),
         .idle = GetIdleTimeAndReset(eventType),
         .eventType = eventType,
         .name = name,
         .success = values.success,
         .measures = {values.flagA, values.flagB, values.flagC, values.flagD, values.intA, values.intB, values.floatA,
                      values.floatB, InSeconds(values.timespanA), InSeconds(values.timespanB)},
         .revenue = values.revenue});
    GenerateChainId(eventType);
    AnalyticsManager::UpdateMode() == AnalyticsUpdateMode::Immediate ? SendAsync() : StoreQueue();
}

// Gives a type the same id until the state is cleared, and writes to the store only when it makes
// a new one. Outside the Pseudonymous mode it makes none.
std::optional<std::string> AnalyticsEventService::GenerateChainId(const std::string& eventType) {
    if (AnalyticsManager::Mode() != AnalyticsMode::Pseudonymous) {
        return std::nullopt;
    }
    if (!s_chainIds.Contains(eventType)) {
        s_chainIds.Set(eventType, Entropy::NewGuid());
        Store(CHAIN_IDS_KEY, Json::Object({s_chainIds.begin(), s_chainIds.end()}).Dump());
    }
    return s_chainIds.At(eventType);
}

bool AnalyticsEventService::IsSending() {
    return !s_upload.IsDone();
}

void AnalyticsEventService::SendAsync() {
    // No groups can mean an empty queue, a running upload or a failure to build them. In each case
    // s_upload stays untouched.
    if (Groups groups = GroupsToUpload(); !groups.empty()) {
        s_upload = Upload(std::move(groups));
    }
}

void AnalyticsEventService::Send() {
    const Groups groups = GroupsToUpload();
    // False without groups; otherwise a call during a running upload would clear the queue with
    // nothing sent.
    bool allAccepted = !groups.empty();
    for (const AnalyticsEventGroup& group : groups) {
        allAccepted &= SendEventGroupSync(PostOf(group));
    }
    if (allAccepted) {
        // Nothing here suspends between building the groups and this point, so the whole queue
        // goes, without the count that Upload needs.
        s_eventQueue.clear();
        Unstore(QUEUE_KEY);
    }
}

void AnalyticsEventService::Reset(bool sendEventsFirst) {
    if (sendEventsFirst) {
        // Has to come before ClearState, since the groups are built from the queue and the chain
        // ids that it empties. The upload then works on its own groups.
        SendAsync();
    }
    ClearState();
    StoreQueue();
    Store(CHAIN_IDS_KEY, "");
    Store(LAST_TRIGGERED_KEY, "");
}

void AnalyticsEventService::DeleteData() {
    // Copied before ClearState empties the map, as these ids name what the service has to delete.
    ChainIds chains = s_chainIds;
    ClearState();
    // ClearState sets only the other flag; this one makes a running upload stop before its next
    // post.
    s_erasedDuringUpload = true;
    for (const char* key : {QUEUE_KEY, CHAIN_IDS_KEY, LAST_TRIGGERED_KEY}) {
        Unstore(key);
    }
    // Nothing waits for the result: the local data is gone by now, whatever the service answers.
    DeleteFromService(std::move(chains));
}

} // namespace Tovemark::Games::Analytics
