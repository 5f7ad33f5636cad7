/*
 * Holds the scene as a tree in which each object owns its children and components, all below a
 * hidden World object. Changes to the tree or to the active flags end in RefreshActivity, which
 * first updates the state of the whole subtree and then runs the hooks of the components affected.
 * Adopt and Detach only move ownership, so their callers must refresh the activity afterwards.
 */
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

SceneObject& SceneObject::World() {
    static SceneObject* const world = [] {
        auto* object = new SceneObject("World");
        object->m_isWorld = true;
        // Set by hand, because UpdateActivity gives an object without a parent as inactive.
        object->m_activeInHierarchy = true;
        return object;
    }();
    return *world;
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : World()).Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.RefreshActivity();
    return &object;
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    // The transform is thus the first component of every object. No hook runs yet, as the object
    // has no parent.
    m_transform = AddComponent<Transform>();
}

std::string SceneObject::LogName() const {
    return Parent() ? m_parent->LogName() + '/' + m_name : m_name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) {
        RefreshActivity();
    }
}

Ref<SceneObject> SceneObject::Parent() const {
    // World is hidden here, so a top-level object appears to have no parent, and log names, Root
    // and upward messages end there.
    return m_parent && !m_parent->m_isWorld ? m_parent : nullptr;
}

Ref<SceneObject> SceneObject::Root() {
    return Parent() ? m_parent->Root() : Ref(this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    SceneObject& holder = parent ? *parent : World();
    if (&holder == m_parent) {
        return;
    }
    // Refuses World itself and objects outside the scene, which have no parent, and any move below
    // the object itself, which would close a cycle.
    if (!m_parent || holder.IsWithin(*this)) {
        throw std::logic_error(LogName() + " cannot be moved under " + holder.LogName() + '.');
    }
    // Read before the move, since the world pose depends on the parent.
    const Vec3 position = m_transform->Position();
    const Quat rotation = m_transform->Rotation();
    const Vec3 scale = m_transform->WorldScale();
    holder.Adopt(Detach());
    if (keepWorldPose) {
        m_transform->KeepWorldPose(position, rotation, scale);
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const std::unique_ptr<SceneObject>& child : m_children) {
        children.emplace_back(child.get());
    }
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const std::unique_ptr<SceneObject>& child : m_children) {
        if (child->m_name == path.substr(0, slash)) {
            // Only the first child with a matching name is searched. "Body/Arm" takes the child
            // "Body" and looks for "Arm" among its children.
            return slash == path.npos ? Ref(child.get()) : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    // Must precede Refresh, which asks the object whether it is active and may run OnCreate at
    // once.
    added.m_object = this;
    added.Refresh();
    return added;
}

bool SceneObject::SendMessage(std::string_view method, const std::string& argument) {
    bool received = false;
    // By index: a receiver may add components.
    for (std::size_t i = 0, count = m_components.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        received |= m_components[i]->CallMethod(method, argument);
    }
    return received;
}

bool SceneObject::SendMessageUpwards(std::string_view method, const std::string& argument) {
    const bool received = SendMessage(method, argument);
    // The parent is asked first, so the message travels on even if it was received here.
    return (Parent() && m_parent->SendMessageUpwards(method, argument)) || received;
}

bool SceneObject::BroadcastMessage(std::string_view method, const std::string& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
        received |= component->CallMethod(method, argument);
    }
    return received;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    child->m_transform->Invalidate();
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = std::exchange(m_parent, nullptr)->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership leaves the list before the slot is erased, or erasing would destroy the object.
    // Dropping the result does destroy it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::UpdateActivity(std::vector<Component*>& changed) {
    const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_activeInHierarchy;
    // An unchanged state ends the walk, as nothing below can differ. Under a child with
    // m_activeSelf false, switching the parent therefore changes nothing.
    if (std::exchange(m_activeInHierarchy, active) == active) {
        return;
    }
    for (const std::unique_ptr<Component>& component : m_components) {
        // Stopped on any change of activity; delayed calls are in another list and go on.
        component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const std::unique_ptr<SceneObject>& child : m_children) {
        child->UpdateActivity(changed);
    }
}

void SceneObject::RunActivityHooks(const std::vector<Component*>& changed) {
    // Two passes, so that every OnPrepare in the tree has run before the first OnCreate. Both
    // recheck the current state, since an earlier hook may have changed it.
    for (Component* component : changed) {
        component->Prepare();
    }
    for (Component* component : changed) {
        component->Refresh();
    }
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    // All flags are settled before any hook runs, so a hook never sees a tree that is half
    // switched.
    UpdateActivity(changed);
    RunActivityHooks(changed);
}

} // namespace Tovemark::Engine
