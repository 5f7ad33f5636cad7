/*
 * Gives a shoe one push along its flight after a delay, with rumble, sound and an optional effect.
 * Each activation clears the flag and starts a new countdown, so a reused shoe can boost again.
 */
#include "game/gameplay/shoes/FireShoeBehaviour.h"

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/platform/input/Rumble.h"

namespace Tovemark::Games::Brantlow::Game {

void FireShoeBehaviour::Describe(Type<FireShoeBehaviour>& type) {
    type.Field("m_boostSpeed", &FireShoeBehaviour::m_boostSpeed)
        .Field("m_boostDelay", &FireShoeBehaviour::m_boostDelay)
        .Field("m_boostEffect", &FireShoeBehaviour::m_boostEffect);
}

void FireShoeBehaviour::OnActivate() {
    m_hasBoosted = false;
    StartRoutine(BoostWithDelay());
}

Routine FireShoeBehaviour::BoostWithDelay() {
    co_await Yield::WaitSeconds(m_boostDelay);
    Boost();
}

void FireShoeBehaviour::Boost() {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // The exchange uses up the boost even when there is no body to push.
    if (std::exchange(m_hasBoosted, true) || !body) {
        return;
    }
    // An impulse, so mass counts: 20 adds a speed of 10 to a body of mass 2.
    body->AddImpulse(Normalized(body->LinearVelocity()) * m_boostSpeed);
    Rumble::Basic();
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->FireShoeBoost(), sceneObject());
    if (m_boostEffect) {
        m_boostEffect->Play();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
