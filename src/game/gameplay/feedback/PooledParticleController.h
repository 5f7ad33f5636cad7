#pragma once

#include "game/gameplay/feedback/ParticleController.h"

namespace Tovemark::Games::Brantlow::Game {

/// An effect that shrinks back into its pool when the system on its root has run out, or what it follows is gone.
class PooledParticleController : public ParticleController, public IPooledParticleController {
public:
    void Follow(Transform* target) override { FollowOr(target, Bind(this, &PooledParticleController::RequestRecycle)); }

    void RegisterPool(Ref<IPool> pool) override { m_pool = pool; }
    void Reset() override;
    void RequestRecycle() override;

private:
    void OnCreate() override;
    void OnDestroyed() override;

    Routine ShrinkAndReturn();

    bool m_isDestroying = false;
    Ref<IPool> m_pool;
};

} // namespace Tovemark::Games::Brantlow::Game
