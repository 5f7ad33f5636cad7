/*
 * Stores save entries as files beneath a root folder, packing and unpacking them when compression
 * is on. Slots and paths go through FolderOf and FileOf, which check the names before the disk is
 * touched. Saving, deleting and single loads turn exceptions into a result code or a printed line,
 * while LoadFilesSync lets them out. Loader threads read the root folder without a lock, so it
 * must be set before the first of them starts.
 */
#include "game/platform/console/PCFile.h"

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "engine/os/ProcessFigures.h"
#include "engine/os/Zip.h"

#include <cstdio>

namespace CorvashSaveGame {
namespace {

namespace fs = std::filesystem;

// Only a whole part equal to ".." is refused: "a..b" passes, "a/../b" throws. A null byte is
// refused because system calls would end the name there.
const std::string& Contained(const std::string& name) {
    if (Contains(name, {"\0", 1}) || std::ranges::count(Split(name, '/'), "..") > 0) {
        throw std::invalid_argument("'" + name + "' would leave the save folder.");
    }
    return name;
}

void Print(std::string_view format, const std::exception& error) {
    std::puts(Format(format, error.what()).c_str());
}

} // namespace

void PCFile::EnterCriticalSection() {
    Log::Info("Enter Critical (not used?)");
}

void PCFile::ExitCriticalSection() {
    Log::Info("Exit Critical (not used?)");
}

void PCFile::SetSaveIconPath(const std::string&) {
    throw std::logic_error("Save icons are not implemented.");
}

void PCFile::SetSlotSizeInMB(std::uint64_t) {
    throw std::logic_error("Slot sizes are not implemented.");
}

void PCFile::BatchSave(const std::vector<SaveFileEntry>& saveFileEntries, const SaveCallback& saveFileCallback) {
    EFileResult result = EFileResult::Ok;
    try {
        // On an empty list at(0) throws, so the callback gets Other.
        SaveFiles(saveFileEntries.at(0).Slot, saveFileEntries);
    } catch (const std::exception& error) {
        Print("The process failed: {0}", error);
        result = EFileResult::Other;
    }
    // Outside the try block, so an exception from the callback reaches the caller and cannot cause
    // a second call.
    saveFileCallback(result);
}

std::pair<EFileResult, SaveFileEntry> PCFile::LoadFileSync(const std::string& slot, const std::string& path) {
    try {
        // A missing file gives null and ends as Other; an empty file gives a non-null value and is
        // Ok.
        if (const Bytes bytes = Read(slot, path)) {
            return {EFileResult::Ok, {slot, path, bytes}};
        }
    } catch (const std::exception& error) {
        Print("The process failed: {0}", error);
    }
    return {EFileResult::Other, {}};
}

void PCFile::LoadFileAsync(const SaveFileEntry& fileEntry, LoadCallback callback) {
    // The thread holds its own entry and callback, as it may outlast this call. m_loaders is the
    // last member and so is destroyed first; its jthreads join then, while the folder and flag
    // they read still exist.
    m_loaders.emplace_back([this, fileEntry, callback = std::move(callback)] {
        ProcessFigures::NameThread("LoadAsync");
        Guard([&] { std::apply(callback, LoadFileSync(fileEntry.Slot, fileEntry.Path)); });
    });
}

void PCFile::LoadFilesSync(const std::string& slot, const std::vector<std::string>& files,
                           const LoadManyCallback& callback) {
    std::vector<SaveFileEntry> entries;
    entries.reserve(files.size());
    for (const std::string& path : files) {
        // A missing file still gets an entry, with a null Value: two names with one missing give
        // Ok and two entries.
        entries.push_back({slot, path, Read(slot, path)});
    }
    callback(entries.empty() ? EFileResult::Other : EFileResult::Ok, entries);
}

void PCFile::DeleteSlotAndAllWithin(const std::string& slot) {
    try {
        if (fs::remove_all(FolderOf(slot)) == 0) {
            Log::Error("Could not delete slot: " + slot + " , beacuse it does not exist");
        }
    } catch (const std::exception& error) {
        Print("The DeleteSlotAndAllWithin-process failed: {0}", error);
    }
}

std::vector<std::string> PCFile::GetAllFilesInSlot(const std::string& slot) {
    std::vector<std::string> names;
    try {
        const std::string folder = FolderOf(slot);
        // A default iterator is already at its end, so a missing folder gives an empty list, not
        // an error. Subfolders are not entered.
        for (const auto& entry : fs::exists(folder) ? fs::directory_iterator(folder) : fs::directory_iterator()) {
            if (entry.is_regular_file()) {
                names.push_back(fs::absolute(entry.path()));
            }
        }
    } catch (const std::exception& error) {
        Log::Error("get all files in slot error: {0}", error.what());
        return {};
    }
    // Directory order is unspecified, so sorting is what makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::string PCFile::FolderOf(const std::string& slot) const {
    return saveFoleder + '/' + Contained(slot);
}

std::string PCFile::FileOf(const std::string& slot, const std::string& path) const {
    return FolderOf(slot) + '/' + Contained(path);
}

// Checks and packs every entry before the first write, so a bad entry leaves the disk as it was.
// If a write fails later, the files written before it stay.
void PCFile::SaveFiles(const std::string& slot, const std::vector<SaveFileEntry>& files) const {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const SaveFileEntry& file : files) {
        if (!file.Value || (_useCompression && file.Value->size() > MAX_FILE_SIZE)) {
            throw std::invalid_argument("'" + file.Path + "' has no content, or more than could be read back.");
        }
        contents.emplace_back(FileOf(slot, file.Path),
                              _useCompression ? Zip::Pack("savedata.bin", *file.Value) : *file.Value);
    }
    fs::create_directories(FolderOf(slot));
    for (const auto& [name, content] : contents) {
        Files::WriteAtomically(name, content);
    }
}

Bytes PCFile::Read(const std::string& slot, const std::string& path) const {
    const std::string name = FileOf(slot, path);
    if (!fs::exists(name)) {
        return nullptr;
    }
    std::string content = Files::Read(name);
    // The compression setting must be the one the file was written with. An empty file skips
    // unpacking, as it holds no archive.
    return BytesOf(_useCompression && !content.empty() ? Zip::UnpackFirst(content, MAX_FILE_SIZE) : std::move(content));
}

} // namespace CorvashSaveGame
