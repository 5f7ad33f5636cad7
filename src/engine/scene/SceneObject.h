#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {

/// A named node of the scene, which owns its components and children. Main thread.
///
/// Nothing is freed before the end of the frame, so a plain pointer is good until then; to keep one longer, hold a
/// Ref. The objects of a loaded template belong to no scene: they are never active, but can be read and cloned.
class SceneObject final : public Object {
public:
    static constexpr std::string_view UNTAGGED = "Untagged";

    /// A new, empty, active object in the scene.
    static Ref<SceneObject> Create(std::string name = {}, SceneObject* parent = nullptr);
    /// The root of a tree outside the scene.
    explicit SceneObject(std::string name);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }
    /// The path from its root.
    std::string LogName() const override;

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// The hooks of everything this switches run inside the call.
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Also true of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    std::size_t ChildCount() const { return m_children.size(); }
    Ref<SceneObject> Child(std::size_t index) const { return m_children.at(index).get(); }
    std::vector<Ref<SceneObject>> Children() const;
    /// A direct child by name, or a descendant by a path of names: "Swing/Seat".
    Ref<SceneObject> Find(std::string_view path) const;

    /// Makes the tree this object belongs to outlive scene swaps.
    void KeepAcrossScenes() { Root()->m_keptAcrossScenes = true; }

    /// On an active object OnCreate and OnActivate run inside the call.
    template <std::derived_from<Component> T> Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// In the order they were added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Look-ups by class or interface. They go depth first, self first, and include disabled components.
    template <class T> Ref<T> GetComponent() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    /// Visits this object and its descendants, depth first. `visit` must not move objects within the tree.
    template <class F> void ForEachInTree(bool includeInactive, F&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (std::size_t i = 0; i < m_children.size(); ++i) { // NOLINT(modernize-loop-convert): it may grow
            if (includeInactive || m_children[i]->m_activeSelf) {
                m_children[i]->ForEachInTree(includeInactive, visit);
            }
        }
    }

    /// Calls a described method on every component that has it; false when none has.
    bool SendMessage(std::string_view method, const std::string& argument = {});
    bool SendMessageUpwards(std::string_view method, const std::string& argument = {});
    bool BroadcastMessage(std::string_view method, const std::string& argument = {});

private:
    friend class Destruction;
    friend class Instantiation;
    friend class Scenes;
    friend class Transform;

    /// The hidden parent of the scene's roots.
    static SceneObject& World();

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    /// Brings the activity flags of this tree up to date and lists the components whose object changed.
    void UpdateActivity(std::vector<Component*>& changed);
    static void RunActivityHooks(const std::vector<Component*>& changed);
    void RefreshActivity();
    static void Finish(Component& component) { component.Finish(); }

    template <class T> void Collect(std::vector<Ref<T>>& found) const;

    std::string m_name;
    std::string m_tag{UNTAGGED};
    Layer m_layer;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_keptAcrossScenes = false;
    bool m_isWorld = false;
    bool m_dying = false;
};

template <class T> void SceneObject::Collect(std::vector<Ref<T>>& found) const {
    for (const std::unique_ptr<Component>& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match);
        }
    }
}

template <class T> Ref<T> SceneObject::GetComponent() const {
    for (const std::unique_ptr<Component>& component : m_components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return {};
}

template <class T> Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
        if (includeInactive || (*child)->m_activeSelf) {
            found = (*child)->GetComponentInChildren<T>(includeInactive);
        }
    }
    return found;
}

template <class T> Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object && !object->m_isWorld; object = object->m_parent) {
        const Ref<T> found = object->GetComponent<T>();
        if (found && (object == this || includeInactive || object->m_activeSelf)) {
            return found;
        }
    }
    return {};
}

template <class T> std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
}

template <class T> std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    ForEachInTree(includeInactive, [&](const SceneObject& object) { object.Collect(found); });
    return found;
}

template <class T> std::vector<Ref<T>> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Ref<T>> found;
    for (const SceneObject* object = this; object && !object->m_isWorld; object = object->m_parent) {
        if (object == this || includeInactive || object->m_activeSelf) {
            object->Collect(found);
        }
    }
    return found;
}

template <class T> Ref<T> Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return m_object->GetComponentInChildren<T>(includeInactive);
}

template <class T> Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return m_object->GetComponentInParent<T>(includeInactive);
}

template <class T> std::vector<Ref<T>> Component::GetComponents() const {
    return m_object->GetComponents<T>();
}

template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_object->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Tovemark::Engine
