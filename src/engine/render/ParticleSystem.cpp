/*
 * Spawns, moves and draws short-lived copies of a mesh. Each late frame moves the living
 * particles, then spawns new ones from an owed amount that builds up with time. Once emission is
 * over and the last particle is gone, the system stops and raises OnStopped. Submit only reads
 * this state. Positions and velocities are in the world or in the object's own space, as
 * m_worldSpace says, and code that touches them has to heed it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("mesh", &ParticleSystem::m_mesh)
        .Field("playOnActivate", &ParticleSystem::m_playOnActivate)
        .Field("loop", &ParticleSystem::m_loop)
        .Field("delay", &ParticleSystem::m_delay)
        .Field("duration", &ParticleSystem::m_duration)
        .Field("burst", &ParticleSystem::m_burst)
        .Field("rate", &ParticleSystem::m_rate)
        .Field("shape", &ParticleSystem::m_shape)
        .Field("coneAngle", &ParticleSystem::m_coneAngle)
        .Field("radius", &ParticleSystem::m_radius)
        .Field("scatter", &ParticleSystem::m_scatter)
        .Field("lifetime", &ParticleSystem::m_lifetime)
        .Field("speed", &ParticleSystem::m_speed)
        .Field("size", &ParticleSystem::m_size)
        .Field("spin", &ParticleSystem::m_spin)
        .Field("sizeOverLife", &ParticleSystem::m_sizeOverLife)
        .Field("colors", &ParticleSystem::m_colors)
        .Field("gravity", &ParticleSystem::m_gravity)
        .Field("drag", &ParticleSystem::m_drag)
        .Field("facing", &ParticleSystem::m_facing)
        .Field("worldSpace", &ParticleSystem::m_worldSpace)
        .Field("merge", &ParticleSystem::m_merge)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

// Does nothing while emission runs. Once it has ended, a new round can start while old particles
// are still in flight, and they are kept.
void ParticleSystem::Play() {
    if (!m_emitting) {
        m_playing = m_emitting = m_burstDue = true;
        // Time counts up from minus the delay, and Emit spawns nothing while it is below 0.
        m_time = -m_delay;
        m_owed = 0;
    }
}

void ParticleSystem::OnActivate() {
    Renderer::OnActivate();
    if (m_playOnActivate) {
        Play();
    }
}

// Drops the particles at once and does not raise OnStopped.
void ParticleSystem::OnDeactivate() {
    Renderer::OnDeactivate();
    m_particles.clear();
    m_playing = m_emitting = false;
}

void ParticleSystem::OnLateFrame() {
    if (!m_playing) {
        return;
    }
    // Moving comes first, so a new particle is drawn at its starting point, with age 0, in its
    // first frame.
    Move(Time::Delta());
    if (m_emitting) {
        Emit(Time::Delta());
    }
    if (!m_emitting && m_particles.empty()) {
        // Cleared before the event, so that a handler may call Play again without having its start
        // undone.
        m_playing = false;
        OnStopped.Raise();
    }
}

void ParticleSystem::Emit(float delta) {
    m_time += delta;
    if (m_time < 0) {
        return;
    }
    // Fractions carry over: a rate of 20 at 60 frames per second owes a third of a particle per
    // frame, so one appears about every third frame. The exchange adds the burst only once a
    // round.
    m_owed += m_rate * delta + static_cast<float>(std::exchange(m_burstDue, false) ? m_burst : 0);
    for (; m_owed >= 1; m_owed -= 1) {
        Spawn();
    }
    if (m_time >= m_duration) {
        // A looping system begins its next round at 0, so the delay applies only to the first, and
        // the burst falls due again.
        m_time = 0;
        m_emitting = m_burstDue = m_loop;
    }
}

Vec3 ParticleSystem::LaunchDirection() {
    if (m_shape == EmitterShape::Sphere) {
        return m_random.OnUnitSphere();
    }
    // Stepping by the golden angle spreads even a handful of particles evenly.
    const float around = static_cast<float>(m_particles.size()) * 137.5f + m_random.Range(-15.f, 15.f);
    // The root keeps particles from crowding the middle of the cone: a draw of 0.25 already tilts
    // by half the angle. A ring launches at right angles to z.
    const float tilt = m_shape == EmitterShape::Ring ? 90 : m_coneAngle * std::sqrt(m_random.Value());
    return AngleAxis(around, Axis::FORWARD) * AngleAxis(tilt, Axis::UP) * Axis::FORWARD;
}

void ParticleSystem::Spawn() {
    const auto draw = [this](Vec2 range) { return m_random.Range(range.x, range.y); };
    const Vec2 across(-0.5f, 0.5f);
    const Vec3 direction = LaunchDirection();
    const bool tumbles = m_facing == ParticleFacing::Tumble;
    Particle particle{.position = direction * m_radius + m_scatter * Vec3{draw(across), draw(across), draw(across)},
                      .velocity = direction * draw(m_speed),
                      .rotation = tumbles ? m_random.Rotation() : NO_ROTATION,
                      .spinAxis = tumbles ? m_random.OnUnitSphere() : Axis::FORWARD,
                      .spin = draw(m_spin),
                      .size = draw(m_size),
                      .lifetime = draw(m_lifetime),
                      .color = m_colors.empty() ? Color::White() : m_colors[m_random.Next() % m_colors.size()],
                      .id = m_merge ? InstanceId() : m_random.Next()};
    // Placed in the world once, at birth, so these particles stay behind when the object moves on.
    if (m_worldSpace) {
        particle.position = transform()->TransformPoint(particle.position);
        particle.velocity = transform()->TransformDirection(particle.velocity);
    }
    m_particles.push_back(particle);
}

void ParticleSystem::Move(float delta) {
    // In the object's own space, down is turned back by its rotation, so particles still fall
    // towards the world's ground.
    const Vec3 down = m_worldSpace ? -Axis::UP : transform()->InverseTransformDirection(-Axis::UP);
    // Exponential, so the loss does not depend on the frame rate: a drag of 2 keeps exp(-0.2),
    // about 0.82, over 0.1 s, whether in one step or two.
    const float kept = std::exp(-m_drag * delta);
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity + down * (m_gravity * delta)) * kept;
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    // Keeps age / lifetime below 1 for the particles that remain, as Submit needs for its curve.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// The spin is applied first, then the camera's or the object's rotation. Particles that face their
// velocity ignore spin, and tumbling ones turn with the object even in world space.
Quat ParticleSystem::RotationOf(const Particle& particle, Quat camera) const {
    const Quat spun = AngleAxis(particle.spin * particle.age, particle.spinAxis) * particle.rotation;
    switch (m_facing) {
    case ParticleFacing::Camera: return camera * spun;
    case ParticleFacing::Velocity:
        return LookRotation(m_worldSpace ? particle.velocity : transform()->TransformDirection(particle.velocity));
    default: return transform()->Rotation() * spun;
    }
}

void ParticleSystem::Submit(DrawList& list) {
    if (!m_mesh || m_particles.empty()) {
        return;
    }
    const MeshInstance style = DrawList::Style(MaterialAt(0), GetPropertyBlock());
    const Quat camera = list.Viewer().transform()->Rotation();
    // Only the height's scale counts, without its sign, so a mirrored object does not turn its
    // particles inside out.
    const float scale = std::abs(transform()->WorldScale().y);
    for (const Particle& particle : m_particles) {
        const float size = scale * particle.size * m_sizeOverLife.Evaluate(particle.age / particle.lifetime);
        MeshInstance instance = style;
        instance.matrix =
            ComposeMatrix(m_worldSpace ? particle.position : transform()->TransformPoint(particle.position),
                          RotationOf(particle, camera), Vec3(size));
        // The tint's alpha holds the amount of shading, so the particle's own alpha is set to 1 to
        // leave it alone.
        instance.tint *= particle.color.WithAlpha(1).ToVec4();
        instance.outlineId = DrawList::OutlineId(particle.id);
        list.Add(*m_mesh, 0, instance, CastsShadows());
    }
}

} // namespace Tovemark::Engine
