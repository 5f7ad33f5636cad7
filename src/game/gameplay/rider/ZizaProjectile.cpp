/*
 * Tilts the thrown rider along her flight until the first collision, then turns her over to the
 * ragdoll. A hit also leaves particles and a decal and starts a short countdown to Disarm. Later
 * collisions repeat all of this except the leaning, which m_hasCollided has ended for good.
 */
#include "game/gameplay/rider/ZizaProjectile.h"

#include "engine/core/Random.h"
#include "game/gameplay/feedback/ShoeEffect.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr int FLIGHT_STYLES = 3;
/// The share of the flight's angle by which she tilts.
constexpr float LEAN = 0.3f;
constexpr float SLOWEST_FLIGHT = 0.1f;

} // namespace

void ZizaProjectile::Describe(Type<ZizaProjectile>& type) {
    type.Base<Projectile>()
        .Field("m_RagdollController", &ZizaProjectile::m_RagdollController)
        .Field("m_Animator", &ZizaProjectile::m_Animator)
        .Field("m_modelTransform", &ZizaProjectile::m_modelTransform);
}

void ZizaProjectile::OnFirstFrame() {
    m_rigidbody = GetComponent<Rigidbody>();
    if (m_Animator) {
        m_Animator->SetInteger("Style", Random().Range(0, FLIGHT_STYLES));
    }
}

void ZizaProjectile::Tick() {
    if (m_hasCollided || !m_rigidbody) {
        return;
    }
    const Vec3 velocity = m_rigidbody->LinearVelocity();
    // A very small velocity has no dependable direction, so the last tilt is kept.
    if (glm::length(velocity) >= SLOWEST_FLIGHT) {
        // Flying up at 45 degrees tilts her by 13.5.
        m_previousAlpha = glm::degrees(std::atan2(velocity.y, velocity.x)) * LEAN;
    }
    if (m_modelTransform) {
        m_modelTransform->SetLocalEulerAngles({m_previousAlpha, 0, 0});
    }
}

void ZizaProjectile::OnCollisionEnter(const Collision& collision) {
    m_hasCollided = true;
    if (m_RagdollController) {
        m_RagdollController->RagdollModeOn();
    }
    // Without a contact there is no place for particles or a decal, but she still goes limp and is
    // disarmed.
    if (!collision.contacts.empty()) {
        const auto [point, normal] = collision.contacts.front();
        ShoeEffect::AddParticles(point, *collision.sceneObject);
        ShoeEffect::AddInitialDecal(point, -normal, collision.sceneObject->transform());
    }
    // IsArmed stays true for another 0.1 seconds after the hit.
    StartRoutine(UnarmAfterDelay(0.1f));
}

Routine ZizaProjectile::UnarmAfterDelay(float delay) {
    co_await Yield::WaitSeconds(delay);
    Disarm();
}

} // namespace Tovemark::Games::Brantlow::Game
