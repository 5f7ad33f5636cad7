#include "engine/assets/ReadAhead.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Threads.h"

#include <set>

namespace Tovemark::Engine {
namespace {

/// The files that a text names: its own, or those of a label.
void AddNamed(std::string_view text, std::vector<const AssetFile*>& files, std::set<const AssetFile*>& seen) {
    const auto add = [&](const AssetFile* file) {
        if (file && file->path.ends_with(".yaml") && seen.insert(file).second) {
            files.push_back(file);
        }
    };
    add(Catalog::FindFileOf(text));
    if (const std::vector<std::string>* addresses = Catalog::FindLabel(text)) {
        for (const std::string& address : *addresses) {
            add(Catalog::Find(address));
        }
    }
}

void AddNamedWithin(const DataNode& node, std::vector<const AssetFile*>& files, std::set<const AssetFile*>& seen) {
    if (node.IsScalar()) {
        AddNamed(node.text, files, seen);
    }
    for (const DataNode& child : node.children) {
        AddNamedWithin(child, files, seen);
    }
}

/// Worker.
void ParseAll(std::vector<const AssetFile*> files) {
    const auto lock = Catalog::ReadLock();
    std::set<const AssetFile*> seen(files.begin(), files.end());
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            AddNamedWithin(files[i]->Yaml(), files, seen);
        } catch (const std::exception&) {
            // The load reports it, where it is asked for.
        }
    }
}

} // namespace

ReadAhead ReadAhead::Start(std::string_view key) {
    std::vector<const AssetFile*> files;
    std::set<const AssetFile*> seen;
    AddNamed(key, files, seen);
    std::erase_if(files, &AssetFile::IsParsed);
    if (files.empty()) {
        return {};
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    Threads::RunOnWorker([files = std::move(files), done] {
        ParseAll(files);
        done->store(true);
        Threads::Wake();
    });
    ReadAhead started;
    started.m_done = std::move(done);
    return started;
}

} // namespace Tovemark::Engine
