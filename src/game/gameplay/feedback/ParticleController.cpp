/*
 * Controls all particle systems at or below this object as one effect. They are collected once on
 * creation, so systems added later are not included. Callers can play them all or pick some by
 * index or name, and place the effect or let it follow a target. An animation can also start it by
 * switching on a flag that OnFrame watches.
 */
#include "game/gameplay/feedback/ParticleController.h"

namespace Tovemark::Games::Brantlow::Game {

void ParticleController::OnCreate() {
    m_particles = GetComponentsInChildren<ParticleSystem>();
    ConfigureMobileParticleMaterials();
}

void ParticleController::ConfigureMobileParticleMaterials() const {
    for (const Ref<ParticleSystem>& system : m_particles) {
        // These materials are shared, so the change shows on everything else that uses them.
        for (const Ref<Material>& material : system->SharedMaterials()) {
            // A material slot may be empty.
            if (!material) {
                continue;
            }
            if (material->HasProperty(SOFT_PARTICLES_ENABLED_ID)) {
                material->SetFloat(SOFT_PARTICLES_ENABLED_ID, 0);
            }
            material->DisableKeyword(SOFT_PARTICLE_KEYWORD);
        }
    }
}

void ParticleController::OnFrame() {
    if (m_follower) {
        // Comes before the animation check, so an effect that starts this frame does so at its
        // updated place.
        m_follower->Tick();
    }
    // The second flag latches, so the effect plays once and not on every frame the animation holds
    // the first one on. While the first is off, the latch is left untouched.
    if (m_TriggerInAnimation && !std::exchange(m_animationTriggered, true)) {
        Play();
    }
}

void ParticleController::Play() {
    std::ranges::for_each(m_particles, &ParticleSystem::Play);
}

void ParticleController::Play(std::span<const int> indices) {
    for (const int index : indices) {
        // Indices outside the list are skipped: with three systems, 0, 3 and -1 play just the
        // first.
        if (index >= 0 && index < std::ssize(m_particles)) {
            m_particles[index]->Play();
        }
    }
}

void ParticleController::Play(std::span<const std::string> names) {
    const auto nameOf = [](const Ref<ParticleSystem>& system) { return system->sceneObject()->Name(); };
    for (const std::string& name : names) {
        // Takes the first match, so of two systems with the same name only the earlier one plays.
        // Unknown names are passed over.
        if (const auto found = std::ranges::find(m_particles, name, nameOf); found != m_particles.end()) {
            (*found)->Play();
        }
    }
}

void ParticleController::Stop() {
    std::ranges::for_each(m_particles, &ParticleSystem::Stop);
}

void ParticleController::SetPosition(const Transform& pose) {
    SetPosition(pose.Position(), pose.EulerAngles(), pose.LocalScale());
}

void ParticleController::SetPosition(Vec3 position, Vec3 rotation) {
    transform()->SetPositionAndRotation(position, FromEuler(rotation));
}

void ParticleController::SetPosition(Vec3 position, Vec3 rotation, Vec3 scale) {
    SetPosition(position, rotation);
    transform()->SetLocalScale(scale);
}

void ParticleController::FollowOr(Transform* target, Callback onLost) {
    // Without a target, an earlier follower stays in place and onLost is dropped without being
    // called. With one, the new follower replaces the old.
    if (target) {
        m_follower.emplace(transform(), target, std::move(onLost));
    }
}

} // namespace Tovemark::Games::Brantlow::Game
