#include "game/save/SaveGameScheduler.h"

#include "engine/core/Time.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGame.h"
#include "game/save/storage/CloudSaveFileService.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

/// How long quitting waits for a worker that is stuck on the disk.
constexpr double QUIT_WAIT_SECONDS = 10;

AtomicSaveGameOption s_dirtyData;
std::atomic<bool> s_isFlushing;
/// Flushes handed to a worker that have not ended, whether or not they have begun.
std::atomic<int> s_workerFlushes;
std::atomic<DateTime> s_lastAutoSaveTime = DateTime::Min();

/// Guards starting and stopping the loop.
std::mutex s_loopLock;
std::atomic<bool> s_isInitialized;
std::stop_source s_autoSaveStop;
Task<> s_autoSaveTask;

Task<> AutoSaveLoop(std::stop_token stop) {
    co_await SwitchToWorker();
    try {
        while (!stop.stop_requested()) {
            co_await Delay(SaveGameScheduler::AutoSaveInterval(), stop);
            SaveGameScheduler::Flush();
            s_lastAutoSaveTime = Time::UtcNow();
        }
    } catch (const TaskCanceled&) {
    } catch (const std::exception& error) {
        Log::Error("Auto-save loop failed: {0}", error.what());
    }
}

void StopAutoSaveLoop() {
    Task<> loop;
    {
        const std::lock_guard lock(s_loopLock);
        s_autoSaveStop.request_stop();
        std::swap(loop, s_autoSaveTask);
    }
    loop.Wait(QUIT_WAIT_SECONDS);
}

bool IsAutoSaveNear() {
    const double elapsed = (Time::UtcNow() - s_lastAutoSaveTime.load()).TotalSeconds();
    const float interval = SaveGameScheduler::AutoSaveInterval();
    return SaveGameScheduler::AutoSaveEnabled() && (elapsed > interval || elapsed < interval / 3);
}

/// Uploads that outlast the wait go on in the background.
bool SaveAndUpload(CloudSaveFileService& cloud) {
    const TaskSource<> uploaded;
    const bool written = cloud.SaveAndWaitForCompletion([uploaded] { uploaded.SetResult(); });
    uploaded.GetTask().Wait(SaveGameScheduler::MobileCloudSaveWaitTimeoutMs / 1000.0);
    return written;
}

/// Takes the dirty set, serialises the pending documents on the main thread, which owns the records, and then calls
/// `write` on this one. Gives what was written; after a failure that is dirty again.
SaveGameOption WriteDirty(const std::function<bool(SaveGameOption taken)>& write) {
    SaveGameOption taken = SaveGameOption::None;
    try {
        Threads::Send([&] {
            taken = s_dirtyData.Take();
            SaveGame::PreAutoSaveProcedure();
        });
        if (write(taken)) {
            return taken;
        }
    } catch (const TaskCanceled&) {
        // The engine has shut down.
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    s_dirtyData.Add(taken);
    return SaveGameOption::None;
}

} // namespace

bool SaveGameScheduler::IsInitialized() {
    return s_isInitialized;
}

SaveGameOption SaveGameScheduler::DirtyData() {
    return s_dirtyData.Get();
}

float SaveGameScheduler::AutoSaveInterval() {
    return Services::Save().AutoSaveInterval();
}

void SaveGameScheduler::Initialize() {
    if (!s_isInitialized.exchange(true) && AutoSaveEnabled()) {
        const std::lock_guard lock(s_loopLock);
        s_autoSaveStop = {};
        s_autoSaveTask = AutoSaveLoop(s_autoSaveStop.get_token());
    }
}

bool SaveGameScheduler::RequestSave(SaveGameOption option, SchedulePriority priority) {
    Log::Info("IN REQUEST SAVE!");
    Initialize();
    s_dirtyData.Add(option);
    if (priority == SchedulePriority::Low || (priority == SchedulePriority::Medium && IsAutoSaveNear())) {
        return false;
    }
    Log::Info("Should RUn Task FLUSH!");
    ++s_workerFlushes;
    Threads::RunOnWorker([] {
        Guard(Flush);
        --s_workerFlushes;
    });
    return true;
}

SaveGameOption SaveGameScheduler::Flush() {
    Initialize();
    if (s_isFlushing.exchange(true)) {
        return SaveGameOption::None;
    }
    Log::Info("FLUSHING");
    const SaveGameOption written = WriteDirty([](SaveGameOption taken) {
        Log::Info("LOCKING");
        return taken == SaveGameOption::None || Services::Save().Save();
    });
    s_isFlushing = false;
    return written;
}

void SaveGameScheduler::HandlePause() {
    auto* cloud = dynamic_cast<CloudSaveFileService*>(&Services::Save());
    if (!cloud) {
        Flush();
        return;
    }
    Initialize();
    WriteDirty([cloud](SaveGameOption taken) { return taken == SaveGameOption::None || SaveAndUpload(*cloud); });
}

void SaveGameScheduler::HandleQuit() {
    // A flush that is still running would make the last one give way, and with it every change made since.
    StopAutoSaveLoop();
    Threads::BlockUntil([] { return s_workerFlushes == 0 && !s_isFlushing; }, QUIT_WAIT_SECONDS);
    Flush();
    Dispose();
}

void SaveGameScheduler::OnApplicationSuspend(const Callback& onComplete) {
    Initialize();
    WriteDirty([](SaveGameOption) { return Services::Save().Save(); });
    onComplete();
}

void SaveGameScheduler::Dispose() {
    StopAutoSaveLoop();
    s_isInitialized = false;
    s_dirtyData.Take();
}

} // namespace Tovemark::Games::Brantlow::ORM
