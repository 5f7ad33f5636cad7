#include "engine/assets/ReadAhead.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Threads.h"

#include <set>
#include <unordered_map>

namespace Tovemark::Engine {

struct ReadAhead::Job {
    std::atomic<bool> done = false;
    /// By the key under which the cache makes the asset. Written by the worker before it is done.
    std::unordered_map<std::string, Prepared> prepared;
};

namespace {

struct Preparer {
    std::string typeName;
    std::function<ReadAhead::Prepared(const DataNode&)> prepare;
};

/// Filled on the main thread before any load, then only read.
std::vector<Preparer>& Preparers() {
    static auto* preparers = new std::vector<Preparer>;
    return *preparers;
}

const ReadAhead::Job* s_using = nullptr;
const ReadAhead::Prepared* s_making = nullptr;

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

/// Worker. A file's own text is prepared only for the type that it names; within it, any map or list may be an asset
/// written in place, and the first preparer that takes it wins.
class Preparing {
public:
    explicit Preparing(std::unordered_map<std::string, ReadAhead::Prepared>& prepared) : m_prepared(prepared) {}

    void File(const AssetFile& file, const DataNode& root) {
        const DataNode* type = root.IsMap() ? root.Find("type") : nullptr;
        const std::string& typeName = type && type->IsScalar() ? type->text : TEMPLATE;
        for (const Preparer& preparer : Preparers()) {
            if (preparer.typeName == typeName && Take(preparer, root, file.path)) {
                return;
            }
        }
        Within(root);
    }

private:
    static constexpr const char* TEMPLATE = "Template";

    void Within(const DataNode& node) {
        for (const DataNode& child : node.children) {
            if (!child.IsMap() && !child.IsList()) {
                continue;
            }
            const auto takes = [&](const Preparer& preparer) {
                return Take(preparer, child, preparer.typeName + child.ToString());
            };
            if (!std::ranges::any_of(Preparers(), takes)) {
                Within(child);
            }
        }
    }

    bool Take(const Preparer& preparer, const DataNode& text, const std::string& key) {
        try {
            ReadAhead::Prepared made = preparer.prepare(text);
            if (!made.value) {
                return false;
            }
            m_prepared.emplace(key, std::move(made));
        } catch (const std::exception&) {
            // The main thread makes it again, and reports the mistake where it is asked for.
        }
        return true;
    }

    std::unordered_map<std::string, ReadAhead::Prepared>& m_prepared;
};

/// Worker.
void ReadAll(std::vector<const AssetFile*> files, ReadAhead::Job* preparedFor) {
    const auto lock = Catalog::ReadLock();
    std::set<const AssetFile*> seen(files.begin(), files.end());
    std::optional<Preparing> preparing;
    if (preparedFor) {
        preparing.emplace(preparedFor->prepared);
    }
    // Only the asked-for files' own text is prepared: the files they name may be named only to be loaded later.
    const std::size_t asked = files.size();
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            const DataNode& root = files[i]->Yaml();
            AddNamedWithin(root, files, seen);
            if (preparing && i < asked) {
                preparing->File(*files[i], root);
            }
        } catch (const std::exception&) {
            // The load reports it, where it is asked for.
        }
    }
}

std::vector<const AssetFile*> FilesOf(std::string_view key) {
    std::vector<const AssetFile*> files;
    std::set<const AssetFile*> seen;
    AddNamed(key, files, seen);
    return files;
}

} // namespace

std::shared_ptr<const ReadAhead::Job> ReadAhead::Run(std::vector<const AssetFile*> files, bool prepare) {
    auto job = std::make_shared<Job>();
    Threads::RunOnWorker([files = std::move(files), job, prepare] {
        ReadAll(files, prepare ? job.get() : nullptr);
        job->done.store(true);
        Threads::Wake();
    });
    return job;
}

ReadAhead ReadAhead::Start(std::string_view key) {
    ReadAhead started;
    if (std::vector<const AssetFile*> files = FilesOf(key); !files.empty()) {
        started.m_job = Run(std::move(files), true);
    }
    return started;
}

void ReadAhead::Parse(std::string_view key) {
    std::vector<const AssetFile*> files = FilesOf(key);
    std::erase_if(files, &AssetFile::IsParsed);
    if (!files.empty()) {
        Run(std::move(files), false);
    }
}

bool ReadAhead::IsDone() const {
    return !m_job || m_job->done.load();
}

void ReadAhead::AddPreparer(std::string typeName, std::function<Prepared(const DataNode&)> prepare) {
    Preparers().push_back({std::move(typeName), std::move(prepare)});
}

const ReadAhead::Prepared* ReadAhead::Current() {
    return s_making;
}

ReadAhead::Use::Use(const ReadAhead& reading) : m_previous(std::exchange(s_using, nullptr)) {
    if (reading.m_job && reading.IsDone()) {
        s_using = reading.m_job.get();
    }
}

ReadAhead::Use::~Use() {
    s_using = m_previous;
}

ReadAhead::Making::Making(const std::string& key) : m_previous(std::exchange(s_making, nullptr)) {
    if (s_using) {
        const auto found = s_using->prepared.find(key);
        s_making = found == s_using->prepared.end() ? nullptr : &found->second;
    }
}

ReadAhead::Making::~Making() {
    s_making = m_previous;
}

} // namespace Tovemark::Engine
