#pragma once

#include "game/save/storage/DefaultSaveService.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Tovemark::Games::Brantlow::ORM {

/// Keeps the texts in memory, and on Save in one "<key>.save" file each in the persistent data directory, with a
/// "<key>.backup" beside it. A key that is not a plain file name is refused. A failure with one file is logged and
/// never stops the others.
class FileSaveService : public DefaultSaveService {
public:
    using DefaultSaveService::Delete;
    using DefaultSaveService::Get;
    using DefaultSaveService::Has;
    using DefaultSaveService::Set;

    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize() override;

    bool Has(const std::string& key) override;
    std::string Get(const std::string& key) override;
    void Set(const std::string& key, std::string value) override;
    /// Removes the key's backup too, or a later restore would bring it back.
    void Delete(const std::string& key) override;
    bool Save() override;

    void WriteBackup() override;
    bool HasBackup(const std::string& key) override;
    bool RestoreFromBackup() override;

    virtual void Load();
    const std::filesystem::path& SaveDirectory() const { return m_saveDirectory; }

protected:
    using Values = std::map<std::string, std::string>;

    Values CopyValues() const;
    /// Writes one key's save file; the caller holds m_lock.
    bool WriteSaveFile(const std::string& key, const std::string& value) const;

    /// Orders everything that touches the files. Never wait for the main thread while holding it.
    std::recursive_mutex m_lock;

private:
    std::filesystem::path PathOf(const std::string& key, std::string_view extension) const;
    std::vector<std::filesystem::path> ListFiles(std::string_view extension) const;
    void CleanupTempFiles() const;

    /// Only ever held briefly, so that reading or setting a value never waits for the disk.
    mutable std::mutex m_dataLock;
    Values m_data;
    std::atomic<bool> m_isInitialized = false;
    std::filesystem::path m_saveDirectory;
};

} // namespace Tovemark::Games::Brantlow::ORM
