/*
 * Carries a request from None to Succeeded or Failed in an Operation that all copies of a handle
 * share. WaitForCompletion does the loading, sets the status, raises the event and then completes
 * the task, in that order. Release gives the asset back to the cache and makes every copy invalid
 * at once.
 */
#include "engine/assets/LoadHandle.h"

#include "engine/assets/AssetCache.h"

namespace Tovemark::Engine {

struct LoadHandle::Operation {
    std::string key;
    // Without a value this is a request for one asset; an empty list is a group with no members,
    // which succeeds.
    std::optional<std::vector<LoadHandle>> members;
    ReadAhead reading;
    LoadStatus status = LoadStatus::None;
    Ref<Asset> asset;
    std::string error;
    bool released = false;
    Event<const LoadHandle&> onCompleted;
    TaskSource<> completion;

    bool LoadAsset() {
        try {
            asset = AssetCache::Acquire(key);
        } catch (const ContentError& mistake) {
            error = mistake.what();
            Log::Error(error);
        }
        // An unknown address gives no asset and no exception, so the request fails with an empty
        // error.
        return asset;
    }

    bool LoadMembers() const {
        bool succeeded = true;
        for (const LoadHandle& member : *members) {
            // The &= does not short-circuit, so the remaining members are still finished after one
            // fails. A released member has status None and makes the group fail.
            succeeded &= member.WaitForCompletion().Status() == LoadStatus::Succeeded;
        }
        return succeeded;
    }
};

LoadHandle::LoadHandle(std::string key, std::optional<std::vector<LoadHandle>> members, ReadAhead reading)
    : m_operation(new Operation{.key = std::move(key), .members = std::move(members), .reading = std::move(reading)}) {}

bool LoadHandle::IsValid() const {
    return m_operation && !m_operation->released;
}

bool LoadHandle::IsDone() const {
    return !IsValid() || m_operation->status != LoadStatus::None;
}

LoadStatus LoadHandle::Status() const {
    return IsValid() ? m_operation->status : LoadStatus::None;
}

float LoadHandle::Progress() const {
    const std::vector<LoadHandle> members = Members();
    if (IsDone() || members.empty()) {
        return IsDone() ? 1 : 0;
    }
    // A group with 1 of 4 members done gives 0.25.
    return static_cast<float>(std::ranges::count_if(members, &LoadHandle::IsDone)) / static_cast<float>(members.size());
}

std::string LoadHandle::Key() const {
    return m_operation ? m_operation->key : std::string();
}

std::string LoadHandle::Error() const {
    return m_operation ? m_operation->error : std::string();
}

std::vector<LoadHandle> LoadHandle::Members() const {
    return IsValid() && m_operation->members ? *m_operation->members : std::vector<LoadHandle>();
}

bool LoadHandle::IsRead() const {
    return IsDone() || (m_operation->reading.IsDone() && std::ranges::all_of(Members(), &LoadHandle::IsRead));
}

Asset* LoadHandle::LoadedAsset() const {
    return IsValid() ? m_operation->asset.Get() : nullptr;
}

const LoadHandle& LoadHandle::WaitForCompletion() const {
    if (!IsDone()) {
        const LoadHandle self = *this; // An observer may reassign the handle that this was called on.
        Operation& operation = *self.m_operation;
        bool succeeded = false;
        {
            // This scope ends before the observers run, so their own loads do not take this
            // request's preparations. It also has to end before the reading is reset, because Use
            // keeps a plain pointer to the job.
            const ReadAhead::Use reading(operation.reading);
            succeeded = operation.members ? operation.LoadMembers() : operation.LoadAsset();
        }
        operation.reading = {}; // What it prepared is made, or not wanted any more.
        // Set before the event, so that an observer sees the result and a nested wait returns at
        // once.
        operation.status = succeeded ? LoadStatus::Succeeded : LoadStatus::Failed;
        // Moved out first, so that observers can change the handle's event while this one is being
        // raised.
        std::exchange(operation.onCompleted, {}).Raise(self);
        operation.completion.SetResult();
    }
    return *this;
}

void LoadHandle::Release() const {
    if (!IsValid()) {
        return;
    }
    // Has to come before the released flag is set, because Members is empty for a released handle.
    for (const LoadHandle& member : Members()) {
        member.Release();
    }
    // Returns the one use that LoadAsset acquired; a request that is unfinished or failed has none
    // to give back.
    if (m_operation->asset) {
        AssetCache::Release(m_operation->key);
    }
    m_operation->released = true;
    // Wakes those who await a request that is released before it finished.
    m_operation->completion.SetResult();
}

Event<const LoadHandle&>& LoadHandle::OnCompleted() const {
    if (!m_operation) {
        MissingReference::Throw(typeid(LoadHandle));
    }
    return m_operation->onCompleted;
}

Task<> LoadHandle::Completion() const {
    // An empty handle counts as done, so the operation is not touched for it.
    return IsDone() ? Task<>::FromResult() : m_operation->completion.GetTask();
}

} // namespace Tovemark::Engine
