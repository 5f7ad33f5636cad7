/*
 * Chooses and plays a one-shot sound for each collision that counts. OnCollisionEnter drops the
 * silent cases, then uses m_hasCollided to tell the first hit from later ones; the first asks
 * SoundOf, which maps the surface's tag to one of the sound getters. Each getter decides between
 * the prop's own event and the shared one from AudioEvents.
 */
#include "game/gameplay/props/ImpactSounds.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"

namespace Tovemark::Games::Brantlow::Game {

void ImpactSounds::Describe(Type<ImpactSounds>& type) {
    type.Field("m_overrideDefault", &ImpactSounds::m_overrideDefault)
        .Field("m_defaultSound", &ImpactSounds::m_defaultSound)
        .Field("m_overrideHard", &ImpactSounds::m_overrideHard)
        .Field("m_hardSound", &ImpactSounds::m_hardSound)
        .Field("m_overrideMetal", &ImpactSounds::m_overrideMetal)
        .Field("m_metalSound", &ImpactSounds::m_metalSound)
        .Field("m_overrideWood", &ImpactSounds::m_overrideWood)
        .Field("m_woodSound", &ImpactSounds::m_woodSound)
        .Field("m_overrideSoft", &ImpactSounds::m_overrideSoft)
        .Field("m_softSound", &ImpactSounds::m_softSound);
}

// The switch decides, not whether an event was filled in: with the override on, m_defaultSound is
// used as it stands. The four getters below work the same way.
EventReference ImpactSounds::DefaultSound() const {
    return m_overrideDefault ? m_defaultSound : AudioEvents::Instance()->ShoeImpactNeutral();
}

EventReference ImpactSounds::HardSound() const {
    return m_overrideHard ? m_hardSound : AudioEvents::Instance()->ShoeImpactHard();
}

EventReference ImpactSounds::MetalSound() const {
    return m_overrideMetal ? m_metalSound : AudioEvents::Instance()->ShoeImpactMetal();
}

EventReference ImpactSounds::WoodSound() const {
    return m_overrideWood ? m_woodSound : AudioEvents::Instance()->ShoeImpactWood();
}

EventReference ImpactSounds::SoftSound() const {
    return m_overrideSoft ? m_softSound : AudioEvents::Instance()->ShoeImpactSoft();
}

void ImpactSounds::OnCollisionEnter(const Collision& collision) {
    // This comes before the flag is touched, so meeting another such prop does not use up the
    // first hit.
    if (!collision.collider || collision.collider->GetComponent<ImpactSounds>()) {
        return;
    }
    const Vec3 own = transform()->Position();
    // The exchange reads the old value and sets the flag in one go. Nothing here clears it again,
    // so the tagged sound comes once in the component's life.
    if (std::exchange(m_hasCollided, true)) {
        AudioManager::Instance()->PlayOneShot(DefaultSound(), own);
    } else {
        // The first hit sounds at the first contact point, or at the prop itself when the
        // collision lists no contacts.
        AudioManager::Instance()->PlayOneShot(SoundOf(*collision.collider->sceneObject()),
                                              collision.contacts.empty() ? own : collision.contacts.front().point);
    }
}

// Soft is the fallback: a surface with no tag, or one not named here, gets the soft sound and not
// the default one.
EventReference ImpactSounds::SoundOf(const SceneObject& surface) const {
    if (surface.CompareTag("Hard")) {
        return HardSound();
    }
    if (surface.CompareTag("Metal")) {
        return MetalSound();
    }
    return surface.CompareTag("Wood") ? WoodSound() : SoftSound();
}

} // namespace Tovemark::Games::Brantlow::Game
