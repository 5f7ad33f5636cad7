#pragma once

#include "engine/physics/Collider.h"
#include "game/gameplay/Animate.h"
#include "game/gameplay/rider/ShoePile.h"
#include "game/gameplay/shoes/ShoeManager.h"

namespace Tovemark::Games::Brantlow::Game {

/// Something thrown at the player that makes off with a shoe when it reaches the pile.
class ShoeDeductingProjectile : public SuperBehaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        if (other.GetComponent<ShoePile>() && ShoeManager::Instance()->DeductShoe()) {
            StartRoutine(Despawn(0.2f));
        }
    }

private:
    Routine Despawn(float duration) {
        co_await ShrinkAway(transform(), duration, Ease::Linear);
        Destroy(sceneObject(), 0.01f);
        sceneObject()->SetActive(false);
    }
};

} // namespace Tovemark::Games::Brantlow::Game
