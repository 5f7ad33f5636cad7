#pragma once

#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/Sender.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Lets a shoe go with a multiple of the swing's velocity. It also throws off the rider, the ziza: forwards after a few
/// loops over the top, and backwards on meeting a volume tagged "PushForce".
class ShootLogic : public SuperBehaviour {
public:
    static void Describe(Type<ShootLogic>& type);

    /// Quietly refused before the shoes are ready, when the level is over, the rider is away, or there is no shoe on a
    /// foot. Throws ContentError for a shoe that the store has no projectile template for.
    void Shoot();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnShootInput(const Sender&, CallbackContext context);

    Routine ResetFullRotation();
    Routine FlyZiza();
    Routine PushZiza();
    void ThrowZiza(const SceneObject& stuntDouble, int impulse, float lifetime);
    void SeatZiza(bool seated);

    Ref<SceneObject> m_ZizaModel;
    Ref<Transform> m_ShoeSpawn;
    Ref<Rigidbody> m_SwingRigidbody;
    Ref<Collider> m_SwingCollider;
    float m_ShootPower = 3;
    float m_DestroyTime = 10;
    Ref<Transform> m_ZizaSpawn;
    Ref<SceneObject> m_ZizaProjectile;
    Ref<SceneObject> m_ZizaProjectileRagdoll;
    bool m_hasFullyRotated = false;
    int m_rotationCounter = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
