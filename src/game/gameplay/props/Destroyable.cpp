/*
 * Turns an accepted shoe hit into a timed sequence of effects. OnCollideInternal asks
 * CheckCollidingObject, which also disarms the shoe, and on success Execute starts ExecuteRoutine.
 * That routine awaits one Step after another, so a delay counts from the end of the step before
 * it. An effect whose collider, body or particle system is absent passes quietly and the sequence
 * goes on. GroupDestroyable enters at Execute and so needs no shoe of its own; it works from a
 * list of members that is searched for on demand and then kept.
 */
#include "game/gameplay/props/Destroyable.h"

#include "game/content/ParticleStore.h"
#include "game/gameplay/Animate.h"

namespace Tovemark::Games::Brantlow::Game {

void Destroyable::Describe(Type<Destroyable>& type) {
    type.Field("m_shoeFilter", &Destroyable::m_shoeFilter)
        .Field("m_enableRigidbody", &Destroyable::m_enableRigidbody)
        .Field("m_enableCollider", &Destroyable::m_enableCollider)
        .Field("m_collider", &Destroyable::m_collider)
        .Field("m_applyImpulse", &Destroyable::m_applyImpulse)
        .Field("m_impulseActionMode", &Destroyable::m_impulseActionMode)
        .Field("m_impulseForce", &Destroyable::m_impulseForce)
        .Field("m_impulseTorque", &Destroyable::m_impulseTorque)
        .Field("m_impulseEnableSpread", &Destroyable::m_impulseEnableSpread)
        .Field("m_impulseSpread", &Destroyable::m_impulseSpread)
        .Field("m_impulseDelay", &Destroyable::m_impulseDelay)
        .Field("m_playParticles", &Destroyable::m_playParticles)
        .Field("m_Particles", &Destroyable::m_Particles)
        .Field("m_particleDelay", &Destroyable::m_particleDelay)
        .Field("m_playParticlesPooled", &Destroyable::m_playParticlesPooled)
        .Field("m_particlePooledIndex", &Destroyable::m_particlePooledIndex)
        .Field("m_particlePooledOffset", &Destroyable::m_particlePooledOffset)
        .Field("m_particlePooledDelay", &Destroyable::m_particlePooledDelay)
        .Field("m_destroy", &Destroyable::m_destroy)
        .Field("m_destroyDelay", &Destroyable::m_destroyDelay)
        .Field("m_unparent", &Destroyable::m_unparent)
        .Field("m_unparentDelay", &Destroyable::m_unparentDelay)
        .Field("m_playSound", &Destroyable::m_playSound)
        .Field("m_soundEvent", &Destroyable::m_soundEvent)
        .Field("m_soundDelay", &Destroyable::m_soundDelay)
        .Field("m_soundAttachToSceneObject", &Destroyable::m_soundAttachToSceneObject);
}

// Hits and groups both come through here, so a disabled prop starts nothing for either. The check
// is made at the start and not repeated between the steps.
void Destroyable::Execute() {
    if (Enabled()) {
        StartRoutine(ExecuteRoutine());
    }
}

// Without a matching shoe it returns false and changes nothing. Ask once for each contact, because
// a successful answer changes the shoe.
bool Destroyable::CheckCollidingObject(const TriggerEventArgs& args) const {
    const Ref<Projectile> shoe = args.ArmedShoe(m_shoeFilter);
    if (shoe) {
        shoe->Disarm();
    }
    return shoe;
}

void Destroyable::OnCollideInternal(const TriggerEventArgs& args) {
    if (CheckCollidingObject(args)) {
        Execute();
    }
}

// Collider and body are switched on first, so that the push meets a body already set to be
// simulated. Delays add up: with an impulse delay of 0.5 and a particle delay of 0.2 the particles
// play after 0.7 seconds, but after 0.2 if the impulse is switched off.
Routine Destroyable::ExecuteRoutine() {
    co_await Step(m_enableCollider, 0, &Destroyable::ExecuteCollider);
    co_await Step(m_enableRigidbody, 0, &Destroyable::ExecuteRigidbody);
    co_await Step(m_applyImpulse, m_impulseDelay, &Destroyable::ExecuteImpulse);
    co_await Step(m_playParticles, m_particleDelay, &Destroyable::ExecuteParticles);
    co_await Step(m_playParticlesPooled, m_particlePooledDelay, &Destroyable::ExecuteParticlesPooled);
    co_await Step(m_playSound, m_soundDelay, &Destroyable::ExecuteSound);
    // This starts the shrinking as a routine of its own and does not wait for it, so the unparent
    // step can follow while the prop is still shrinking.
    co_await Step(m_destroy, m_destroyDelay, &Destroyable::ExecuteDestroy);
    co_await Step(m_unparent, m_unparentDelay, &Destroyable::ExecuteUnparent);
}

// A step that is off costs no time, as its delay is skipped with it. At a delay of zero or less
// the step is called without yielding first.
Routine Destroyable::Step(bool isOn, float delay, void (Destroyable::*step)()) {
    if (isOn) {
        if (delay > 0) {
            co_await Yield::WaitSeconds(delay);
        }
        (this->*step)();
    }
}

void Destroyable::ExecuteCollider() {
    if (m_collider) {
        m_collider->SetEnabled(true);
    }
}

void Destroyable::ExecuteRigidbody() {
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        SetSimulated(*body, true);
    }
}

void Destroyable::ExecuteImpulse() {
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        Push{m_impulseForce, m_impulseTorque, m_impulseEnableSpread, m_impulseSpread, m_impulseActionMode}.ApplyTo(
            *body);
    }
}

void Destroyable::ExecuteParticles() {
    for (const Ref<ParticleSystem>& particles : m_Particles) {
        if (particles) {
            particles->Play();
        }
    }
}

// The offset is added along the world's axes, so turning the prop does not turn it.
void Destroyable::ExecuteParticlesPooled() {
    ParticleStore::Instance()->PlayParticle(m_particlePooledIndex, transform()->Position() + m_particlePooledOffset);
}

// The position is read when the step runs, after the earlier delays, so a prop that was pushed
// away sounds from where it has got to.
void Destroyable::ExecuteSound() {
    if (m_soundAttachToSceneObject) {
        AudioManager::Instance()->PlayOneShot(m_soundEvent, sceneObject());
    } else {
        AudioManager::Instance()->PlayOneShot(m_soundEvent, transform()->Position());
    }
}

// The shrinking is awaited so that the object lasts until it is over; destroying it first would
// leave nothing to shrink.
Routine Destroyable::DestroyRoutine(float duration) {
    co_await ShrinkAway(transform(), duration, Ease::InBack);
    Destroy(sceneObject());
}

// Searches while the list is empty and keeps the first result that has members. A member destroyed
// later leaves its slot behind, so the list does not become empty and no new search follows.
const std::vector<Ref<Destroyable>>& GroupDestroyable::Destroyables() const {
    if (m_destroyables.empty()) {
        m_destroyables = GetComponentsInChildren<Destroyable>(true);
    }
    return m_destroyables;
}

// Calls Execute on each member directly, so the members' shoe filters play no part, while their
// own enabled check still holds.
void GroupDestroyable::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] {
        for (const Ref<Destroyable>& member : Destroyables()) {
            // The list outlives its members: one that has been destroyed since the search is an
            // empty reference here.
            if (!member) {
                continue;
            }
            // A member that fails is passed over without a word: the others still go, and the group completes.
            try {
                member->Execute();
            } catch (const std::exception&) {
            }
        }
    });
}

void GroupDestroyable::Diagnose(Diagnostics& found) const {
    found.ErrorIf(Destroyables().empty(), "MISSING RELATIONS: Group has no destroyables");
}

} // namespace Tovemark::Games::Brantlow::Game
