#pragma once

#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

struct Pose {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

/// Clones a tree into the scene, from a template or from the scene itself. Described fields are copied, and those that
/// point into the tree then point into the clone. An active clone's hooks run inside the call, once it is in place.
/// Without a world pose the clone has the original's local one.
Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             std::optional<Pose> worldPose = {});

/// Clones the component's whole object and gives the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, SceneObject* parent = nullptr, std::optional<Pose> worldPose = {}) {
    const auto& siblings = original.sceneObject()->Components();
    const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
    return static_cast<T*>(Instantiate(*original.sceneObject(), parent, worldPose)->Components()[index].get());
}

class Instantiation {
public:
    /// A copy that is outside the scene.
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original);
    static Ref<SceneObject> Place(std::unique_ptr<SceneObject> tree, SceneObject* parent,
                                  std::optional<Pose> worldPose);

private:
    static std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original, CloneMap& clones);
};

} // namespace Tovemark::Engine
