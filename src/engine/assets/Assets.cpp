/*
 * Turns addresses and labels into load requests, held in one process-wide list until they are
 * released. LoadAsync starts a worker's reading and appends a handle; a group's members are
 * appended the same way, ahead of the group itself. Update later finishes the requests whose files
 * are read, drops the released ones and then has the cache free what nobody uses.
 */
#include "engine/assets/Assets.h"

namespace Tovemark::Engine {
namespace {

// Never destroyed: a task that still awaits a request at exit stays reachable through it.
std::vector<LoadHandle>& OpenRequests() {
    static auto* requests = new std::vector<LoadHandle>;
    return *requests;
}

} // namespace

Asset* Assets::LoadAndKeep(std::string_view address) {
    try {
        return AssetCache::Acquire(address);
    } catch (const ContentError& mistake) {
        Log::Error(mistake.what());
        return nullptr;
    }
}

LoadHandle Assets::LoadAsync(std::string address) {
    // A loaded file needs no reading: the empty ReadAhead counts as done, so the next Update can
    // finish the request.
    ReadAhead reading = AssetCache::IsLoaded(address) ? ReadAhead() : ReadAhead::Start(address);
    return OpenRequests().emplace_back(LoadHandle(std::move(address), std::nullopt, std::move(reading)));
}

LoadHandle Assets::LoadAllAsync(std::string key) {
    // An address of a part, such as "sheet.png[Sprite]", is no catalog entry itself, so it becomes
    // a single request instead of an empty group.
    if (!Catalog::FindLabel(key) && !Catalog::Find(key)) {
        return LoadAsync(std::move(key));
    }
    std::vector<LoadHandle> members;
    for (std::string& address : Locations(key)) {
        members.push_back(LoadAsync(std::move(address)));
    }
    return OpenRequests().emplace_back(LoadHandle(std::move(key), std::move(members)));
}

std::vector<std::string> Assets::Locations(std::string_view key) {
    if (const std::vector<std::string>* addresses = Catalog::FindLabel(key)) {
        return *addresses;
    }
    return Catalog::Find(key) ? std::vector{std::string(key)} : std::vector<std::string>();
}

void Assets::Prefetch(std::string_view key) {
    ReadAhead::Parse(key);
}

const std::vector<LoadHandle>& Assets::Operations() {
    return OpenRequests();
}

void Assets::Update() {
    std::vector<LoadHandle>& requests = OpenRequests();
    for (std::size_t i = 0, count = requests.size(); i < count; ++i) { // NOLINT(modernize-loop-convert): completions may ask for more
        if (!requests[i].IsDone() && requests[i].IsRead()) {
            // Waits on a copy, since a completion that asks for more may reallocate the list under
            // the element.
            LoadHandle(requests[i]).WaitForCompletion();
        }
    }
    std::erase_if(requests, [](const LoadHandle& request) { return !request.IsValid(); });
    AssetCache::Collect();
}

const LoadHandle& AssetReference::LoadAsync() {
    // A released handle is not valid either, so asking again after Release starts a new request.
    if (!m_handle.IsValid()) {
        m_handle = Assets::LoadAsync(m_address);
    }
    return m_handle;
}

void AssetReference::Read(const DataNode& node, ReadContext& context) {
    if (!node.IsNull()) {
        context.RequireAddress(node);
    }
    m_address = node.text;
}

} // namespace Tovemark::Engine
