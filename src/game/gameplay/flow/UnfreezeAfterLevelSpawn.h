/*
 * Makes the body kinematic on creation and hands it back to physics when LevelManager announces
 * that the level has arrived. It works once, then disables itself.
 */
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/flow/LevelManager.h"

namespace Tovemark::Games::Brantlow::Game {

/// Holds a loose body still while its level flies in.
class UnfreezeAfterLevelSpawn : public SuperBehaviour {
    void OnCreate() override {
        // A component that starts disabled leaves its body as it is.
        if (Enabled()) {
            GetComponent<Rigidbody>()->SetIsKinematic(true);
        }
    }
    void OnActivate() override {
        LevelManager::OnLevelFinishedLoading += Bind(this, &UnfreezeAfterLevelSpawn::Unfreeze);
    }
    void OnDeactivate() override {
        LevelManager::OnLevelFinishedLoading -= Bind(this, &UnfreezeAfterLevelSpawn::Unfreeze);
    }

    void Unfreeze() {
        if (Enabled()) {
            GetComponent<Rigidbody>()->SetIsKinematic(false);
            // Later loads then no longer touch the body.
            SetEnabled(false);
        }
    }
};

} // namespace Tovemark::Games::Brantlow::Game
