#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ReadAhead.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace Tovemark::Engine {

NAMED_ENUM(LoadStatus, int, None, Succeeded, Failed);

/// One request to load an address, or a group of them. Copies share the request. Its files are read on a worker; it
/// finishes on the main thread, in a later frame once they are read or when someone waits for it, and keeps its assets
/// loaded until it is released.
/// An empty or released handle is not valid, counts as done and has no result.
class LoadHandle {
public:
    LoadHandle() = default;

    bool IsValid() const;
    bool IsDone() const;
    LoadStatus Status() const;
    /// 0 to 1.
    float Progress() const;
    /// The address or label that was asked for.
    std::string Key() const;
    /// Why it failed; empty when there just is no such asset.
    std::string Error() const;
    /// A group's requests, in order.
    std::vector<LoadHandle> Members() const;

    /// None until it has succeeded, and when the asset is not a T.
    template <class T = Asset> Ref<T> Result() const { return dynamic_cast<T*>(LoadedAsset()); }

    /// Those of a group's assets that are a T.
    template <class T = Asset> std::vector<Ref<T>> Results() const {
        std::vector<Ref<T>> results;
        for (const LoadHandle& member : Members()) {
            if (const Ref<T> asset = member.Result<T>()) {
                results.push_back(asset);
            }
        }
        return results;
    }

    /// Finishes the load inside this call.
    const LoadHandle& WaitForCompletion() const;
    void Release() const;

    /// Raised once, when it finishes. The handle must not be empty.
    Event<const LoadHandle&>& OnCompleted() const;
    /// Completes when it finishes or is released; never with an error.
    Task<> Completion() const;
    auto operator co_await() const { return Completion().operator co_await(); }

    bool operator==(const LoadHandle&) const = default;

private:
    friend class Assets;
    struct Operation;

    LoadHandle(std::string key, std::optional<std::vector<LoadHandle>> members, ReadAhead reading = {});
    Asset* LoadedAsset() const;
    /// Whether finishing it is left only to the main thread.
    bool IsRead() const;

    std::shared_ptr<Operation> m_operation;
};

} // namespace Tovemark::Engine
