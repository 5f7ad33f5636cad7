/*
 * Swaps whole scenes at one point of the frame and searches the live one. Load reads the template
 * and stores a Request; SwapIfRequested later destroys the old roots, clones the template, moves
 * its children under the world and runs their hooks. The two share s_request, which holds at most
 * one pending swap. The searches for objects go through their transforms, as every object has
 * exactly one.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/AssetCache.h"
#include "engine/core/FrameStats.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Instantiation.h"
#include "engine/scene/Template.h"

namespace Tovemark::Engine {
namespace {

struct Request {
    Ref<Template> scene;
    TaskSource<> swapped;
};

std::optional<Request> s_request;
std::string s_activeName;

template <class Predicate> std::vector<Ref<SceneObject>> FindObjects(Predicate matches) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& transform : Scenes::FindAll<Transform>()) {
        if (matches(*transform->sceneObject())) {
            found.emplace_back(transform->sceneObject());
        }
    }
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

Task<> Scenes::Load(std::string_view address) {
    try {
        const Ref<Template> scene = dynamic_cast<Template*>(AssetCache::Acquire(address));
        if (!scene) {
            throw ContentError("There is no scene '" + std::string(address) + "'.");
        }
        FrameStats::Current().loadsScene = true;
        // A later request takes over the source of the one it replaces, so both tasks end with the
        // same swap. If the new address fails above, the earlier request stays.
        s_request = Request{scene, s_request ? s_request->swapped : TaskSource<>()};
        return s_request->swapped.GetTask();
    } catch (const ContentError&) {
        return Task<>::FromError(std::current_exception());
    }
}

const std::string& Scenes::ActiveName() {
    return s_activeName;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    return FindObjects([&](const SceneObject& object) { return object.CompareTag(tag); });
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    return FirstOf(FindAllWithTag(tag));
}

Ref<SceneObject> Scenes::FindByName(std::string_view name) {
    return FirstOf(FindObjects([&](const SceneObject& object) { return object.Name() == name; }));
}

void Scenes::SwapIfRequested() {
    if (!s_request) {
        return;
    }
    // The request is taken out first, so that a hook which calls Load during the swap leaves a new
    // request for the next call.
    const Request request = *std::exchange(s_request, std::nullopt);
    FrameStats::Current().loadsScene = true;
    DestroyRoots(false);

    // The whole scene is in place, and can be found, before the first hook runs.
    const std::unique_ptr<SceneObject> scene = Instantiation::Clone(request.scene->Root());
    s_activeName = scene->Name();
    std::vector<Component*> activated;
    // Children gives a copy of the list, so detaching a root does not disturb the loop.
    for (const Ref<SceneObject>& root : scene->Children()) {
        SceneObject::World().Adopt(root->Detach()).UpdateActivity(activated);
    }
    SceneObject::RunActivityHooks(activated);
    OnLoaded.Raise(scene->Name());
    request.swapped.SetResult();
}

void Scenes::Clear() {
    // Destruction hooks may make new objects; a few rounds let those go too, without looping on a stubborn one.
    for (int round = 0; round < 4 && !Roots().empty(); ++round) {
        DestroyRoots(true);
    }
}

void Scenes::DestroyRoots(bool includeKept) {
    for (const Ref<SceneObject>& root : Roots()) {
        // KeepAcrossScenes marks the root of a tree, so looking at the roots is enough.
        if (includeKept || !root->m_keptAcrossScenes) {
            Destroy(root);
        }
    }
    Destruction::Run();
    RoutineScheduler::Main().Sweep();
}

} // namespace Tovemark::Engine
