#pragma once

#include "engine/scene/Component.h"
#include "game/platform/console/ConsoleAchievements.h"
#include "game/platform/console/FileInterface.h"

#include <thread>

namespace CorvashSaveGame {

/// Saves and loads files by slot and path. Saves are cached and queued, and written a batch at a time: by the back end
/// on a thread of their own, or in the simple-save mode into the preferences. It lives for the whole run, on the main
/// thread. Without a back end, what needs one throws.
class ConsoleWrapper : public Component {
public:
    static constexpr int FileSystemWaitTimeoutSeconds = 30;

    static void Describe(Type<ConsoleWrapper>& type);

    /// Makes it on first use.
    static Ref<ConsoleWrapper> Instance();
    static Ref<ConsoleWrapper> GetInstance() { return Instance(); }
    static bool GetSetupComplete() { return _setupComplete; }

    /// An edition plugs in its back ends with this, and then calls InitFile.
    void SetBackEnds(FileInterface* file, std::shared_ptr<AchievementInterface> achievement);
    void InitFile();
    void InitAchievements();
    bool IsReady() const { return _file && _file->IsReady() && _initialized; }
    bool FileOperationInProgress() const { return _accessingFileSystem; }
    bool SaveInProgress() const { return !_saveQueue.empty(); }
    EFileResult LastSaveResult() const { return _lastSaveResult; }

    /// The slot that replaces every caller's while the override is on, as it is by default.
    void SetSlot(std::string slot) { _slotOverride = std::move(slot); }
    void SetSimpleSave(bool simpleSave) { _simpleSave = simpleSave; }
    void SetUseCompression(bool useCompression) { _file->SetUseCompression(useCompression); }
    /// From now on a load that misses the cache does not go to storage.
    void GameHasFinishedLoading() { _gameHasFinishedLoading = true; }

    void UserLoggedIn(std::string userId, std::string token);
    /// Draws a new name at every call.
    const GenericUser& GetGenericUser();

    // Queued.
    void SaveFileAsync(const std::string& slot, std::string path, std::string value);
    void SaveFileAsyncNoSlot(std::string path, std::string value);
    void SaveFileAsyncNoSlot(SaveFileEntry fileEntry);
    void AddToSaveQueue(const SaveFileEntry& entry);
    void AddReplaceInSaveCache(const SaveFileEntry& entry);
    std::optional<SaveFileEntry> FindInSaveCache(const std::string& slot, const std::string& path) const;

    // Straight to the back end, past the queue and the cache.
    void SaveFile(SaveFileEntry fileEntry, const FileInterface::SaveCallback& callback);
    void SaveFileNoSlot(SaveFileEntry fileEntry, const FileInterface::SaveCallback& callback);
    void BatchSaveFiles(std::vector<SaveFileEntry> fileEntries, const FileInterface::SaveCallback& callback);
    void loadFileAsync(const SaveFileEntry& fileEntry, FileInterface::LoadCallback callback);

    std::pair<EFileResult, Bytes> LoadFile(const std::string& slot, const std::string& path, bool disableCache = false);
    /// These two throw in the simple-save mode, unless the cache can answer.
    std::vector<std::string> GetAllFilesInSlot(const std::string& slot, bool disableCache = false);
    void DeleteSlotAndAllWithin(const std::string& slot);

    /// Blocks while a batch is being written; false when that takes too long.
    bool WaitForFileSystemFree();
    void SaveFileCallback(EFileResult result);
    void BatchSaveFileCallback(EFileResult result);

    /// Writes what is still queued.
    void OnApplicationQuit() override;

    std::string Token;
    std::string UserID;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override { CollectBatchThread(); }

    const std::string& SlotFor(const std::string& slot) const { return _overRideSlot ? _slotOverride : slot; }
    /// Logs an error when there is none.
    bool HasSlotOverride() const;
    void RefuseInSimpleMode(const std::string& operation) const;
    std::pair<EFileResult, Bytes> LoadFromBackEnd(const std::string& slot, const std::string& path);
    void StartNextBatch();
    void BatchSaveQueue(std::size_t queueCount);
    void CollectBatchThread();
    void LeaveCriticalSection();

    static inline bool _creating = false;
    static inline bool _initialized = false;
    static inline bool _setupComplete = false;
    static inline Ref<ConsoleWrapper> _instance;

    bool _simpleSave = false;
    bool _overRideSlot = true;
    bool _gameHasFinishedLoading = false;
    std::string _slotOverride;
    std::shared_ptr<AchievementInterface> _achievement;
    Ref<FileInterface> _file;
    GenericUser userData;

    mutable std::mutex m_cacheMutex;
    std::map<std::string, SaveFileEntry> _saveCache;
    std::vector<SaveFileEntry> _saveQueue;
    std::atomic<EFileResult> _lastSaveResult = EFileResult::Ok;
    std::atomic<bool> _accessingFileSystem = false;
    bool startBatchTread = false;
    std::jthread batchThreadRunning;
};

} // namespace CorvashSaveGame
