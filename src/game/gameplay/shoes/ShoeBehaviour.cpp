/*
 * Runs a thrown shoe from Init to its return to the pool. Tick turns it along its flight until
 * something is hit; the first contact then sets off the reaction of its type, the effects and a
 * delayed disarm, while later ones add little more than sound and decals. Destroy shrinks the shoe
 * away and returns it or, without a pool, destroys it. Throughout, m_owesLanding makes sure that a
 * throw is reported to the shoe manager at most once, whichever of these paths gets there first.
 */
#include "game/gameplay/shoes/ShoeBehaviour.h"

#include "engine/core/Random.h"
#include "game/content/ParticleStore.h"
#include "game/gameplay/Animate.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/feedback/CameraShake.h"
#include "game/gameplay/feedback/ShoeEffect.h"
#include "game/gameplay/flow/AchievementManager.h"
#include "game/gameplay/rider/Laces.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/screens/hud/Tutorial.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr float ACHIEVEMENT_HEIGHT = 30;
constexpr float BOTTOM_OF_THE_WORLD = -1000;
constexpr int MAX_DECALS = 3;
constexpr int FIRE_HIT_EFFECT = 0;

float BackOrStill() {
    return static_cast<float>(Random().Range(-1, 1));
}

float SlightlyEitherWay() {
    return Random().Range(-0.5f, 0.5f);
}

// A surface with none of these tags sounds soft.
EventReference SoundOfSurface(const SceneObject& surface) {
    if (surface.CompareTag("Hard")) {
        return AudioEvents::Instance()->ShoeImpactHard();
    }
    if (surface.CompareTag("Metal")) {
        return AudioEvents::Instance()->ShoeImpactMetal();
    }
    return surface.CompareTag("Wood") ? AudioEvents::Instance()->ShoeImpactWood()
                                      : AudioEvents::Instance()->ShoeImpactSoft();
}

} // namespace

void ShoeBehaviour::Describe(Type<ShoeBehaviour>& type) {
    type.Base<Projectile>()
        .Field("rb", &ShoeBehaviour::rb)
        .Field("collisionForceX", &ShoeBehaviour::collisionForceX)
        .Field("collisionForceY", &ShoeBehaviour::collisionForceY)
        .Field("collisionForceZ", &ShoeBehaviour::collisionForceZ)
        .Field("torqueMultiplier", &ShoeBehaviour::torqueMultiplier)
        .Field("m_Laces", &ShoeBehaviour::m_Laces);
}

void ShoeBehaviour::Init(Rigidbody* body) {
    Rearm();
    rb = body;
    // One report to the shoe manager is now due; ReportLanding pays it.
    m_owesLanding = true;
}

void ShoeBehaviour::SetDestroyTimeout(float seconds) {
    // Kept as a point in time, which Tick compares with the clock. Rearm clears it.
    m_destroyTimeout = Time::Now() + seconds;
}

void ShoeBehaviour::DropShoe() {
    rb->SetMass(80);
    rb->SetLinearDamping(1);
    rb->SetAngularDamping(1.5f);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY);
}

void ShoeBehaviour::Destroy() {
    // A shoe that never hit anything still has to count as landed.
    if (m_owesLanding) {
        StartRoutine(DelayedShoeImpact());
    }
    // Tick calls this again in every frame after the timeout, and the shrinking must not start
    // over.
    if (!m_destroying.IsRunning()) {
        m_destroying = StartRoutine(DestroyRoutine(0.2f));
    }
}

void ShoeBehaviour::Reset() {
    Rearm();
    m_decalCounter = 0;
    // A landing still unreported is dropped here, not reported.
    m_owesLanding = false;
    sceneObject()->SetTag(TAG);
    // Or its next flight would begin stuck to the magnet that caught it.
    ReleaseFromMagnet();
    // Without remembered settings the body was not there from the start. It is removed whole, and
    // the next Init has to bring another.
    if (!m_rbDefaults) {
        Engine::Destroy(GetComponent<Rigidbody>());
        return;
    }
    rb->SetUseGravity(m_rbDefaults->useGravity);
    rb->SetIsKinematic(m_rbDefaults->isKinematic);
    rb->SetMass(m_rbDefaults->mass);
    rb->SetConstraints(m_rbDefaults->constraints);
    rb->SetLinearVelocity(Vec3(0));
    rb->SetAngularVelocity(Vec3(0));
}

void ShoeBehaviour::OnCollisionEnter(const Collision& collision) {
    SceneObject& other = *collision.sceneObject;
    // With no contacts the shoe's own position and an upward normal stand in, so the code below
    // has a point to work with.
    const ContactPoint contact =
        collision.contacts.empty() ? ContactPoint{transform()->Position(), Axis::UP} : collision.contacts.front();
    // Set before the reaction runs, and it stays set until Rearm, so each flight has one first
    // contact.
    const bool isFirst = !std::exchange(m_hasCollided, true);
    if (isFirst) {
        OnFirstContact(other, contact);
    } else {
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->ShoeImpactNeutral(), transform()->Position());
    }
    // Shoes leave no decals on others that still carry the tag. Of the three allowed in a flight,
    // only one from the first contact is an initial decal.
    if (!other.CompareTag(TAG) && m_decalCounter < MAX_DECALS) {
        const auto addDecal = isFirst ? ShoeEffect::AddInitialDecal : ShoeEffect::AddRemainingDecal;
        addDecal(contact.point, -contact.normal, other.transform());
        ++m_decalCounter;
    }
}

void ShoeBehaviour::OnCreate() {
    if (rb) {
        // Has to be read before rb is replaced below. Reset goes back to these values after a
        // flight has changed them.
        m_rbDefaults = BodySettings{rb->IsKinematic(), rb->UseGravity(), rb->Mass(), rb->Constraints()};
    }
    rb = GetComponent<Rigidbody>();
}

void ShoeBehaviour::OnActivate() {
    GameStateCore::OnGameStateChanged += Bind(this, &ShoeBehaviour::OnGameStateChanged);
}

void ShoeBehaviour::OnDeactivate() {
    GameStateCore::OnGameStateChanged -= Bind(this, &ShoeBehaviour::OnGameStateChanged);
}

void ShoeBehaviour::OnDestroyed() {
    // At once, since a routine on a destroyed shoe could not be relied on to reach the next frame.
    ReportLanding();
    if (m_pool) {
        m_pool->Remove(this);
    }
}

void ShoeBehaviour::OnGameStateChanged(const Sender&, GameState state) {
    if (state == GameState::LevelLoading) {
        // Destroy takes a while to shrink the shoe, which must not stay armed meanwhile.
        Disarm();
        Destroy();
    }
}

void ShoeBehaviour::Tick() {
    Projectile::Tick();
    const Vec3 position = transform()->Position();
    // The flag is shared by all shoes and is set only when the manager exists, so a high flight
    // without one doesn't use up the achievement.
    if (position.y > ACHIEVEMENT_HEIGHT && AchievementManager::Exists() &&
        !std::exchange(s_reachedAchievementHeight, true)) {
        AchievementManager::Instance()->UnlockAchievement(AchievementManager::HIGH_SHOE);
    }
    // Applies after a collision too, unlike the check for the bottom of the world further down.
    if (m_destroyTimeout && Time::Now() > *m_destroyTimeout) {
        return Destroy();
    }
    if (LevelState::IsTutorial()) {
        UI::Tutorial::ReportShoePosition(position);
    }
    if (rb && !m_hasCollided) {
        PointAlongFlight();
        if (position.y < BOTTOM_OF_THE_WORLD) {
            Destroy();
        }
    }
}

// Undoes a Destroy in progress: the shrinking stops and the scale goes back to 1. Both Init and
// Reset rely on it for a fresh flight.
void ShoeBehaviour::Rearm() {
    m_destroying.Stop();
    m_isArmed = true;
    m_hasCollided = false;
    m_destroyTimeout.reset();
    transform()->SetLocalScale(Vec3(1));
}

void ShoeBehaviour::PointAlongFlight() {
    // Below this speed the direction means little, so the last angle is kept.
    if (const Vec3 velocity = rb->LinearVelocity(); glm::length(velocity) >= 0.1f) {
        previousAlpha = glm::degrees(std::atan2(velocity.y, velocity.x));
    }
    // A velocity of (3, 3) gives 45 degrees and so a z angle of 135.
    transform()->SetEulerAngles({180, 0, 180 - previousAlpha});
}

void ShoeBehaviour::OnFirstContact(SceneObject& other, ContactPoint contact) {
    StartRoutine(DisarmAfterDelay(0.1f));
    StartRoutine(DelayedShoeImpact());
    // Without its tag, a shoe that has touched the ground can take decals from others that hit it.
    // Reset restores the tag.
    if (other.CompareTag("Ground")) {
        sceneObject()->SetTag(std::string(SceneObject::UNTAGGED));
    }
    ReactByType(other, contact.point);
    ShoeEffect::AddParticles(contact.point, other);
    ShoeEffect::AddPunch(transform());
    CameraShake::BasicShake();
    PlayImpactSound(other, contact.point);
}

void ShoeBehaviour::ReactByType(SceneObject& other, Vec3 point) {
    switch (m_ShoeType) {
    // Floats away from the hit, but bounces first like the basic shoe. Reset brings gravity back
    // if the remembered settings had it.
    case ORM::ShoeType::Gravity: rb->SetUseGravity(false); [[fallthrough]];
    case ORM::ShoeType::Basic:
    case ORM::ShoeType::Rebel: Bounce(BackOrStill); break;
    case ORM::ShoeType::Metal: Bounce(SlightlyEitherWay); break;
    case ORM::ShoeType::Fire:
        ParticleStore::Instance()->PlayParticle(FIRE_HIT_EFFECT, point, {}, {}, other.transform());
        break;
    case ORM::ShoeType::Ice: Destroy(); break;
    default: break;
    }
}

// Calls sideways anew for each axis, so the axes vary independently. The upward factor is never
// negative: a collisionForceY of 10 gives between 0.1 and 10.
void ShoeBehaviour::Bounce(float (*sideways)()) {
    const Vec3 strength(collisionForceX, collisionForceY, collisionForceZ);
    rb->AddImpulse(strength * Vec3{sideways(), Random().Range(0.01f, 1.f), sideways()});
    rb->AddTorqueImpulse(strength * torqueMultiplier * Vec3{sideways(), sideways(), sideways()});
}

void ShoeBehaviour::PlayImpactSound(const SceneObject& other, Vec3 point) const {
    AudioManager::Instance()->PlayOneShot(SoundOfSurface(other), point);
    // Metal and fire shoes add a sound of their own to that of the surface.
    if (m_ShoeType == ORM::ShoeType::Metal) {
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->MetalShoeImpact(), point);
    } else if (m_ShoeType == ORM::ShoeType::Fire) {
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->FireShoeImpact(), point);
    }
}

void ShoeBehaviour::ReportLanding() {
    // Clears the debt as it reads it, so the delayed routines and OnDestroyed can all end here and
    // still report once.
    if (std::exchange(m_owesLanding, false) && ShoeManager::Exists()) {
        ShoeManager::Instance()->ShoeImpact();
    }
}

/// A frame late, so that a goal hit by the last shoe comes first.
Routine ShoeBehaviour::DelayedShoeImpact() {
    co_await Yield::NextFrame;
    ReportLanding();
}

Routine ShoeBehaviour::DisarmAfterDelay(float delay) {
    co_await Yield::WaitSeconds(delay);
    Disarm();
}

Routine ShoeBehaviour::DestroyRoutine(float duration) {
    co_await ShrinkAway(transform(), duration, Ease::OutExpo);
    if (m_pool) {
        // The shoe goes back at the size the shrinking left it; Rearm restores the scale.
        m_pool->Return(this);
    } else {
        Engine::Destroy(sceneObject());
    }
}

} // namespace Tovemark::Games::Brantlow::Game
