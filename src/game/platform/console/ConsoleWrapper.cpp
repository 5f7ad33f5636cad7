/*
 * Caches and queues saves, then writes them in batches while the game runs on. SaveFileAsync puts
 * an entry in the cache and the queue; OnFrame takes the leading entries of one slot and either
 * stores them in the preferences at once or hands them to the back end on a thread. That thread
 * reports through atomics, and the main thread joins it in CollectBatchThread before the next
 * batch starts. The cache has a mutex; the queue has none and belongs to the main thread. Loads
 * try the cache first unless told not to.
 */
#include "game/platform/console/ConsoleWrapper.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/os/Preferences.h"
#include "engine/os/ProcessFigures.h"
#include "engine/scene/Destruction.h"

namespace CorvashSaveGame {
namespace {

std::string CacheKey(const std::string& slot, const std::string& path = {}) {
    return slot + "::" + path;
}

} // namespace

void ConsoleWrapper::Describe(Type<ConsoleWrapper>& type) {
    type.Field("_simpleSave", &ConsoleWrapper::_simpleSave).Field("_overRideSlot", &ConsoleWrapper::_overRideSlot);
}

Ref<ConsoleWrapper> ConsoleWrapper::Instance() {
    // _creating stops a call made during creation from making a second object; such a call gets
    // null until OnCreate has set _instance.
    if (!_instance && !std::exchange(_creating, true)) {
        SceneObject::Create("ConsoleWrapper")->AddComponent<ConsoleWrapper>();
    }
    return _instance;
}

void ConsoleWrapper::OnCreate() {
    Log::Info("ConsoleWrapper created");
    if (_instance) {
        Destroy(sceneObject());
        return;
    }
    _instance = this;
    InitFile();
    InitAchievements();
    sceneObject()->KeepAcrossScenes();
    _creating = false;
}

// Not to be called while a batch is being written: the critical section was entered on the old
// back end and would be left on the new one.
void ConsoleWrapper::SetBackEnds(FileInterface* file, std::shared_ptr<AchievementInterface> achievement) {
    _file = file;
    _achievement = std::move(achievement);
}

void ConsoleWrapper::InitFile() {
    Log::Info("ConsoleWrapper.InitFile");
    const std::lock_guard lock(m_cacheMutex);
    // Saves not yet written are dropped here, so this belongs after SetBackEnds and before the
    // first save.
    _saveQueue.clear();
    _saveCache.clear();
    _initialized = _file;
}

void ConsoleWrapper::InitAchievements() {
    Log::Info("Start achievements");
}

void ConsoleWrapper::UserLoggedIn(std::string userId, std::string token) {
    UserID = std::move(userId);
    Token = std::move(token);
    Log::Info("UserLoggedIn: " + UserID);
}

const GenericUser& ConsoleWrapper::GetGenericUser() {
    userData.Id = userData.Tag = "Unknown_" + std::to_string(Random().Range(0, 10'000));
    return userData;
}

void ConsoleWrapper::SaveFileAsync(const std::string& slot, std::string path, std::string value) {
    AddToSaveQueue({SlotFor(slot), std::move(path), BytesOf(std::move(value))});
}

void ConsoleWrapper::SaveFileAsyncNoSlot(std::string path, std::string value) {
    SaveFileAsyncNoSlot({{}, std::move(path), BytesOf(std::move(value))});
}

void ConsoleWrapper::SaveFileAsyncNoSlot(SaveFileEntry fileEntry) {
    if (HasSlotOverride()) {
        fileEntry.Slot = _slotOverride;
        AddToSaveQueue(fileEntry);
    }
}

void ConsoleWrapper::AddToSaveQueue(const SaveFileEntry& entry) {
    // The entry's slot is used as given, so callers resolve the override beforehand. A file saved
    // twice is queued twice but cached once, with the newer value.
    AddReplaceInSaveCache(entry);
    _saveQueue.push_back(entry);
}

void ConsoleWrapper::AddReplaceInSaveCache(const SaveFileEntry& entry) {
    const std::string key = CacheKey(entry.Slot, entry.Path);
    Log::Info("AddReplaceInSaveCache:" + key);
    const std::lock_guard lock(m_cacheMutex);
    _saveCache[key] = entry;
}

std::optional<SaveFileEntry> ConsoleWrapper::FindInSaveCache(const std::string& slot, const std::string& path) const {
    const std::lock_guard lock(m_cacheMutex);
    const auto found = _saveCache.find(CacheKey(slot, path));
    if (found == _saveCache.end()) {
        return std::nullopt;
    }
    Log::Info("FindInSaveCache found:" + found->first);
    return found->second;
}

void ConsoleWrapper::SaveFile(SaveFileEntry fileEntry, const FileInterface::SaveCallback& callback) {
    fileEntry.Slot = SlotFor(fileEntry.Slot);
    _file->SaveFile(fileEntry, callback);
}

void ConsoleWrapper::SaveFileNoSlot(SaveFileEntry fileEntry, const FileInterface::SaveCallback& callback) {
    if (HasSlotOverride()) {
        SaveFile(std::move(fileEntry), callback);
    }
}

void ConsoleWrapper::BatchSaveFiles(std::vector<SaveFileEntry> fileEntries,
                                    const FileInterface::SaveCallback& callback) {
    for (SaveFileEntry& entry : fileEntries) {
        entry.Slot = SlotFor(entry.Slot);
    }
    _file->BatchSave(fileEntries, callback);
}

void ConsoleWrapper::loadFileAsync(const SaveFileEntry& fileEntry, FileInterface::LoadCallback callback) {
    // Read before the move below, after which callback no longer has a reliable target.
    const std::string callbackName = FullTypeName(callback.target_type());
    _file->LoadFileAsync(fileEntry, std::move(callback));
    Log::Info("loadAsyncCallback: " + callbackName);
}

std::pair<EFileResult, Bytes> ConsoleWrapper::LoadFile(const std::string& slot, const std::string& path,
                                                       bool disableCache) {
    Log::Info("ConsoleWrapper.LoadFileSync");
    if (!disableCache) {
        if (const std::optional<SaveFileEntry> cached = FindInSaveCache(SlotFor(slot), path)) {
            return {EFileResult::Ok, cached->Value};
        }
        // Only a load that may use the cache is turned away here: with disableCache set, storage
        // is still read after loading has finished.
        if (_gameHasFinishedLoading) {
            return {EFileResult::Other, nullptr};
        }
    }
    WaitForFileSystemFree();
    _accessingFileSystem = false;
    if (_simpleSave) {
        // The key is slot and path with nothing between, as BatchSaveQueue writes it: "S1" and
        // "a.sav" give "S1a.sav", while the cache key is "S1::a.sav".
        return {EFileResult::Ok, BytesOf(Base64::Decode(Preferences::Get(SlotFor(slot) + path)))};
    }
    return LoadFromBackEnd(SlotFor(slot), path);
}

std::pair<EFileResult, Bytes> ConsoleWrapper::LoadFromBackEnd(const std::string& slot, const std::string& path) {
    try {
        const auto [result, entry] = _file->LoadFileSync(slot, path);
        // An Ok result can come without a value and is passed on as it is, so callers must check
        // the bytes as well as the result.
        if (result != EFileResult::Ok || !entry.Value) {
            Log::Warning("Load file error {0} : {1}", path, result);
            return {result, nullptr};
        }
        Log::Info("Loaded File\n    slot: {0}\n    path: {1}\n    bytes: {2}", entry.Slot, entry.Path,
                  entry.Value->size());
        AddReplaceInSaveCache(entry);
        return {EFileResult::Ok, entry.Value};
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return {EFileResult::Other, nullptr};
    }
}

std::vector<std::string> ConsoleWrapper::GetAllFilesInSlot(const std::string& slot, bool disableCache) {
    std::vector<std::string> paths;
    for (const std::lock_guard lock(m_cacheMutex); const auto& [key, entry] : _saveCache) {
        // The separator in the prefix keeps slots apart: "S1::" does not match "S10::a.sav".
        if (!disableCache && key.starts_with(CacheKey(SlotFor(slot)))) {
            paths.push_back(entry.Path);
        }
    }
    if (!paths.empty()) {
        return paths;
    }
    WaitForFileSystemFree();
    RefuseInSimpleMode("Listing the files of a slot");
    return _file->GetAllFilesInSlot(SlotFor(slot));
}

void ConsoleWrapper::DeleteSlotAndAllWithin(const std::string& slot) {
    RefuseInSimpleMode("Deleting all files of a slot");
    _file->DeleteSlotAndAllWithin(slot);
    const std::lock_guard lock(m_cacheMutex);
    std::erase_if(_saveCache, [&](const auto& cached) { return cached.first.starts_with(CacheKey(slot)); });
}

// Polls every millisecond for up to 30 seconds; the save thread ends the wait by clearing the flag
// through BatchSaveFileCallback. False means that the flag was still up at the deadline, not that
// the write failed.
bool ConsoleWrapper::WaitForFileSystemFree() {
    // The machine's own clock: the virtual one stands still while the main thread waits here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(FileSystemWaitTimeoutSeconds);
    while (_accessingFileSystem) {
        if (std::chrono::steady_clock::now() >= deadline) {
            Log::Warning("ConsoleWrapper: timed out after {0}s waiting for a prior file operation to finish - "
                         "proceeding anyway.",
                         FileSystemWaitTimeoutSeconds);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ConsoleWrapper::SaveFileCallback(EFileResult result) {
    Log::Info("SaveFileCallback:{0}", result);
    LeaveCriticalSection();
    if (!_saveQueue.empty()) {
        _saveQueue.erase(_saveQueue.begin());
    }
    _lastSaveResult = result;
    _accessingFileSystem = false;
}

// Can run on the save thread, so the members it sets are atomics. The result is stored before the
// flag is cleared, so whoever sees the flag down reads this batch's result.
void ConsoleWrapper::BatchSaveFileCallback(EFileResult result) {
    Log::Info("SaveFileCallback1:{0}", result);
    _lastSaveResult = result;
    _accessingFileSystem = false;
}

void ConsoleWrapper::OnApplicationQuit() {
    // Every batch is joined before the next one starts, and the last join comes before the flush.
    // Queued slots A, A, B, A take three passes.
    for (CollectBatchThread(); SaveInProgress(); CollectBatchThread()) {
        WaitForFileSystemFree();
        StartNextBatch();
    }
    Preferences::Flush();
}

void ConsoleWrapper::OnFrame() {
    // Joining only once the flag is down keeps the frame from waiting for a whole write.
    if (!_accessingFileSystem) {
        CollectBatchThread();
        if (SaveInProgress() && (_simpleSave || _file)) {
            StartNextBatch();
        }
    }
}

bool ConsoleWrapper::HasSlotOverride() const {
    if (!_overRideSlot) {
        Log::Error("No slot specified using override");
    }
    return _overRideSlot;
}

void ConsoleWrapper::RefuseInSimpleMode(const std::string& operation) const {
    if (_simpleSave) {
        const std::string complaint = operation + " is not supported in the simple-save mode.";
        Log::Error(complaint);
        throw std::logic_error(complaint);
    }
}

void ConsoleWrapper::StartNextBatch() {
    Log::Info("Get all files from Batch-queue and Save it");
    // Only the leading run of one slot is taken, which keeps the order of saves across slots:
    // queued slots A, A, B, A give a count of 2.
    const auto otherSlot =
        std::ranges::find_if(_saveQueue, [&](const SaveFileEntry& e) { return e.Slot != _saveQueue[0].Slot; });
    const auto count = static_cast<std::size_t>(otherSlot - _saveQueue.begin());
    Log::Info("Found {0} files to save", count);
    BatchSaveQueue(count);
}

void ConsoleWrapper::BatchSaveQueue(std::size_t queueCount) {
    // The simple-save mode can do without a back end. Otherwise the dereference throws on a
    // missing one before anything leaves the queue.
    FileInterface* file = _simpleSave ? _file.Get() : &*_file;
    const auto batchEnd = _saveQueue.begin() + static_cast<std::ptrdiff_t>(queueCount);
    std::vector<SaveFileEntry> batch(_saveQueue.begin(), batchEnd);
    _saveQueue.erase(_saveQueue.begin(), batchEnd);
    _lastSaveResult = EFileResult::Other;
    if (file && file->UsesCriticalSection()) {
        file->EnterCriticalSection();
    }

    if (_simpleSave) {
        for (const SaveFileEntry& entry : batch) {
            Preferences::Set(entry.Slot + entry.Path, Base64::Encode(entry.Value ? *entry.Value : std::string()));
        }
        _lastSaveResult = Preferences::Flush() ? EFileResult::Ok : EFileResult::Other;
        LeaveCriticalSection();
        return;
    }
    // The flag goes up before the thread starts; set afterwards, it could overwrite the thread's
    // own false and stay up for good.
    _accessingFileSystem = startBatchTread = true;
    batchThreadRunning = std::jthread([this, file, batch = std::move(batch)] {
        ProcessFigures::NameThread("Save");
        // When Guard reports a failure the back end may not have called back, so the flag is
        // cleared here; left up, it would stop OnFrame from writing again.
        if (!Guard([&] { file->BatchSave(batch, [this](EFileResult result) { BatchSaveFileCallback(result); }); })) {
            BatchSaveFileCallback(EFileResult::Other);
        }
    });
}

void ConsoleWrapper::CollectBatchThread() {
    // The exchange lets this be called at any time: the thread is joined and the critical section
    // left once per batch, on the same thread that entered it.
    if (std::exchange(startBatchTread, false)) {
        batchThreadRunning.join();
        LeaveCriticalSection();
    }
}

void ConsoleWrapper::LeaveCriticalSection() {
    if (_file && _file->UsesCriticalSection()) {
        _file->ExitCriticalSection();
    }
}

} // namespace CorvashSaveGame
