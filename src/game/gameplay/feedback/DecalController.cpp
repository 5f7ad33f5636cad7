/*
 * Places a decal on a surface, keeps it with its parent through a follower, and hands it back when
 * its time is up. Attach starts the follower and, with auto fade on, a timer; the timer and the
 * loss of the parent both end in RequestRecycle. That starts one fade, after which the decal
 * returns to its pool, or is destroyed if it has none.
 */
#include "game/gameplay/feedback/DecalController.h"

#include "engine/core/Random.h"
#include "game/gameplay/feedback/Fade.h"

namespace Tovemark::Games::Brantlow::Game {

void DecalController::Describe(Type<DecalController>& type) {
    type.Field("m_Opacity", &DecalController::m_Opacity)
        .Field("m_FadeOutDuration", &DecalController::m_FadeOutDuration)
        .Field("m_EnableAutoFade", &DecalController::m_EnableAutoFade)
        .Field("m_Delay", &DecalController::m_Delay);
}

void DecalController::Attach(Vec3 position, Quat rotation, Transform* parent) {
    transform()->SetPositionAndRotation(position, rotation);
    // A decal that was used before keeps its follower and only gets a new target.
    if (m_follower) {
        m_follower->SetTarget(parent);
    } else {
        m_follower.emplace(transform(), parent, Bind(this, &DecalController::RequestRecycle));
    }
    if (m_EnableAutoFade) {
        StartRoutine(RecycleLater());
    }
}

void DecalController::AttachAtRandomAngle(Vec3 position, Vec3 normal, Transform* parent) {
    const auto roll = static_cast<float>(Random().Range(0, 360));
    // The roll is applied first, about the decal's own forward axis, which is then turned onto the
    // normal. The mark therefore spins in the plane of the surface.
    Attach(position, LookRotation(normal) * AngleAxis(roll, Axis::FORWARD), parent);
}

void DecalController::Reset() {
    // Undoes the last fade, which left the factor at 0.
    m_decalProjector->SetFadeFactor(m_Opacity);
    m_isDestroying = false;
    transform()->SetPosition(PoolBase::OFFSCREEN_POSITION);
}

void DecalController::RequestRecycle() {
    // The timer and the follower can both ask; while a fade is running, further requests are
    // dropped.
    if (!std::exchange(m_isDestroying, true)) {
        StartRoutine(FadeAndReturn());
    }
}

void DecalController::OnFrame() {
    if (m_follower) {
        m_follower->Tick();
    }
}

void DecalController::OnDestroyed() {
    // Keeps the pool from holding on to a decal that no longer exists.
    if (m_pool) {
        m_pool->Remove(this);
    }
}

Routine DecalController::RecycleLater() {
    co_await Yield::WaitSeconds(m_Delay);
    RequestRecycle();
}

Routine DecalController::FadeAndReturn() {
    co_await Fade(m_decalProjector, 0, m_FadeOutDuration);
    m_pool ? m_pool->Return(this) : Destroy(sceneObject());
    m_isDestroying = false;
}

} // namespace Tovemark::Games::Brantlow::Game
