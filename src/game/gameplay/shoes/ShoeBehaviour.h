#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/Sender.h"
#include "game/model/GameState.h"
#include "game/model/Pool.h"
#include "game/model/Projectile.h"

namespace Tovemark::Games::Brantlow::Game {

class Laces;

/// A thrown shoe. It flies toe first, reacts to its first contact as its kind does, stays armed for a moment longer,
/// reports its landing once, and in the end shrinks away and returns to its pool.
class ShoeBehaviour : public Projectile, public IPoolable {
public:
    static constexpr const char* TAG = "Shoe";

    static void Describe(Type<ShoeBehaviour>& type);

    /// Begins a flight.
    void Init(Rigidbody* body);
    void SetDestroyTimeout(float seconds);
    /// Makes it fall like a stone.
    void DropShoe();

    bool IsArmed() const override { return m_isArmed; }
    void Disarm() override { m_isArmed = false; }
    void Destroy() override;

    void RegisterPool(Ref<IPool> pool) override { m_pool = pool; }
    void Reset() override;
    void RequestRecycle() override { Destroy(); }

    void OnCollisionEnter(const Collision& collision) override;

private:
    struct BodySettings {
        bool isKinematic;
        bool useGravity;
        float mass;
        RigidbodyConstraints constraints;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    void OnGameStateChanged(const Sender&, GameState state);
    void Tick() override;

    void Rearm();
    void PointAlongFlight();
    void OnFirstContact(SceneObject& other, ContactPoint contact);
    void ReactByType(SceneObject& other, Vec3 point);
    /// `sideways` draws the factors for all but the upward push.
    void Bounce(float (*sideways)());
    void PlayImpactSound(const SceneObject& other, Vec3 point) const;
    void ReportLanding();
    Routine DelayedShoeImpact();
    Routine DisarmAfterDelay(float delay);
    Routine DestroyRoutine(float duration);

    static inline bool s_reachedAchievementHeight = false;

    float previousAlpha = 0;
    Ref<Rigidbody> rb;
    bool m_isArmed = true;
    bool m_hasCollided = false;
    int m_decalCounter = 0;
    std::optional<double> m_destroyTimeout;
    RoutineHandle m_destroying;
    /// The template's body; without one, the shot adds a body for each flight.
    std::optional<BodySettings> m_rbDefaults;
    /// From the launch until the landing has been reported.
    bool m_owesLanding = false;
    float collisionForceX = 1;
    float collisionForceY = 1;
    float collisionForceZ = 1;
    float torqueMultiplier = 0.02f;
    Ref<Laces> m_Laces;
    Ref<IPool> m_pool;
};

} // namespace Tovemark::Games::Brantlow::Game
