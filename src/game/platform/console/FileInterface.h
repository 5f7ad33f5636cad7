#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

/// The save layer of the console and desktop editions. Neither profile wires it.
namespace CorvashSaveGame {

using namespace Tovemark::Engine;

inline namespace Interfaces {

NAMED_ENUM(EFileResult, int, Ok, NoSpace, Broken, Other, Deleted);

/// A file's content, shared between copies of its entry. Null is no content at all, as against an empty one.
using Bytes = std::shared_ptr<const std::string>;

inline Bytes BytesOf(std::string content) {
    return std::make_shared<const std::string>(std::move(content));
}

/// What a platform may show for a save.
struct SaveFileInfo {
    std::string Title;
    std::string SubTitle;
    std::string Detail;
};

struct SaveFileEntry {
    /// The folder-like group that the file belongs to.
    std::string Slot;
    std::string Path;
    Bytes Value;
    SaveFileInfo Info;
};

struct GenericUser {
    std::string Id;
    std::string Tag;
};

/// A storage back end. An entry that could not be loaded has no Value.
class FileInterface {
public:
    using SaveCallback = std::function<void(EFileResult)>;
    using LoadCallback = std::function<void(EFileResult, const SaveFileEntry&)>;
    using LoadManyCallback = std::function<void(EFileResult, const std::vector<SaveFileEntry>&)>;

    virtual ~FileInterface() = default;

    virtual bool IsReady() const = 0;
    /// Whether batches must be written between the next two calls.
    virtual bool UsesCriticalSection() const = 0;
    virtual void EnterCriticalSection() = 0;
    virtual void ExitCriticalSection() = 0;
    virtual void SetSaveIconPath(const std::string& path) = 0;
    virtual void SetSlotSizeInMB(std::uint64_t size) = 0;
    virtual void SetUseCompression(bool zip) = 0;

    virtual void SaveFile(const SaveFileEntry& fileEntry, const SaveCallback& callback) = 0;
    /// Calls back on another thread.
    virtual void LoadFileAsync(const SaveFileEntry& fileEntry, LoadCallback callback) = 0;
    virtual std::pair<EFileResult, SaveFileEntry> LoadFileSync(const std::string& slot, const std::string& path) = 0;
    virtual void LoadFilesSync(const std::string& slot, const std::vector<std::string>& files,
                               const LoadManyCallback& callback) = 0;
    virtual void DeleteSlotAndAllWithin(const std::string& slot) = 0;
    /// Into the slot of the first entry.
    virtual void BatchSave(const std::vector<SaveFileEntry>& saveFileEntries, const SaveCallback& saveFileCallback) = 0;
    virtual std::vector<std::string> GetAllFilesInSlot(const std::string& slot) = 0;
};

} // namespace Interfaces
} // namespace CorvashSaveGame
