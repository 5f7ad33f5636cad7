#pragma once

#include "game/foundation/SuperBehaviour.h"
#include "game/gameplay/feedback/ParticleController.h"

namespace Tovemark::Games::Brantlow::Game {

/// Fires a shoe's rocket a moment after it has left the pool, in whatever direction it is then moving.
class FireShoeBehaviour : public SuperBehaviour {
public:
    static void Describe(Type<FireShoeBehaviour>& type);

private:
    void OnActivate() override;
    Routine BoostWithDelay();
    void Boost();

    float m_boostSpeed = 20;
    float m_boostDelay = 0.2f;
    Ref<ParticleController> m_boostEffect;
    bool m_hasBoosted = false;
};

} // namespace Tovemark::Games::Brantlow::Game
