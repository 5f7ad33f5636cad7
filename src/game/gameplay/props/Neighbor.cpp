/*
 * Sets up the neighbour's pose and lets him throw. HandleNeighborAnimations sets the throwing
 * layer once on the first frame, and its two registered methods then show and hide the object in
 * his hand. ShootingNeighbor makes, pushes and later removes a separate copy, so the object in the
 * hand and the thrown one share no state.
 */
#include "game/gameplay/props/Neighbor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Instantiation.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/scripting/actions/Push.h"

namespace Tovemark::Games::Brantlow::Game {

// The strings given to Method are the names that the clips call, so renaming one means changing
// the clips too.
void HandleNeighborAnimations::Describe(Type<HandleNeighborAnimations>& type) {
    type.Field("neighbor", &HandleNeighborAnimations::neighbor)
        .Field("isComplaining", &HandleNeighborAnimations::isComplaining)
        .Field("isThrowing", &HandleNeighborAnimations::isThrowing)
        .Field("objectInHand", &HandleNeighborAnimations::objectInHand)
        .Method("SetObjectInHandActive", &HandleNeighborAnimations::SetObjectInHandActive)
        .Method("SetObjectInHandInactive", &HandleNeighborAnimations::SetObjectInHandInactive);
}

// Complaining alone hides the object and sets the layer to 0, throwing alone sets it to 1, and
// with both the object is hidden but the layer is still 1. With neither, the animator is left as
// it is, and neighbor is not needed.
void HandleNeighborAnimations::OnFirstFrame() {
    constexpr int THROWING_LAYER = 1;
    if (isComplaining) {
        ShowObjectInHand(false);
    }
    if (isComplaining || isThrowing) {
        neighbor->GetComponent<Animator>()->SetLayerWeight(THROWING_LAYER, isThrowing ? 1 : 0);
    }
}

void HandleNeighborAnimations::ShowObjectInHand(bool show) {
    if (objectInHand) {
        objectInHand->SetActive(show);
    }
}

void ShootingNeighbor::Describe(Type<ShootingNeighbor>& type) {
    type.Field("soundEnabled", &ShootingNeighbor::soundEnabled)
        .Field("projectile", &ShootingNeighbor::projectile)
        .Field("despwanProjectile", &ShootingNeighbor::despwanProjectile)
        .Field("spawnPoint", &ShootingNeighbor::spawnPoint)
        .Field("shootForceRight", &ShootingNeighbor::shootForceRight)
        .Field("shootForceForward", &ShootingNeighbor::shootForceForward)
        .Field("shootForceUp", &ShootingNeighbor::shootForceUp)
        .Method("Shoot", &ShootingNeighbor::Shoot);
}

void ShootingNeighbor::Shoot() {
    // The copy hangs under the level root, so it does not move along with the neighbour after the
    // throw. The template must carry a Rigidbody, as the push relies on it.
    const Ref<SceneObject> thrown =
        Instantiate(*projectile, LevelRoot(), Pose{spawnPoint->Position(), spawnPoint->Rotation()});
    const Ref<Rigidbody> body = thrown->GetComponent<Rigidbody>();
    // The vector is ordered right, up, forward, unlike the fields: right 0, forward 5 and up 2
    // become (0, 2, 5) before being turned into world space.
    body->AddForce(spawnPoint->TransformDirection({shootForceRight, shootForceUp, shootForceForward}));
    // The spin is the same for each throw and, unlike the force, is not turned with the spawn
    // point.
    body->AddTorque({0.5f, 0.2f, 0.8f});
    if (soundEnabled) {
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->ShoeShoot(), transform()->Position());
    }
    Destroy(thrown, despwanProjectile);
}

} // namespace Tovemark::Games::Brantlow::Game
