/*
 * Serves values from a map in memory and touches the disk when loading, saving, deleting or
 * handling backups. Two locks divide the work: m_lock is held across file work, m_dataLock just
 * while the map is read or changed. Where both are needed, m_lock is taken first. Saving and
 * backing up work on a copy of the map, so Get and Set can go on meanwhile.
 */
#include "game/save/storage/FileSaveService.h"

#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "game/save/storage/FileHelper.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SAVE = ".save";
constexpr std::string_view BACKUP = ".backup";

// A key becomes part of a file name, so a separator would lead out of the directory. The length 3
// is given because the null character would otherwise end the set of forbidden characters early.
bool IsPlainName(std::string_view key) {
    return !key.empty() && key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

/// Runs a step on one file; a failure is logged as "<what> '<path>': <reason>".
bool TryOnFile(std::string_view what, const fs::path& path, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{0} '{1}': {2}", what, path.string(), error.what());
        return false;
    }
}

// Stays false in both cases of failure: when the write throws, which is logged, and when another
// process holds the file, which is not.
bool TryWrite(std::string_view what, const fs::path& path, const std::string& value) {
    bool written = false;
    TryOnFile(what, path, [&] { written = FileHelper::WriteAllTextAtomic(path, value); });
    return written;
}

} // namespace

// The directory must be set before Load, and the flag comes after it, so whoever sees
// IsInitialized return true finds the values in place. A second call does nothing.
void FileSaveService::Initialize() {
    if (!m_isInitialized) {
        m_saveDirectory = Application::Info().persistentDataPath;
        Load();
        m_isInitialized = true;
    }
}

// Reads into a local map and takes the data lock just for the swap. The swap replaces the whole
// map, so values set but not yet saved are dropped.
void FileSaveService::Load() {
    const std::lock_guard lock(m_lock);
    Values loaded;
    for (const fs::path& path : ListFiles(SAVE)) {
        // The stem is the key: "Stats.save" gives "Stats". A file that fails to read is left out,
        // and the others still load.
        TryOnFile("Failed to load save file", path, [&] { loaded.emplace(path.stem(), Files::Read(path)); });
    }
    CleanupTempFiles();
    const std::lock_guard dataLock(m_dataLock);
    m_data = std::move(loaded);
}

// Leftovers come from a run that ended in the middle of a write, before the temporary file could
// remove itself.
void FileSaveService::CleanupTempFiles() const {
    try {
        for (const fs::path& path : ListFiles(".tmp")) {
            TryOnFile("Failed to delete temp file", path, [&] { fs::remove(path); });
        }
    } catch (const std::system_error& error) {
        Log::Error("Failed to clean up temp files: {0}", error.what());
    }
}

bool FileSaveService::Has(const std::string& key) {
    const std::lock_guard lock(m_dataLock);
    return m_data.contains(key);
}

std::string FileSaveService::Get(const std::string& key) {
    const std::lock_guard lock(m_dataLock);
    const auto entry = m_data.find(key);
    return entry == m_data.end() ? std::string() : entry->second;
}

// Changes memory only; the value reaches the disk with the next Save. An empty key is ignored
// without a log entry.
void FileSaveService::Set(const std::string& key, std::string value) {
    if (IsPlainName(key)) {
        const std::lock_guard lock(m_dataLock);
        m_data[key] = std::move(value);
    } else if (!key.empty()) {
        Log::Error("The save key '{0}' is not a plain file name.", key);
    }
}

void FileSaveService::Delete(const std::string& key) {
    if (!IsPlainName(key)) {
        return;
    }
    const std::lock_guard lock(m_lock);
    {
        // The inner block releases the data lock before the disk work, so readers do not wait for
        // it.
        const std::lock_guard dataLock(m_dataLock);
        m_data.erase(key);
    }
    // The backup goes first, so an interruption between the two steps cannot leave a backup whose
    // save file is gone. Removing a file that does not exist is not an error.
    fs::remove(PathOf(key, BACKUP));
    fs::remove(PathOf(key, SAVE));
}

bool FileSaveService::Save() {
    const std::lock_guard lock(m_lock);
    bool allWritten = true;
    for (const auto& [key, value] : CopyValues()) {
        // The write on the right of &= runs each time; a short-circuiting && would skip the
        // remaining files after the first failure.
        allWritten &= WriteSaveFile(key, value);
    }
    return allWritten;
}

bool FileSaveService::WriteSaveFile(const std::string& key, const std::string& value) const {
    return TryWrite("Failed to save file", PathOf(key, SAVE), value);
}

void FileSaveService::WriteBackup() {
    const std::lock_guard lock(m_lock);
    for (const auto& [key, value] : CopyValues()) {
        TryWrite("Failed to write backup file", PathOf(key, BACKUP), value);
    }
}

// A backup that holds nothing but whitespace, or cannot be read, counts as none.
bool FileSaveService::HasBackup(const std::string& key) {
    const std::lock_guard lock(m_lock);
    try {
        return IsPlainName(key) && !Trim(Files::Read(PathOf(key, BACKUP))).empty();
    } catch (const std::system_error&) {
        return false;
    }
}

// Reads all backups before it sets any value: if the second of two cannot be read, the first is
// not applied either. Keys without a backup keep their present value. The restored values are in
// memory only until Save is called. False also when there were no backups.
bool FileSaveService::RestoreFromBackup() {
    const std::lock_guard lock(m_lock);
    try {
        if (!fs::is_directory(m_saveDirectory)) {
            Log::Warning("No save directory found for restoring from backup.");
            return false;
        }
        Values restored;
        for (const fs::path& path : ListFiles(BACKUP)) {
            const auto read = [&] { restored.emplace(path.stem(), Files::Read(path)); };
            if (!TryOnFile("Failed to restore from backup file", path, read)) {
                return false;
            }
        }
        for (const auto& [key, value] : restored) {
            Set(key, value);
        }
        return !restored.empty();
    } catch (const std::system_error& error) {
        Log::Error("Failed to restore from backups: {0}", error.what());
        return false;
    }
}

// Returns a copy so that callers can do slow file work without holding the data lock.
FileSaveService::Values FileSaveService::CopyValues() const {
    const std::lock_guard lock(m_dataLock);
    return m_data;
}

fs::path FileSaveService::PathOf(const std::string& key, std::string_view extension) const {
    return m_saveDirectory / (key + std::string(extension));
}

// A directory that does not exist yet gives an empty list, so a first start loads no values. Only
// the last extension counts: "Stats.save.<guid>.tmp" is listed for ".tmp" and not for ".save".
std::vector<fs::path> FileSaveService::ListFiles(std::string_view extension) const {
    std::vector<fs::path> paths;
    if (fs::is_directory(m_saveDirectory)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_saveDirectory)) {
            if (entry.path().extension() == extension) {
                paths.push_back(entry.path());
            }
        }
    }
    return paths;
}

} // namespace Tovemark::Games::Brantlow::ORM
