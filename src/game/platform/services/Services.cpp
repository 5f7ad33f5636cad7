/*
 * Owns the service instances and carries the start-up from the main thread to a worker and back.
 * Initialize starts the three services and localization, then LoadSettings fetches the analytics
 * settings and passes them to InitializeAsync, which polls until storage, save game and
 * localization are ready. s_stage lets one start-up run at a time; a failed one sets it back to
 * Idle, so the next access tries again. CreateAtLoad has to come first, because the accessors
 * dereference what it installs.
 */
#include "game/platform/services/Services.h"

#include "engine/assets/Assets.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/platform/local/LocalLeaderboardService.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

using Analytics::AnalyticsManager;
using Analytics::AnalyticsSettings;

constexpr const char* ANALYTICS_SETTINGS = "Assets/Settings/Misc/AnalyticsSettings.asset";
// 1000 polls of 0.04 seconds each allow about 40 seconds before the start-up is given up.
constexpr int POLL_BUDGET = 1000;
constexpr double POLL_SECONDS = 0.04;

enum class Stage { Idle, Starting, Initialized };

std::atomic<Stage> s_stage = Stage::Idle;

struct Instances : Services::Set {
    LocalLeaderboardService localLeaderboards;
};

// Never destroyed, because tasks that are still waiting at exit point at the services.
Instances& Held() {
    static auto* instances = new Instances;
    return *instances;
}

Instances& Started() {
    // While the stage is Starting this returns at once, so a service may ask for another from
    // within its own Initialize without starting everything again.
    if (s_stage == Stage::Idle) {
        Threads::Send(&Services::Initialize);
    }
    return Held();
}

void InitializeServiceSafely(std::string_view serviceName, IService& service) {
    try {
        service.Initialize();
    } catch (const std::exception& error) {
        Log::Error("[Services] {0}.Initialize() threw and was caught here so it doesn't block the remaining services "
                   "from initializing: {1}",
                   serviceName, error.what());
    }
}

/// The complaint about the first part that is not ready; none when all are.
const char* FindUnready() {
    // Sign-in and platform are not checked: DefaultAuthService never reports itself initialized,
    // and would hold up the start-up until the time ran out.
    return !Held().save->IsInitialized()           ? "Save Service failed to initialize."
           : !SaveGame::IsInitialized()            ? "Save Game failed to initialize."
           : !LocalizationManager::IsInitialized() ? "Localization Manager failed to initialize."
                                                   : nullptr;
}

Task<> WaitUntilReady() {
    bool loadTriggered = false;
    for (int polls = 0; polls < POLL_BUDGET && FindUnready(); ++polls) {
        // The save game reads from storage, so its load waits for the save service. The flag keeps
        // later polls from asking for it again.
        if (!loadTriggered && Held().save->IsInitialized()) {
            loadTriggered = true;
            Services::RunOnMainThread(&SaveGame::TriggerInit);
        }
        co_await Delay(POLL_SECONDS);
    }
    // The loop ends both when all is ready and when the polls are used up, so ask once more which
    // it was.
    if (const char* complaint = FindUnready()) {
        throw std::runtime_error(complaint);
    }
}

void StartAnalytics(const AnalyticsSettings& settings) {
    // Both the player's setting and the current locale must agree. Reading them here relies on
    // WaitUntilReady having finished.
    const bool permitted =
        SaveGame::Settings()->StatisticsEnabled() && LocalizationManager::CurrentLocale()->AllowPseudonymousAnalytics();
    AnalyticsManager::Initialize(&settings, Held().save.get(), permitted);
    Guard([] {
        AnalyticsManager::RecordEvent(Analytics::EventName::SYSTEM, "app_open");
        AnalyticsManager::Save();
    });
}

Task<> InitializeAsync(Ref<AnalyticsSettings> settings) {
    co_await SwitchToWorker();
    try {
        co_await WaitUntilReady();
        if (settings) {
            // Capturing by reference works because RunOnMainThread returns after the action has
            // run.
            Services::RunOnMainThread([&] { StartAnalytics(*settings); });
        }
        s_stage = Stage::Initialized;
    } catch (const TaskCanceled&) {
        // The game quit before it had started.
    } catch (const std::exception& error) {
        Log::Error(error.what());
        s_stage = Stage::Idle;
    }
}

Task<> LoadSettings() {
    try {
        const LoadHandle load = Assets::LoadAsync(ANALYTICS_SETTINGS);
        co_await load;
        const Ref<AnalyticsSettings> settings = load.Result<AnalyticsSettings>();
        // Settings without a service URL count as none, and the start-up then goes on without
        // analytics. The task is not awaited; it sets the stage itself.
        InitializeAsync(settings && !settings->AnalyticsServiceUrl().empty() ? settings : Ref<AnalyticsSettings>());
    } catch (const std::exception& error) {
        Log::Error("Services: exception loading analytics settings: {0}", error.what());
        s_stage = Stage::Idle;
    }
}

} // namespace

void Services::CreateAtLoad(Set services) {
    s_stage = Stage::Idle;
    // Assigns just the base part, which replaces the three services and leaves the local
    // leaderboards as they are.
    static_cast<Set&>(Held()) = std::move(services);
}

IAuthService& Services::Auth() {
    return *Started().auth;
}

IPlatformService& Services::Platform() {
    return *Started().platform;
}

ISaveService& Services::Save() {
    return *Started().save;
}

ILeaderboardService& Services::Leaderboards() {
    if (Platform().LeaderboardsSupported()) {
        return Platform();
    }
    // Platform() above has already begun the start-up, so the instance can be taken directly.
    return Held().localLeaderboards;
}

bool Services::IsInitialized() {
    return s_stage == Stage::Initialized;
}

void Services::Initialize() {
    // Of several callers one turns Idle into Starting; the others find another stage and leave.
    if (Stage idle = Stage::Idle; !s_stage.compare_exchange_strong(idle, Stage::Starting)) {
        return;
    }
    InitializeServiceSafely("AuthService", *Held().auth);
    InitializeServiceSafely("PlatformService", *Held().platform);
    InitializeServiceSafely("SaveService", *Held().save);
    LocalizationManager::TriggerInit();
    LoadSettings();
}

void Services::Tick() {
    if (IsInitialized()) {
        Held().auth->Tick();
        Held().platform->Tick();
        AnalyticsManager::Tick();
    }
}

void Services::Destroy() {
    if (IsInitialized()) {
        Held().platform->Dispose();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
