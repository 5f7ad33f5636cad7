/*
 * Mirrors the save files to cloud snapshots. Initialize reads the files and starts a cloud phase
 * that waits for sign-in and the snapshot client, then downloads within a time limit; until that
 * phase ends, nothing is uploaded. A download is applied when its time is later than the one
 * recorded for its key, and an upload records the time of its own commit. Keys with a download
 * under way, or with a newer snapshot that could not be applied, are withheld from upload.
 */
#include "game/save/storage/CloudSaveFileService.h"

#include "engine/core/Time.h"
#include "game/platform/services/AsyncUtils.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

constexpr int POLL_MS = 100;

double SecondsSince(DateTime time) {
    return (Time::UtcNow() - time).TotalSeconds();
}

// Awaits the tasks in turn, so it ends when the last of them has ended. Taking the vector by value
// keeps it alive in the coroutine's frame.
Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        co_await task;
    }
}

// Limits the wait and not the work: nothing here stops the task, so a slow download goes on and
// may still apply its snapshot.
Task<> WithTimeLimit(const Task<>& task, double seconds) {
    const TaskSource<> over;
    Threads::PostAt(
        Time::RealTime() + seconds, [over] { over.SetResult(); }, [task] { return task.IsDone(); });
    return over.GetTask();
}

} // namespace

void CloudSaveFileService::Initialize() {
    m_serviceStartTimeUtc = Time::UtcNow();
    // The base class calls the virtual Load, which arrives in this class. IsMirrored is still
    // false on that first call, so the first download is left to RunCloudPhase.
    FileSaveService::Initialize();
    RunCloudPhase();
}

// The three limits add up to 4 + 4 + 6 = 14 seconds, less than the 20 seconds of startup grace in
// which uploads are held back.
Task<> CloudSaveFileService::RunCloudPhase() {
    co_await AsyncUtils::WaitUntilAsync([] { return Services::Auth().IsInitialized(); }, AuthWaitTimeoutSeconds,
                                        POLL_MS);
    m_isAuthenticated = Services::Auth().IsAuthenticated();
    if (m_isAuthenticated) {
        co_await AsyncUtils::WaitUntilAsync([this] { return m_games->Snapshots() != nullptr; },
                                            CloudReadyWaitTimeoutSeconds, POLL_MS);
        co_await WithTimeLimit(DownloadAll(), InitialSyncTimeoutSeconds);
    } else {
        Log::Warning("Not authenticated cloud save is disabled");
    }
    // Comes last because IsMirrored depends on it: uploads stay off until the first sync has ended
    // or used up its time.
    m_cloudInitialized = true;
}

void CloudSaveFileService::Load() {
    FileSaveService::Load();
    if (IsMirrored()) {
        DownloadAll();
    }
}

bool CloudSaveFileService::Save() {
    const bool written = FileSaveService::Save();
    // Not awaited, so the result tells about the files and not about the cloud.
    TryUploadToCloud();
    return written;
}

bool CloudSaveFileService::SaveAndWaitForCompletion(Callback onComplete) {
    const bool written = FileSaveService::Save();
    if (IsMirrored() && !WithinStartupGrace() && !CopyValues().empty()) {
        UploadChangedKeys().Then([onComplete](const Task<>&) { onComplete(); });
    } else {
        // With no upload to wait for, the callback runs before this method returns.
        onComplete();
    }
    return written;
}

// Before Initialize the start time is DateTime::Max(), so the difference is negative and the grace
// applies.
bool CloudSaveFileService::WithinStartupGrace() const {
    return SecondsSince(m_serviceStartTimeUtc) < StartupUploadGraceSeconds;
}

// Joins the fixed keys with those in memory, so a fixed key is asked for even when it has no local
// file yet.
std::set<std::string> CloudSaveFileService::GetSyncKeys() const {
    std::set<std::string> keys(SaveGameOptionHelper::Keys.begin(), SaveGameOptionHelper::Keys.end());
    for (const auto& [key, value] : CopyValues()) {
        keys.insert(key);
    }
    return keys;
}

// Created on first use, because the save directory is not known until Initialize has run.
CloudSyncMeta& CloudSaveFileService::Meta() {
    return m_meta ? *m_meta : m_meta.emplace(SaveDirectory());
}

Task<> CloudSaveFileService::DownloadAll() {
    std::vector<Task<>> downloads;
    for (const std::string& key : GetSyncKeys()) {
        downloads.push_back(DownloadKey(key));
    }
    return WhenAll(std::move(downloads));
}

// The key is taken by value because the set it comes from is gone before the download ends.
Task<> CloudSaveFileService::DownloadKey(std::string key) {
    ISnapshotClient* client = m_games->Snapshots();
    if (!client) {
        co_return;
    }
    // A multiset lets overlapping downloads of one key hold an entry each. If ApplyIfNewer adds a
    // second entry, the count goes from 1 to 2, and erasing this iterator leaves 1, so the key
    // stays withheld.
    const auto whileDownloading = m_withheldKeys.insert(key);
    try {
        Snapshot snapshot = co_await client->Open(key);
        if (snapshot.Succeeded()) {
            snapshot = co_await client->Read(snapshot);
        }
        if (snapshot.Succeeded() && !snapshot.data.empty()) {
            ApplyIfNewer(key, snapshot);
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    m_withheldKeys.erase(whileDownloading);
}

void CloudSaveFileService::ApplyIfNewer(const std::string& key, const Snapshot& snapshot) {
    // Equal times count as seen: with 100 known, a snapshot of 100 is skipped and one of 101 goes
    // on.
    if (const std::optional<DateTime> known = Meta().Get(key); known && *known >= snapshot.lastModified) {
        return;
    }
    // The save game never reloads, and would write its older records over this. The next start takes it.
    if (SaveGame::IsInitialized() && std::ranges::count(SaveGameOptionHelper::Keys, key) > 0) {
        // The recorded time stays as it was, so the snapshot still counts as newer at the next
        // start.
        m_withheldKeys.insert(key);
        return;
    }
    // WriteSaveFile needs this lock, which also keeps a Save on a worker from coming between the
    // two steps.
    const std::lock_guard lock(m_lock);
    Set(key, snapshot.data);
    // The time says "this text is on the disk", so the text goes first.
    if (WriteSaveFile(key, snapshot.data)) {
        Meta().Set(key, snapshot.lastModified);
    }
}

Task<> CloudSaveFileService::TryUploadToCloud() {
    // The checks below come after the switch because they read state that belongs to the main
    // thread.
    co_await SwitchToMain();
    if (IsMirrored() && !WithinStartupGrace() &&
        SecondsSince(m_lastCloudUploadTimeUtc) >= MinCloudUploadIntervalSeconds) {
        UploadChangedKeys();
    }
}

Task<> CloudSaveFileService::UploadChangedKeys() {
    // Stamped before the uploads begin, so a save that follows 30 seconds later starts no second
    // round, even if this one is still running or has failed.
    m_lastCloudUploadTimeUtc = Time::UtcNow();
    std::vector<Task<>> uploads;
    for (const auto& [key, value] : CopyValues()) {
        if (!HasUnchangedSinceLastUpload(key, value) && !m_withheldKeys.contains(key)) {
            uploads.push_back(UploadKey(key, value));
        }
    }
    return WhenAll(std::move(uploads));
}

// The uploaded values are kept in memory alone, so a key counts as changed until its first
// successful upload in this run.
bool CloudSaveFileService::HasUnchangedSinceLastUpload(const std::string& key, const std::string& value) const {
    const auto uploaded = m_lastUploadedValues.find(key);
    return uploaded != m_lastUploadedValues.end() && uploaded->second == value;
}

// A failed attempt leaves m_lastUploadedValues as it was, so the next round tries the key again.
Task<> CloudSaveFileService::UploadKey(std::string key, std::string value) {
    ISnapshotClient* client = m_games->Snapshots();
    if (!client) {
        co_return;
    }
    try {
        const Snapshot opened = co_await client->Open(key);
        if (!opened.Succeeded()) {
            co_return;
        }
        const Snapshot committed = co_await client->Commit(opened, value);
        if (!committed.Succeeded()) {
            Log::Warning("UploadKey('{0}'): commit FAILED with status={1}.", key, committed.status);
            co_return;
        }
        Log::Info("UploadKey('{0}'): commit SUCCESS - {1} bytes -> filename '{2}', lastModified={3}.", key,
                  value.size(), committed.name, committed.lastModified);
        // Without this, the next download would take the game's own commit for a newer snapshot.
        Meta().Set(key, committed.lastModified);
        m_lastUploadedValues[key] = std::move(value);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
