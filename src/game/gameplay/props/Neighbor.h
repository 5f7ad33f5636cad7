#pragma once

#include "game/foundation/SuperBehaviour.h"

// The grumpy neighbour, whose clips call the methods here by name.
namespace Tovemark::Games::Brantlow::Game {

/// Picks his pose: the animator's second layer is the throwing one.
class HandleNeighborAnimations : public SuperBehaviour {
public:
    static void Describe(Type<HandleNeighborAnimations>& type);

    void SetObjectInHandActive() { ShowObjectInHand(true); }
    void SetObjectInHandInactive() { ShowObjectInHand(false); }

private:
    void OnFirstFrame() override;
    void ShowObjectInHand(bool show);

    Ref<SceneObject> neighbor;
    bool isComplaining = false;
    bool isThrowing = false;
    Ref<SceneObject> objectInHand;
};

/// Throws copies of a template. The forces act for one physics step, along the axes of the spawn point.
class ShootingNeighbor : public SuperBehaviour {
public:
    static void Describe(Type<ShootingNeighbor>& type);

    void Shoot();

private:
    bool soundEnabled = true;
    Ref<SceneObject> projectile;
    float despwanProjectile = 0;
    Ref<Transform> spawnPoint;
    float shootForceRight = 0;
    float shootForceForward = 0;
    float shootForceUp = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
