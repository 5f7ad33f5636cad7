#pragma once

#include "engine/scene/Component.h"
#include "game/platform/console/FileInterface.h"

#include <thread>

namespace CorvashSaveGame {

/// The desktop's back end: a slot is a folder under the root, and a file holds its bytes as they are or as a ZIP file.
/// A slot or path that would lead out of its folder fails like any other error, and changes nothing.
class PCFile : public Component, public FileInterface {
public:
    /// What a compressed file may unpack to.
    static constexpr std::size_t MAX_FILE_SIZE = 64 << 20;

    static void Describe(Type<PCFile>& type) {
        type.Field("_isReady", &PCFile::_isReady).Field("saveFoleder", &PCFile::saveFoleder);
    }

    /// Sets the root folder, in spite of its name.
    void SetSlot(std::string folder) { saveFoleder = std::move(folder); }

    bool IsReady() const override { return _isReady; }
    bool UsesCriticalSection() const override { return _useCompression; }
    void EnterCriticalSection() override;
    void ExitCriticalSection() override;
    /// These two throw: a desktop has neither.
    void SetSaveIconPath(const std::string& path) override;
    void SetSlotSizeInMB(std::uint64_t size) override;
    void SetUseCompression(bool zip) override { _useCompression = zip; }

    void SaveFile(const SaveFileEntry& fileEntry, const SaveCallback& callback) override {
        BatchSave({fileEntry}, callback);
    }
    void BatchSave(const std::vector<SaveFileEntry>& saveFileEntries, const SaveCallback& saveFileCallback) override;
    std::pair<EFileResult, SaveFileEntry> LoadFileSync(const std::string& slot, const std::string& path) override;
    void LoadFileAsync(const SaveFileEntry& fileEntry, LoadCallback callback) override;
    /// An error reaches the caller instead of the callback.
    void LoadFilesSync(const std::string& slot, const std::vector<std::string>& files,
                       const LoadManyCallback& callback) override;
    void DeleteSlotAndAllWithin(const std::string& slot) override;
    /// Their full names.
    std::vector<std::string> GetAllFilesInSlot(const std::string& slot) override;

private:
    std::string FolderOf(const std::string& slot) const;
    std::string FileOf(const std::string& slot, const std::string& path) const;
    void SaveFiles(const std::string& slot, const std::vector<SaveFileEntry>& files) const;
    /// Null for a missing file.
    Bytes Read(const std::string& slot, const std::string& path) const;

    bool _isReady = false;
    std::atomic<bool> _useCompression = false;
    std::string saveFoleder = "MySaveData";
    std::vector<std::jthread> m_loaders;
};

} // namespace CorvashSaveGame
