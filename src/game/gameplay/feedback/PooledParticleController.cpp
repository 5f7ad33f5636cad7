/*
 * Sends a pooled effect back once it has finished, by shrinking it to nothing and then handing it
 * to its pool. The root's particle system stopping and a lost target both ask for this, and one
 * flag merges such requests into a single shrink.
 */
#include "game/gameplay/feedback/PooledParticleController.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr float SHRINK_DURATION = 0.2f;

} // namespace

void PooledParticleController::OnCreate() {
    ParticleController::OnCreate();
    if (const Ref<ParticleSystem> own = GetComponent<ParticleSystem>()) {
        own->OnStopped += Bind(this, &PooledParticleController::RequestRecycle);
    }
}

void PooledParticleController::OnDestroyed() {
    if (m_pool) {
        m_pool->Remove(this);
    }
}

void PooledParticleController::Reset() {
    Stop();
    StopAllRoutines();
    m_follower.reset();
    transform()->SetLocalScale(Vec3(1));
    m_isDestroying = false;
}

void PooledParticleController::RequestRecycle() {
    if (!std::exchange(m_isDestroying, true)) {
        StartRoutine(ShrinkAndReturn());
    }
}

Routine PooledParticleController::ShrinkAndReturn() {
    const Vec3 start = transform()->LocalScale();
    for (float elapsed = 0; elapsed < SHRINK_DURATION;) {
        elapsed += Time::Delta();
        transform()->SetLocalScale(Lerp(start, Vec3(0), Evaluate(Ease::OutExpo, elapsed / SHRINK_DURATION)));
        co_await Yield::NextFrame;
    }
    // The last frame can step past the end, as with 0.22 / 0.2 = 1.1, so the final scale is set
    // outright.
    transform()->SetLocalScale(Vec3(0));
    m_pool ? m_pool->Return(this) : Destroy(sceneObject());
    m_isDestroying = false;
}

} // namespace Tovemark::Games::Brantlow::Game
