/*
 * Keeps the state of the analytics layer in file-level variables and gates recording, uploads and
 * resets before they reach the event and A/B services. Initialize fills that state on the main
 * thread and raises s_isInitialized only once it is complete, then lets the services load. Tick,
 * Save and SaveOnExit share one path, which writes the store and then starts an upload, and they
 * differ only in what triggers it and whether it blocks. The getters read the state directly and
 * give defaults before Initialize.
 */
#include "game/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/Entropy.h"
#include "game/analytics/ABTestService.h"
#include "game/analytics/AnalyticsEventService.h"
#include "game/analytics/SuperApplication.h"

namespace Tovemark::Games::Analytics {
namespace {

constexpr const char* USER_ID_KEY = "AnalyticsUserId";
constexpr TimeSpan UPLOAD_PERIOD{10 * TimeSpan::MINUTE};

// The two flags are atomic because they are read and written on the caller's thread. The settings
// below are plain and are written before s_isInitialized is set, so a thread that sees it true
// also sees them.
std::atomic<bool> s_isInitialized;
std::atomic<bool> s_enabled;
AnalyticsMode s_mode = AnalyticsMode::Pseudonymous;
AnalyticsUpdateMode s_updateMode = AnalyticsUpdateMode::Scheduled;
int s_idGame = 0;
std::optional<std::string> s_analyticsServiceUrl;
ISaveService* s_saveService = nullptr;
std::optional<std::string> s_testgroup;
std::optional<std::string> s_version;
std::optional<std::string> s_platform;
std::optional<std::string> s_userId;
// The earliest date makes the first scheduled Tick find the period long past.
DateTime s_lastUpdateTime = DateTime::Min();

/// False, and logged, when the layer cannot work with what it is given.
bool Configure(const AnalyticsSettings* configuration, ISaveService* saveService) {
    if (!configuration) {
        Log::Error("AnalyticsManager: Configuration is required.");
        return false;
    }
    s_analyticsServiceUrl = configuration->AnalyticsServiceUrl();
    s_mode = configuration->Mode();
    s_updateMode = configuration->UpdateMode();
    s_idGame = configuration->IdGame();
    // The mode has to be read before this test, as it decides whether a missing store is an error.
    // After a failure the settings above stay set, but the layer stays uninitialised and a later
    // Initialize overwrites them.
    if (!saveService && s_mode != AnalyticsMode::Anonymous) {
        Log::Error("AnalyticsManager: SaveService is required for Pseudonymous and Identifiable modes.");
        return false;
    }
    s_saveService = saveService;
    return true;
}

// Needs a store, which Configure guarantees for the Identifiable mode. A missing key reads as
// empty, so the id is made once and then reused; it reaches the disk with the next Save.
std::string StoredUserId() {
    if (s_saveService->Get(USER_ID_KEY).empty()) {
        s_saveService->Set(USER_ID_KEY, Entropy::NewGuid());
    }
    return s_saveService->Get(USER_ID_KEY);
}

void SaveAndUpload(void (*upload)()) {
    if (!s_isInitialized) {
        return;
    }
    // The store is null only in the Anonymous mode. It is written before the upload, so a blocking
    // upload at exit cannot delay it.
    if (s_saveService) {
        s_saveService->Save();
    }
    upload();
}

} // namespace

void AnalyticsManager::Initialize(const AnalyticsSettings* configuration, ISaveService* saveService,
                                  bool userPermission, std::optional<std::string> testgroup,
                                  std::optional<std::string> userId) {
    Threads::Send([&] {
        // Tested on the main thread, so of two competing calls the second finds the work done.
        // After a failed attempt the flag is still false and Initialize may be tried again.
        if (s_isInitialized) {
            return;
        }
        // Set even if Configure then fails, so IsEnabled can be true without initialisation; that
        // is why RecordEvent tests both flags.
        s_enabled = userPermission;
        if (!Configure(configuration, saveService)) {
            return;
        }
        s_testgroup = std::move(testgroup);
        // A given id wins over the stored one and is not written to the store; an empty one counts
        // as not given.
        if (userId && !userId->empty()) {
            s_userId = std::move(userId);
        } else if (s_mode == AnalyticsMode::Identifiable) {
            s_userId = StoredUserId();
        }
        s_version = SuperApplication::Version();
        s_platform = "android";
        s_isInitialized = true;
        AnalyticsEventService::Load();
        ABTestService::Load(configuration->ABTestEnabled(), configuration->ABTestName(), configuration->ABTestSplits());
    });
}

void AnalyticsManager::RecordEvent(const std::string& eventType, const std::string& name, const EventValues& values) {
    if (!s_enabled || !s_isInitialized) {
        return;
    }
    try {
        AnalyticsEventService::RecordEvent(eventType, name, values);
    } catch (const std::exception& error) {
        Log::Warning("AnalyticsManager: Failed to record event '{0}' with name '{1}'. Exception: {2}", eventType, name,
                     error.what());
    }
}

void AnalyticsManager::Tick() {
    const bool isScheduled = s_isInitialized && s_enabled && s_updateMode == AnalyticsUpdateMode::Scheduled;
    if (isScheduled && Time::UtcNow() - s_lastUpdateTime >= UPLOAD_PERIOD) {
        // The clock moves before the save, whatever becomes of the upload. After a save at 12:00 a
        // tick at 12:09 does nothing and one at 12:10 saves again. A direct call of Save does not
        // move it.
        s_lastUpdateTime = Time::UtcNow();
        Save();
    }
}

void AnalyticsManager::Save() {
    SaveAndUpload(&AnalyticsEventService::SendAsync);
}

void AnalyticsManager::SaveOnExit() {
    SaveAndUpload(&AnalyticsEventService::Send);
}

void AnalyticsManager::Reset(bool sendEventsFirst) {
    if (s_isInitialized) {
        AnalyticsEventService::Reset(sendEventsFirst);
        ABTestService::Reset();
    }
}

void AnalyticsManager::Enable() {
    if (s_isInitialized) {
        s_enabled = true;
    }
}

void AnalyticsManager::Disable(bool deleteData) {
    if (s_isInitialized) {
        // Recording stops before the deletion, so that no new event is queued behind it.
        s_enabled = false;
    }
    if (deleteData) {
        DeleteData();
    }
}

void AnalyticsManager::DeleteData() {
    if (s_isInitialized) {
        Threads::Send([] {
            AnalyticsEventService::DeleteData();
            ABTestService::Reset();
        });
    }
}

bool AnalyticsManager::IsInitialized() {
    return s_isInitialized;
}

bool AnalyticsManager::IsEnabled() {
    return s_enabled;
}

AnalyticsMode AnalyticsManager::Mode() {
    return s_mode;
}

AnalyticsUpdateMode AnalyticsManager::UpdateMode() {
    return s_updateMode;
}

int AnalyticsManager::IdGame() {
    return s_idGame;
}

std::string AnalyticsManager::AnalyticsServiceUrl() {
    // The fallback serves only until Configure has stored an address, since the settings apply the
    // same default themselves.
    return s_analyticsServiceUrl.value_or(AnalyticsSettings::DefaultServiceUrl());
}

std::optional<std::string> AnalyticsManager::Testgroup() {
    return s_testgroup;
}

std::string AnalyticsManager::Version() {
    return s_version.value_or("0.0.0");
}

std::string AnalyticsManager::Platform() {
    return s_platform.value_or("unknown");
}

std::optional<std::string> AnalyticsManager::UserId() {
    // An id given to Initialize is kept in the other modes too, but is not handed out there.
    return s_mode == AnalyticsMode::Identifiable ? s_userId : std::nullopt;
}

ISaveService* AnalyticsManager::SaveService() {
    return s_saveService;
}

} // namespace Tovemark::Games::Analytics
