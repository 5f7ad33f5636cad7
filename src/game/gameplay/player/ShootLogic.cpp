/*
 * Fires shoes from the swing and throws off its rider. Shoot is reached from the input signal,
 * from the touch overlay and from SwingMagnetism, and makes its own checks, so these callers need
 * not ask whether a shot is possible. The rider leaves by two routines, FlyZiza and PushZiza: each
 * hides the seated model, launches a separate copy through ThrowZiza, waits, and seats the model
 * again. ShoeManager is told of both changes, and its ZizaIsFlying is what Shoot and
 * OnTriggerEnter ask.
 */
#include "game/gameplay/player/ShootLogic.h"

#include "engine/core/Random.h"
#include "engine/scene/Instantiation.h"
#include "game/content/ParticleStore.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/gameplay/player/InputManager.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/model/InputState.h"
#include "game/screens/hud/TouchOverlay.h"

namespace Tovemark::Games::Brantlow::Game {

void ShootLogic::Describe(Type<ShootLogic>& type) {
    type.Field("m_ZizaModel", &ShootLogic::m_ZizaModel)
        .Field("m_ShoeSpawn", &ShootLogic::m_ShoeSpawn)
        .Field("m_SwingRigidbody", &ShootLogic::m_SwingRigidbody)
        .Field("m_SwingCollider", &ShootLogic::m_SwingCollider)
        .Field("m_ShootPower", &ShootLogic::m_ShootPower)
        .Field("m_DestroyTime", &ShootLogic::m_DestroyTime)
        .Field("m_ZizaSpawn", &ShootLogic::m_ZizaSpawn)
        .Field("m_ZizaProjectile", &ShootLogic::m_ZizaProjectile)
        .Field("m_ZizaProjectileRagdoll", &ShootLogic::m_ZizaProjectileRagdoll);
}

void ShootLogic::Shoot() {
    constexpr float SHOE_MASS = 0.7f;
    const Ref<ShoeManager> shoes = ShoeManager::Instance();
    if (!shoes->IsReady() || ScoreManager::Instance()->HasLevelEndedAndNotStarted() || shoes->ZizaIsFlying() ||
        shoes->CountLeft() <= 0 || LevelState::ShoeCountWorn() <= 0) {
        return;
    }
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->ShoeShoot(), m_ShoeSpawn->Position());
    const Ref<ShoeBehaviour> shoe = shoes->SpawnShoe(m_ShoeSpawn->Position());
    if (!shoe) {
        throw ContentError(Format("{0}: the ShoeStore has no projectile template for the shoe {1}", LogName(),
                                  shoes->CurrentShoeType()));
    }
    // A template without a body gets one here, as the launch below needs it.
    Ref<Rigidbody> body = shoe->GetComponent<Rigidbody>();
    if (!body) {
        body = shoe->sceneObject()->AddComponent<Rigidbody>();
    }
    body->SetIsContinuous(true);
    body->SetMass(SHOE_MASS);
    // A swing moving at 4 with the default power of 3 sends the shoe off at 12; from a swing at
    // rest it starts with no speed.
    body->SetLinearVelocity(m_SwingRigidbody->LinearVelocity() * m_ShootPower);
    shoe->Init(body);
    shoe->SetDestroyTimeout(m_DestroyTime);
}

void ShootLogic::OnTriggerEnter(Collider& other) {
    if (other.sceneObject()->CompareTag("PushForce") && !ShoeManager::Instance()->ZizaIsFlying()) {
        StartRoutine(PushZiza());
    }
}

void ShootLogic::OnActivate() {
    InputManager::OnShoot += Bind(this, &ShootLogic::OnShootInput);
    UI::TouchOverlay::OnShoot += Bind(this, &ShootLogic::Shoot);
}

void ShootLogic::OnDeactivate() {
    InputManager::OnShoot -= Bind(this, &ShootLogic::OnShootInput);
    UI::TouchOverlay::OnShoot -= Bind(this, &ShootLogic::Shoot);
}

void ShootLogic::OnFrame() {
    constexpr float OVER_THE_TOP = 0.707f;
    if (transform()->Rotation().z > OVER_THE_TOP && !m_hasFullyRotated) {
        StartRoutine(ResetFullRotation());
        // The threshold is drawn anew on each pass. The lowest draw is 3, so passes 1 and 2 never
        // throw the rider, and pass 3 does so only if 3 is drawn.
        if (++m_rotationCounter >= Random().Range(3, 6)) {
            StartRoutine(FlyZiza());
            m_rotationCounter = 0;
        }
    }
}

void ShootLogic::OnShootInput(const Sender&, CallbackContext context) {
    // InputManager raises OnShoot for the performed phase too; taking just the started one gives
    // one shot per press.
    if (context.phase == InputActionPhase::Started && !InputState::IsInvalidated()) {
        Shoot();
    }
}

/// Keeps one pass over the top from counting twice.
Routine ShootLogic::ResetFullRotation() {
    m_hasFullyRotated = true;
    co_await Yield::WaitSeconds(0.3f);
    m_hasFullyRotated = false;
}

Routine ShootLogic::FlyZiza() {
    constexpr int CONFETTI_EFFECT = 9;
    constexpr float TIME_AWAY = 4;
    co_await Yield::WaitSeconds(Random().Range(0.75f, 0.85f));
    ParticleStore::Instance()->PlayParticle(CONFETTI_EFFECT, Vec3(0));
    ThrowZiza(*m_ZizaProjectile, Random().Range(130, 150), TIME_AWAY);
    LevelState::SetZizaCountUsed(LevelState::ZizaCountUsed() + 1);
    // As long as the copy's lifetime, so the copy goes at about the moment the seated model
    // returns.
    co_await Yield::WaitSeconds(TIME_AWAY);
    SeatZiza(true);
}

Routine ShootLogic::PushZiza() {
    constexpr float TIME_AWAY = 2;
    // The negative impulse turns the throw backwards. Unlike FlyZiza, this routine does not add to
    // ZizaCountUsed.
    ThrowZiza(*m_ZizaProjectileRagdoll, -Random().Range(60, 75), TIME_AWAY);
    co_await Yield::WaitSeconds(TIME_AWAY);
    SeatZiza(true);
}

void ShootLogic::ThrowZiza(const SceneObject& stuntDouble, int impulse, float lifetime) {
    AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->Confetti(), transform()->Position());
    // The swing's collider goes off before the copy appears, so the copy cannot strike it on the
    // way out.
    SeatZiza(false);
    const Ref<SceneObject> ziza = Instantiate(stuntDouble, nullptr, Pose{m_ZizaSpawn->Position()});
    // The copy's body may sit on a child object, hence the search below the root. The sign of the
    // impulse picks the direction along the forward axis.
    ziza->GetComponentInChildren<Rigidbody>()->AddImpulse(transform()->Forward() * static_cast<float>(impulse));
    Destroy(ziza, lifetime);
}

// The collider, the model and the state in ShoeManager are changed together here, so that they
// stay in step.
void ShootLogic::SeatZiza(bool seated) {
    m_SwingCollider->SetEnabled(seated);
    m_ZizaModel->SetActive(seated);
    if (seated) {
        ShoeManager::Instance()->ResetZiza();
    } else {
        ShoeManager::Instance()->ShootZiza();
    }
}

} // namespace Tovemark::Games::Brantlow::Game
