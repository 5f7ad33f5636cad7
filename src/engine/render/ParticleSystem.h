#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Tovemark::Engine {

NAMED_ENUM(EmitterShape, int, Sphere, Cone, Ring);
NAMED_ENUM(ParticleFacing, int, Tumble, Camera, Velocity, Emitter);

/// Throws out small copies of a mesh. A cone points along z and a ring lies around it. Pairs of numbers are ranges
/// from which each particle draws its own value.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts to emit from the beginning, unless it is emitting already.
    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop() { m_emitting = false; }
    /// True until the last particle is gone.
    bool IsPlaying() const { return m_playing; }
    std::size_t ParticleCount() const { return m_particles.size(); }

    /// Raised when it has run out, but not when its object is deactivated.
    Event<> OnStopped;

    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Quat rotation;
        Vec3 spinAxis;
        float spin;
        float size;
        float lifetime;
        Color color;
        std::uint64_t id;
        float age = 0;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

    void Emit(float delta);
    void Spawn();
    Vec3 LaunchDirection();
    void Move(float delta);
    Quat RotationOf(const Particle& particle, Quat camera) const;

    Ref<Mesh> m_mesh;
    bool m_playOnActivate = false;
    bool m_loop = false;
    float m_delay = 0;
    float m_duration = 0;
    /// At the start of each round.
    int m_burst = 0;
    /// In a second.
    float m_rate = 0;
    EmitterShape m_shape = EmitterShape::Sphere;
    float m_coneAngle = 25;
    /// How far along its direction a particle starts.
    float m_radius = 0;
    /// The size of a box over which the starting points are scattered.
    Vec3 m_scatter{0};
    Vec2 m_lifetime{1};
    Vec2 m_speed{1};
    Vec2 m_size{1};
    /// Degrees in a second.
    Vec2 m_spin{0};
    Curve m_sizeOverLife{{0, 0.4f}, {0.15f, 1}, {0.6f, 0.9f}, {1, 0}};
    std::vector<Color> m_colors;
    /// Downwards, in metres per second squared.
    float m_gravity = 0;
    float m_drag = 0;
    ParticleFacing m_facing = ParticleFacing::Tumble;
    /// Particles stay behind when the emitter moves.
    bool m_worldSpace = false;
    /// They share one outline, as the puffs of a cloud do.
    bool m_merge = false;

    std::vector<Particle> m_particles;
    RandomStream m_random{InstanceId()};
    float m_time = 0;
    float m_owed = 0;
    bool m_burstDue = false;
    bool m_emitting = false;
    bool m_playing = false;
};

} // namespace Tovemark::Engine
