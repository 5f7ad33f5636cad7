#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/content/ParticleStore.h"
#include "game/model/Follower.h"

namespace Tovemark::Games::Brantlow::Game {

/// The root of an effect: it plays the particle systems at and below it, which are its parts, in hierarchy order.
class ParticleController : public SuperBehaviour, public virtual IParticleController {
public:
    static constexpr auto SOFT_PARTICLES_ENABLED_ID = "_SoftParticlesEnabled";
    static constexpr auto SOFT_PARTICLE_KEYWORD = "_SOFTPARTICLES_ON";

    static void Describe(Type<ParticleController>& type) {
        type.Field("m_TriggerInAnimation", &ParticleController::m_TriggerInAnimation);
    }

    void Play() override;
    /// Parts that it lacks are skipped.
    void Play(std::span<const int> indices) override;
    void Play(std::span<const std::string> names) override;
    void Stop() override;

    void SetPosition(const Transform& pose) override;
    void SetPosition(Vec3 position) override { transform()->SetPosition(position); }
    void SetPosition(Vec3 position, Vec3 rotation) override;
    void SetPosition(Vec3 position, Vec3 rotation, Vec3 scale) override;
    void Follow(Transform* target) override { FollowOr(target, {}); }

protected:
    void OnCreate() override;
    void FollowOr(Transform* target, Callback onLost);

    std::optional<Follower> m_follower;

private:
    void OnFrame() override;
    void ConfigureMobileParticleMaterials() const;

    /// For clips to set; the effect then plays, once only.
    bool m_TriggerInAnimation = false;
    bool m_animationTriggered = false;
    std::vector<Ref<ParticleSystem>> m_particles;
};

} // namespace Tovemark::Games::Brantlow::Game
