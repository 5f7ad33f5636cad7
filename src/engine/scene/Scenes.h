#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// The live scene. A scene file is a template whose root names the scene and whose children become its root objects.
/// Main thread.
class Scenes {
public:
    /// Reads the scene now and swaps it in at the end of the frame, never inside this call; a later request replaces
    /// this one. The task ends after the swap, or at once with a ContentError.
    static Task<> Load(std::string_view address);
    static const std::string& ActiveName();

    /// Raised with the new scene's name after its OnCreate and OnActivate hooks and before any OnFirstFrame.
    static inline Event<const std::string&> OnLoaded;

    static std::vector<Ref<SceneObject>> Roots() { return SceneObject::World().Children(); }

    // Searches of the active objects, depth first.
    template <class T> static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (root->ActiveInHierarchy()) {
                std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
            }
        }
        return found;
    }
    template <class T> static Ref<T> FindFirst() {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static Ref<SceneObject> FindByName(std::string_view name);

    /// For the frame loop.
    static void SwapIfRequested();
    /// Destroys every object, also those kept across scenes.
    static void Clear();

private:
    static void DestroyRoots(bool includeKept);
};

} // namespace Tovemark::Engine
