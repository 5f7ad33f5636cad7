/*
 * Holds the process-wide tables of files, further addresses and labels, and parses a file's YAML
 * the first time it is asked for. Mount fills the tables under an exclusive lock: it scans the
 * folder first, then reads the special files, because catalog.yaml is checked against the files
 * found. The lookups take no lock themselves, so a worker must hold ReadLock around them. Parsed
 * text has a lock of its own.
 */
#include "engine/assets/Catalog.h"

#include "engine/assets/Config.h"
#include "engine/assets/Yaml.h"
#include "engine/core/Codec.h"
#include "engine/os/Files.h"

#include <fnmatch.h>
#include <mutex>

namespace Tovemark::Engine {
namespace {

std::map<std::string, AssetFile, std::less<>> s_files;
std::map<std::string, std::string, std::less<>> s_addresses;
std::map<std::string, std::vector<std::string>, std::less<>> s_labels;
std::shared_mutex s_mounting;

/// Guards the parsed text of every file.
std::mutex& ParsedLock() {
    static auto* mutex = new std::mutex; // Never destroyed: a worker may still be parsing at exit.
    return *mutex;
}

/// An entry of a label: an address, or a pattern such as "levels/*.yaml" that stands for its matches by name.
std::vector<std::string> Expand(const DataNode& entry) {
    // An exact address wins over a pattern, so a name that contains wildcard characters can still
    // be listed.
    if (Catalog::Find(entry.Text())) {
        return {entry.text};
    }
    std::vector<std::string> matches;
    for (const auto& [path, file] : s_files) {
        if (fnmatch(entry.text.c_str(), path.c_str(), FNM_PATHNAME) == 0) {
            matches.push_back(path);
        }
    }
    if (matches.empty()) {
        entry.Fail("no file matches '" + entry.text + "'");
    }
    return matches;
}

void ReadCatalog(const DataNode& catalog) {
    for (const DataNode& entry : catalog.At("addresses").Entries()) {
        // The target must be a file's own path; an address that catalog.yaml adds cannot point to
        // another such address.
        if (!s_files.contains(entry.Text())) {
            entry.Fail("there is no file '" + entry.text + "'");
        }
        s_addresses[entry.key] = entry.text;
    }
    for (const DataNode& label : catalog.At("labels").Entries()) {
        // Starts the list afresh, so a label in a later folder replaces the earlier one instead of
        // extending it.
        std::vector<std::string>& addresses = s_labels[label.key] = {};
        for (const DataNode& entry : label.Items()) {
            std::ranges::move(Expand(entry), std::back_inserter(addresses));
        }
    }
}

void ReadPalette(const DataNode& palette) {
    for (const DataNode& entry : palette.Entries()) {
        DefinePaletteColor(entry.key, ReadColor(entry));
    }
}

} // namespace

std::string AssetFile::ReadBytes() const {
    return Files::Read(location);
}

const DataNode& AssetFile::Yaml() const {
    // The lock lasts until the end of this if statement, and so is free again before the parsing
    // below.
    if (std::lock_guard lock(ParsedLock()); parsed) {
        return *parsed;
    }
    // Parsed outside the lock: two threads that ask at once both parse it, and the first to finish is kept.
    auto result = std::make_shared<const DataNode>(ParseYaml(ReadBytes(), *Line().file));
    const std::lock_guard lock(ParsedLock());
    // A result that is already there must stay, since another caller may hold a reference into it.
    if (!parsed) {
        parsed = std::move(result);
    }
    return *parsed;
}

bool AssetFile::IsParsed() const {
    const std::lock_guard lock(ParsedLock());
    return parsed != nullptr;
}

DataNode AssetFile::Line(int line) const {
    return {.file = std::make_shared<const std::string>("assets/" + path), .line = line};
}

void Catalog::Mount(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw ContentError(folder.string() + ": there is no such content folder");
    }
    const std::map<std::string, void (*)(const DataNode&)> readers{
        {"catalog.yaml", ReadCatalog}, {"palette.yaml", ReadPalette}, {"config.yaml", Config::Merge}};
    const std::unique_lock lock(s_mounting);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && !readers.contains(path)) {
            // Assigning to an existing path keeps the map's element, so pointers from Find stay
            // valid, but it drops the earlier parsed text and with it the references that Yaml
            // gave out.
            s_files[path] = {.path = path, .location = entry.path()};
        }
    }
    for (const auto& [path, read] : readers) {
        if (std::filesystem::exists(folder / path)) {
            // The temporary AssetFile owns the parsed tree and lives until the reader returns, so
            // readers must copy what they keep.
            read(AssetFile{.path = path, .location = folder / path}.Yaml());
        }
    }
}

const AssetFile* Catalog::Find(std::string_view address) {
    // An added address hides a file whose path is the same.
    const auto alias = s_addresses.find(address);
    const auto file = s_files.find(alias == s_addresses.end() ? address : alias->second);
    return file == s_files.end() ? nullptr : &file->second;
}

const AssetFile* Catalog::FindFileOf(std::string_view address) {
    // In "sheet.png[Sprite]" the bracket is at 9, which leaves "sheet.png". Without a closing
    // bracket npos keeps the whole address.
    const std::size_t bracket = address.ends_with(']') ? address.rfind('[') : address.npos;
    return Find(address.substr(0, bracket));
}

const std::vector<std::string>* Catalog::FindLabel(std::string_view label) {
    const auto found = s_labels.find(label);
    return found == s_labels.end() ? nullptr : &found->second;
}

const std::map<std::string, AssetFile, std::less<>>& Catalog::AllFiles() {
    return s_files;
}

std::shared_lock<std::shared_mutex> Catalog::ReadLock() {
    return std::shared_lock(s_mounting);
}

} // namespace Tovemark::Engine
