#pragma once

#include "engine/core/Delegate.h"
#include "game/platform/games/IGamesService.h"
#include "game/save/storage/CloudSyncMeta.h"
#include "game/save/storage/FileSaveService.h"

#include <set>

namespace Tovemark::Games::Brantlow::ORM {

/// The file store, mirrored to one snapshot for each key while the player is signed in. At start it takes the
/// snapshots that are newer than those it has seen; after a save it uploads the keys that have changed.
/// Everything about the cloud happens on the main thread, and a worker that saves does not wait for it.
class CloudSaveFileService : public FileSaveService {
public:
    static constexpr float AuthWaitTimeoutSeconds = 4;
    static constexpr float CloudReadyWaitTimeoutSeconds = 4;
    static constexpr float InitialSyncTimeoutSeconds = 6;
    static constexpr float MinCloudUploadIntervalSeconds = 90;
    static constexpr float StartupUploadGraceSeconds = 20;

    explicit CloudSaveFileService(std::shared_ptr<IGamesService> games) : m_games(std::move(games)) {}

    /// True once the files are read and the cloud phase has ended, with or without the cloud.
    bool IsInitialized() const override { return FileSaveService::IsInitialized() && m_cloudInitialized; }
    void Initialize() override;
    void Load() override;
    bool Save() override;

    /// The save at pause: uploads however recent the last upload was, and calls back when every attempt has ended.
    /// Returns whether the files were written. Main thread.
    bool SaveAndWaitForCompletion(Callback onComplete);

private:
    Task<> RunCloudPhase();
    bool IsMirrored() const { return m_cloudInitialized && m_isAuthenticated; }
    bool WithinStartupGrace() const;
    std::set<std::string> GetSyncKeys() const;
    CloudSyncMeta& Meta();

    Task<> DownloadAll();
    Task<> DownloadKey(std::string key);
    void ApplyIfNewer(const std::string& key, const Snapshot& snapshot);

    Task<> TryUploadToCloud();
    Task<> UploadChangedKeys();
    bool HasUnchangedSinceLastUpload(const std::string& key, const std::string& value) const;
    Task<> UploadKey(std::string key, std::string value);

    std::shared_ptr<IGamesService> m_games;
    bool m_isAuthenticated = false;
    std::atomic<bool> m_cloudInitialized = false;
    DateTime m_lastCloudUploadTimeUtc = DateTime::Min();
    DateTime m_serviceStartTimeUtc = DateTime::Max();
    std::optional<CloudSyncMeta> m_meta;
    Values m_lastUploadedValues;
    /// Keys whose snapshot is, or may be, newer than what the game is working with: an upload would destroy it.
    std::multiset<std::string> m_withheldKeys;
};

} // namespace Tovemark::Games::Brantlow::ORM
