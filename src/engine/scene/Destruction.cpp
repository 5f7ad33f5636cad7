/*
 * Collects destruction requests during the frame and carries them out together at its end. Destroy
 * queues a target, directly or through a routine that waits first, and Run takes the queue in
 * batches. Memory is released only after the hooks of every batch have run, so they can still
 * reach other dying objects.
 */
#include "engine/scene/Destruction.h"

namespace Tovemark::Engine {
namespace {

std::vector<Ref<Object>> s_due;

// Allocated once and never deleted, so static destruction at exit does not touch what is left in
// it.
std::vector<std::shared_ptr<void>>& Retired() {
    static auto* retired = new std::vector<std::shared_ptr<void>>;
    return *retired;
}

Routine DestroyAfter(Object* target, float delay) {
    co_await Yield::WaitSeconds(delay);
    Destroy(target);
}

} // namespace

void Destroy(Object* target, float delay) {
    if (target && delay > 0) {
        RoutineScheduler::Main().Start(DestroyAfter(target, delay), target);
    } else if (target) {
        s_due.emplace_back(target);
    }
}

void FreeAtFrameEnd(std::shared_ptr<void> object) {
    Retired().push_back(std::move(object));
}

void Destruction::Run() {
    std::vector<Ref<Object>> finished;
    while (!s_due.empty()) {
        // Taken out of the queue first, because the hooks below may call Destroy. Such new
        // requests form the next batch of the same run.
        const std::vector<Ref<Object>> batch = std::exchange(s_due, {});
        Deactivate(batch);
        for (const Ref<Object>& target : batch) {
            if (target) {
                Finish(*target);
                finished.push_back(target);
            }
        }
    }
    for (const Ref<Object>& target : finished) {
        // Freeing an object takes its whole tree along, so a child queued separately, or a target
        // queued twice, may be gone by now.
        if (target) {
            Free(*target);
        }
    }
    while (!Retired().empty()) {
        std::exchange(Retired(), {});
    }
}

void Destruction::Deactivate(const std::vector<Ref<Object>>& batch) {
    for (const Ref<Object>& target : batch) {
        if (SceneObject* object = target.As<SceneObject>()) {
            // Keeps the object inactive even if a hook calls SetActive(true) on it.
            object->m_dying = true;
            object->RefreshActivity();
        }
    }
}

void Destruction::Finish(Object& target) {
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        // The tree is inactive by now, so the search must include inactive objects.
        for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(true)) {
            SceneObject::Finish(*component);
        }
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        SceneObject::Finish(*component);
    }
}

void Destruction::Free(Object& target) {
    auto* object = dynamic_cast<SceneObject*>(&target);
    auto* component = dynamic_cast<Component*>(&target);
    if (object && object->m_parent) {
        // The returned owner is dropped here, which destroys the object and its tree.
        object->Detach();
    } else if (component && component != component->transform()) {
        auto& siblings = component->sceneObject()->m_components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Held until the slot is erased, so the destructor runs when the list no longer contains
        // the component.
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    }
}

} // namespace Tovemark::Engine
