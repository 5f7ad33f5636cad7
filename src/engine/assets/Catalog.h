#pragma once

#include "engine/core/DataNode.h"

#include <filesystem>
#include <map>
#include <shared_mutex>

namespace Tovemark::Engine {

/// One file of the content.
struct AssetFile {
    /// Relative to the content folder, with slashes.
    std::string path;
    std::filesystem::path location;

    std::string ReadBytes() const;
    /// Parsed on first use and kept. Any thread. Throws ContentError.
    const DataNode& Yaml() const;
    /// Any thread.
    bool IsParsed() const;
    /// Stands for a line of the file in messages.
    DataNode Line(int line = 1) const;

    /// Only through Yaml and IsParsed, which guard it.
    mutable std::shared_ptr<const DataNode> parsed;
};

/// Which files there are and what they are called. Every file answers to its own path; catalog.yaml adds further
/// addresses and the labels. Main thread, but for a worker that holds ReadLock.
class Catalog {
public:
    /// Adds a content folder, whose files hide earlier ones of the same path, and reads its catalog.yaml, palette.yaml
    /// and config.yaml. Throws ContentError.
    static void Mount(const std::filesystem::path& folder);

    static const AssetFile* Find(std::string_view address);
    /// The file of an address, also of one that names a part of it, such as "sheet.png[Sprite]".
    static const AssetFile* FindFileOf(std::string_view address);
    /// The addresses under a label, in authored order; none for an unknown label.
    static const std::vector<std::string>* FindLabel(std::string_view label);
    static const std::map<std::string, AssetFile, std::less<>>& AllFiles();

    /// Lets a worker look files up, and keeps Mount waiting until it is released.
    static std::shared_lock<std::shared_mutex> ReadLock();
};

} // namespace Tovemark::Engine
