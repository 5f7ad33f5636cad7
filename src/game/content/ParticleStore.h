#pragma once

#include "game/content/EffectStore.h"

namespace Tovemark::Games::Brantlow::ORM {

/// An effect made of several particle systems, its parts.
class IParticleController {
public:
    virtual ~IParticleController() = default;

    virtual void Play() = 0;
    virtual void Play(std::span<const int> indices) = 0;
    virtual void Play(std::span<const std::string> names) = 0;
    virtual void Stop() = 0;
    /// Takes the position, rotation and scale.
    virtual void SetPosition(const Transform& pose) = 0;
    virtual void SetPosition(Vec3 position) = 0;
    /// Rotations are Euler angles.
    virtual void SetPosition(Vec3 position, Vec3 rotation) = 0;
    virtual void SetPosition(Vec3 position, Vec3 rotation, Vec3 scale) = 0;
    virtual void Follow(Transform* parent) = 0;
};

class IPooledParticleController : public virtual IParticleController, public IPoolable {};

/// Plays particle effects by the index of their template, and the one effect that draws attention to something.
/// An effect plays the parts at `indices` if there are any, else those in `names`, else all.
class ParticleStore : public EffectStore<ParticleStore, IPooledParticleController> {
public:
    static void Describe(Type<ParticleStore>& type);

    bool IsInitialized() const { return m_isInitialized; }
    void PlayParticle(int index, Vec3 position, std::span<const int> indices = {},
                      std::span<const std::string> names = {}, Transform* followTarget = nullptr,
                      Vec3 rotation = Vec3(0));
    void PlayExclamationParticle(Vec3 position, std::span<const int> indices = {},
                                 std::span<const std::string> names = {});

private:
    void OnCreate() override { MakeWhatIsMissing(); }
    void MakeWhatIsMissing();

    bool m_isInitialized = false;
    Ref<IParticleController> m_attentionParticleInstance;
    Ref<SceneObject> m_attentionParticle;
    std::vector<Ref<SceneObject>> m_pooledParticles;
};

} // namespace Tovemark::Games::Brantlow::ORM
