#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Transform.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Keeps a transform at the pose it had relative to another, without making it a child.
class Follower {
public:
    /// `onLooseTarget` is called once, by the first Tick that finds the target gone.
    Follower(Transform* source, Transform* target, Callback onLooseTarget = {});

    /// For its owner to call each frame.
    void Tick();
    void SetTarget(Transform* target);
    void SetTarget(Transform* source, Transform* target);

private:
    Ref<Transform> m_source;
    Ref<Transform> m_target;
    Vec3 m_positionOffset{0};
    Quat m_rotationOffset = NO_ROTATION;
    Callback m_onLooseTarget;
    bool m_hasLostTarget = false;
};

} // namespace Tovemark::Games::Brantlow::ORM
