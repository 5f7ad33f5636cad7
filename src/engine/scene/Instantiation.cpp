/*
 * Copies a tree of scene objects in two passes and then puts it into the scene. The first pass
 * builds the objects and components and records each original's counterpart by instance id; the
 * second copies the described fields with that map at hand. The copy has no parent until Place
 * adopts it, so no component hook runs on a half-filled clone.
 */
#include "engine/scene/Instantiation.h"

namespace Tovemark::Engine {
namespace {

const TypeInfo& CloneableType(const Component& component) {
    const TypeInfo* type = Types::Of(component);
    if (!type || !type->create) {
        throw std::logic_error(component.LogName() + " cannot be cloned: its type is not registered.");
    }
    return *type;
}

std::unique_ptr<Component> CreateLike(const Component& original) {
    std::unique_ptr<Component> clone(static_cast<Component*>(CloneableType(original).create().release()));
    // Not yet attached or created, so this only stores the flag and runs no hook.
    clone->SetEnabled(original.Enabled());
    return clone;
}

} // namespace

Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent, std::optional<Pose> worldPose) {
    return Instantiation::Place(Instantiation::Clone(original), parent, worldPose);
}

std::unique_ptr<SceneObject> Instantiation::Clone(const SceneObject& original) {
    CloneMap clones;
    std::unique_ptr<SceneObject> tree = CloneStructure(original, clones);
    // Waits for the complete map, because a field may point to an object that comes later in the
    // tree. Transforms are copied here too, so their type must have been registered by
    // InstallScene.
    original.ForEachInTree(true, [&](const SceneObject& object) {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            Object& clone = *clones.at(component->InstanceId());
            CloneableType(*component).Copy(WholeObject(clone), WholeObject(*component), clones);
        }
    });
    return tree;
}

std::unique_ptr<SceneObject> Instantiation::CloneStructure(const SceneObject& original, CloneMap& clones) {
    auto clone = std::make_unique<SceneObject>(original.m_name);
    clone->m_tag = original.m_tag;
    clone->m_layer = original.m_layer;
    clone->m_activeSelf = original.m_activeSelf;
    clones[original.InstanceId()] = clone.get();
    for (const std::unique_ptr<Component>& component : original.m_components) {
        // The new object's constructor has already made its transform, so that one is mapped
        // instead of adding a second. The others follow in the original's order, which keeps the
        // indices equal; the Instantiate overload for components relies on that.
        const bool isTransform = component.get() == original.m_transform;
        clones[component->InstanceId()] =
            isTransform ? clone->m_transform : &clone->AddComponent(CreateLike(*component));
    }
    for (const std::unique_ptr<SceneObject>& child : original.m_children) {
        clone->Adopt(CloneStructure(*child, clones));
    }
    return clone;
}

Ref<SceneObject> Instantiation::Place(std::unique_ptr<SceneObject> tree, SceneObject* parent,
                                      std::optional<Pose> worldPose) {
    SceneObject& object = (parent ? *parent : SceneObject::World()).Adopt(std::move(tree));
    // The pose is set before the activity is refreshed, so that OnCreate and OnActivate already
    // see the final place.
    if (worldPose) {
        object.transform()->SetPositionAndRotation(worldPose->position, worldPose->rotation);
    }
    object.RefreshActivity();
    return &object;
}

} // namespace Tovemark::Engine
