/*
 * Plays pooled effects picked by template index, and one separate attention effect whose single
 * instance is moved and replayed on each call. Both routes make sure their instances exist, place
 * the effect, and only then start its parts. An exception while making instances is caught and
 * logged, so the next call tries again for whatever is still missing.
 */
#include "game/content/ParticleStore.h"

#include "engine/scene/Instantiation.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

// Indices win over names: with both given, the names are ignored.
void PlayParts(IParticleController& effect, std::span<const int> indices, std::span<const std::string> names) {
    if (!indices.empty()) {
        effect.Play(indices);
    } else if (!names.empty()) {
        effect.Play(names);
    } else {
        effect.Play();
    }
}

} // namespace

void ParticleStore::Describe(Type<ParticleStore>& type) {
    type.Field("m_attentionParticle", &ParticleStore::m_attentionParticle)
        .Field("m_pooledParticles", &ParticleStore::m_pooledParticles);
}

void ParticleStore::PlayParticle(int index, Vec3 position, std::span<const int> indices,
                                 std::span<const std::string> names, Transform* followTarget, Vec3 rotation) {
    if (!HasPool()) {
        MakeWhatIsMissing();
    }
    const Ref<IPooledParticleController> effect = Take(index);
    // Without an effect to play, the request is dropped silently.
    if (!effect) {
        return;
    }
    // This compares the squared length, so a rotation vector shorter than about 1e-5 counts as
    // none.
    if (glm::dot(rotation, rotation) < 1e-10F) {
        effect->SetPosition(position);
    } else {
        effect->SetPosition(position, rotation);
    }
    PlayParts(*effect, indices, names);
    if (followTarget) {
        effect->Follow(followTarget);
    }
}

void ParticleStore::PlayExclamationParticle(Vec3 position, std::span<const int> indices,
                                            std::span<const std::string> names) {
    MakeWhatIsMissing();
    if (m_attentionParticleInstance) {
        m_attentionParticleInstance->SetPosition(position);
        PlayParts(*m_attentionParticleInstance, indices, names);
    }
}

void ParticleStore::MakeWhatIsMissing() {
    constexpr int EFFECTS_PER_INDEX = 15;
    // Set before the attempt, so it stays true even if making an instance throws.
    m_isInitialized = true;
    try {
        if (!m_attentionParticleInstance) {
            m_attentionParticleInstance =
                Instantiate(*m_attentionParticle, sceneObject())->GetComponent<IParticleController>();
        }
        if (!HasPool()) {
            MakePool(m_pooledParticles, EFFECTS_PER_INDEX);
        }
    } catch (const std::exception& error) {
        Log::Error(this, error.what());
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
