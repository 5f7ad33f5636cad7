/*
 * Keeps the current levels, stats and settings in memory, loads them from the save service and
 * writes them back as JSON documents. The getters load on demand through Init, which has
 * InitInternal run on the main thread while other threads wait on s_state. A load that fails is
 * tried once more from the backup. Save notes the changed options in s_pending, then either writes
 * them at once or leaves them to the scheduler, for which PreAutoSaveProcedure puts the current
 * texts into storage.
 */
#include "game/save/SaveGame.h"

#include "game/foundation/ActionQueue.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGameFactory.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

enum class LoadState { NotLoaded, Loading, Loaded };

std::atomic<LoadState> s_state = LoadState::NotLoaded;
// Options changed since the last forced save. A forced save and Reset empty it; other saves leave
// it filled.
AtomicSaveGameOption s_pending;

/// Guards which records are current, not what they hold.
std::mutex s_recordsLock;
std::shared_ptr<LevelList> s_levels;
std::shared_ptr<StatsData> s_stats;
std::shared_ptr<SettingsData> s_settings;

// Takes the shared variable by reference so that the pointer is copied under the lock. By value,
// the copy would be made before the lock is held.
template <class T> std::shared_ptr<T> Current(const std::shared_ptr<T>& record) {
    const std::lock_guard lock(s_recordsLock);
    return record;
}

template <class T> std::shared_ptr<T> Loaded(const std::shared_ptr<T>& record) {
    if (!SaveGame::IsInitialized()) {
        SaveGame::Init(false);
    }
    // Check again, because on a worker thread Init returns without an exception even when the load
    // failed.
    if (!SaveGame::IsInitialized()) {
        throw std::runtime_error("The save game could not be loaded.");
    }
    return Current(record);
}

template <class T> void Install(std::shared_ptr<T>& record, std::shared_ptr<T> value) {
    const std::lock_guard lock(s_recordsLock);
    // After the swap the parameter holds the old record, which is thus released after the lock,
    // not under it.
    record.swap(value);
}

std::string Serialize(const auto& record) {
    return record ? ToJson(*record).Dump() : std::string();
}

/// The game never writes an empty document, so one is what a crash or a full disk left. Taken for a fresh profile,
/// it would then replace the last good copy.
void RejectEmptied(const SaveGame::Documents& documents) {
    for (const auto& [option, text] : documents) {
        // A key that is absent has no text and passes as a new profile. A blank text passes too
        // when there is no backup to prefer.
        if (text && Trim(*text).empty() && Services::Save().HasBackup(EnumName(option))) {
            throw JsonError(Format("The {0} document is empty.", option));
        }
    }
}

void LogRestoredKeys() {
    Log::Warning("SaveGame: Initialization failed, but restored from backup. Retrying initialization.");
    for (const auto& [option, text] : SaveGame::LoadKeys(SaveGameOption::All)) {
        Log::Warning("Restored Key: {0}, Value: {1}", option, text.value_or("<missing>"));
    }
}

// Takes the getter instead of a record, so that the record is fetched after the wait. If the load
// failed, the getter throws and the task carries the error.
template <class T> Task<std::shared_ptr<T>> WhenLoaded(std::shared_ptr<T> (*getter)()) {
    co_await SaveGame::Asnyc::WaitForInitialization();
    co_return getter();
}

// Waits on a worker thread, then delivers the record there or, with forceMainThread, through the
// action queue. After a failed load the callback is not called.
template <class T>
Task<> GetCallback(SaveGame::Asnyc::Receiver<T> callback, std::shared_ptr<T> (*getter)(), bool forceMainThread) {
    co_await SwitchToWorker();
    co_await SaveGame::Asnyc::WaitForInitialization();
    if (!callback || !SaveGame::IsInitialized()) {
        co_return;
    }
    // The getter runs together with the callback, so a record replaced while the action was queued
    // arrives in its new form.
    const Callback invoke = [callback, getter] { callback(getter()); };
    forceMainThread ? ActionQueue::Enqueue(invoke, FramePhase::None) : invoke();
}

} // namespace

bool SaveGame::IsInitialized() {
    return s_state == LoadState::Loaded;
}

std::shared_ptr<LevelList> SaveGame::Levels() {
    return Loaded(s_levels);
}

std::shared_ptr<StatsData> SaveGame::Stats() {
    return Loaded(s_stats);
}

std::shared_ptr<SettingsData> SaveGame::Settings() {
    return Loaded(s_settings);
}

void SaveGame::SetLevels(std::shared_ptr<LevelList> levels) {
    Install(s_levels, std::move(levels));
}

void SaveGame::SetStats(std::shared_ptr<StatsData> stats) {
    Install(s_stats, std::move(stats));
}

void SaveGame::SetSettings(std::shared_ptr<SettingsData> settings) {
    Install(s_settings, std::move(settings));
}

void SaveGame::TriggerInit() {
    // Skips a load that is running or done, where Init on the main thread would throw or load
    // again.
    if (s_state == LoadState::NotLoaded) {
        Init(true);
    }
}

// On the main thread this loads even when the records are already loaded; on a worker it then
// returns at once. ignoreEvents silences the event for documents written during the load, but not
// the one that announces the load itself.
void SaveGame::Init(bool ignoreEvents) {
    if (ThreadHelper::IsMainThread()) {
        // The load runs on this very thread or is queued for it, so waiting for it here would
        // never end.
        if (s_state.exchange(LoadState::Loading) == LoadState::Loading) {
            throw std::logic_error("SaveGame is already loading. Crash to avaid deadlock.");
        }
        InitInternal(ignoreEvents);
        return;
    }
    // One worker queues the load and the others just wait. The wait ends on success and on failure
    // alike.
    if (LoadState idle = LoadState::NotLoaded; s_state.compare_exchange_strong(idle, LoadState::Loading)) {
        ActionQueue::Enqueue([ignoreEvents] { InitInternal(ignoreEvents); }, FramePhase::None);
    }
    Threads::BlockUntil([] { return s_state != LoadState::Loading; });
}

void SaveGame::InitInternal(bool ignoreEvents, bool ignoreBackup) {
    s_state = LoadState::Loading;
    try {
        const Documents documents = LoadKeys(SaveGameOption::All);
        RejectEmptied(documents);
        // Options that LoadFromJson reports are written back at once, while the state is still
        // Loading.
        if (const SaveGameOption recreated = LoadFromJson(documents); recreated != SaveGameOption::None) {
            Save(recreated, true, ignoreEvents);
        }
        // Set before the event, so that listeners can use the getters, which would otherwise throw
        // on this thread.
        s_state = LoadState::Loaded;
        SaveGameEvents::InvokeEvent(SaveGameOption::All);
        // Comes after the load has succeeded, so that documents that cannot be read do not replace
        // the backup.
        Services::Save().WriteBackup();
    } catch (const std::exception& error) {
        if (!ignoreBackup && Services::Save().RestoreFromBackup()) {
            LogRestoredKeys();
            // Passing true for ignoreBackup limits this to one retry: a second failure goes on to
            // the error below.
            InitInternal(ignoreEvents, true);
            return;
        }
        Log::Error(ignoreBackup ? "SaveGame: Initialization failed with error: {0}"
                                : "SaveGame: Initialization failed and restore from backup also failed with error: {0}",
                   error.what());
        // Must come before the throw, since workers in Init wait until the state is no longer
        // Loading.
        s_state = LoadState::NotLoaded;
        throw;
    }
}

SaveGame::Documents SaveGame::LoadKeys(SaveGameOption keys) {
    Documents documents;
    for (const SaveGameOption option : SaveGameOptionHelper::Values) {
        if (HasFlag(keys, option)) {
            // Keeps an absent key (no value) apart from one with an empty text; RejectEmptied
            // depends on the difference. Options not asked for get no entry.
            documents[option] = Services::Save().Has(option) ? std::optional(LoadKey(option)) : std::nullopt;
        }
    }
    return documents;
}

std::string SaveGame::LoadKey(SaveGameOption key) {
    return Services::Save().Get(key);
}

SaveGameOption SaveGame::LoadFromJson(const Documents& documents) {
    SaveGameOption recreated = SaveGameFactory::LoadList<LevelData>(documents);
    recreated |= SaveGameFactory::Load<StatsData>(documents);
    return recreated | SaveGameFactory::Load<SettingsData>(documents);
}

// Reads the records with Current, not with the getters, because InitInternal saves while the state
// is Loading and a getter would then throw.
SaveGame::Documents SaveGame::GetValues(SaveGameOption keys) {
    Documents documents;
    if (HasFlag(keys, SaveGameOption::Levels)) {
        documents[SaveGameOption::Levels] = Serialize(ListWrapperExtensions::ToListWrapper(Current(s_levels)));
    }
    if (HasFlag(keys, SaveGameOption::Stats)) {
        documents[SaveGameOption::Stats] = Serialize(Current(s_stats));
    }
    if (HasFlag(keys, SaveGameOption::Settings)) {
        documents[SaveGameOption::Settings] = Serialize(Current(s_settings));
    }
    return documents;
}

void SaveGame::SaveKeys(const Documents& documents, SchedulePriority prio) {
    SaveGameOption saved = SaveGameOption::None;
    for (const auto& [option, text] : documents) {
        Services::Save().Set(option, text.value_or(""));
        Log::Info("SAVE KEY: {0}", option);
        saved |= option;
    }
    // One request covers all the options that were just set.
    SaveGameScheduler::RequestSave(saved, prio);
}

void SaveGame::Save(SaveGameOption keys, bool force, bool ignoreEvents) {
    // Add first, so that a forced save also takes what earlier calls left: Save(Stats) without
    // force and then Save(Levels) with it writes both.
    s_pending.Add(keys);
    if (force) {
        Log::Info("FORCE SAVE ACTIVATED");
        Threads::Send([] {
            // Take the options before their records are serialized, so that a change reported
            // meanwhile stays pending for the next save.
            const SaveGameOption pending = s_pending.Take();
            try {
                SaveKeys(GetValues(pending), SchedulePriority::High);
            } catch (...) {
                // Nothing is known to be stored after a failure, so the options go back for a
                // later save.
                s_pending.Add(pending);
                throw;
            }
        });
    } else {
        // Nothing is serialized yet, so the options are read without being taken.
        SaveGameScheduler::RequestSave(s_pending.Get(), SchedulePriority::Low);
    }
    if (!ignoreEvents) {
        SaveGameEvents::InvokeEventMainThread(keys);
    }
}

void SaveGame::PreAutoSaveProcedure() {
    for (const auto& [option, text] : GetValues(s_pending.Get())) {
        // GetValues puts a text into every entry it makes, so the optional has a value here.
        Services::Save().Set(option, *text);
    }
}

void SaveGame::Reset() {
    // Forget pending changes first, or a later save would still count them as waiting.
    s_pending.Take();
    for (const SaveGameOption option : SaveGameOptionHelper::Values) {
        Services::Save().Delete(option);
    }
    SaveGameScheduler::RequestSave(SaveGameOption::All, SchedulePriority::High);
    // Without this, Init on a worker would find the state Loaded and return with the old records
    // in place.
    s_state = LoadState::NotLoaded;
    Init(false);
}

Task<> SaveGame::Asnyc::WaitForInitialization() {
    if (s_state == LoadState::NotLoaded) {
        Init(false);
    }
    // Yields between checks instead of blocking, so a load queued for the main thread can run even
    // when the waiting task is on that thread. It also ends when the load fails, so callers must
    // check the result.
    while (s_state == LoadState::Loading) {
        co_await Delay(0);
    }
}

Task<std::shared_ptr<LevelList>> SaveGame::Asnyc::GetLevels() {
    return WhenLoaded(&Levels);
}

Task<std::shared_ptr<StatsData>> SaveGame::Asnyc::GetStats() {
    return WhenLoaded(&Stats);
}

Task<std::shared_ptr<SettingsData>> SaveGame::Asnyc::GetSettings() {
    return WhenLoaded(&Settings);
}

void SaveGame::Asnyc::GetLevels(Receiver<LevelList> callback, bool forceMainThread) {
    // The task is started and not awaited, so this returns before the levels have been delivered.
    GetCallback(std::move(callback), &Levels, forceMainThread);
}

void SaveGame::Asnyc::GetStats(Receiver<StatsData> callback, bool forceMainThread) {
    GetCallback(std::move(callback), &Stats, forceMainThread);
}

void SaveGame::Asnyc::GetSettings(Receiver<SettingsData> callback, bool forceMainThread) {
    GetCallback(std::move(callback), &Settings, forceMainThread);
}

} // namespace Tovemark::Games::Brantlow::ORM
