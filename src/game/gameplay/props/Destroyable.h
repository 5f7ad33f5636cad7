#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/scripting/GameAction.h"
#include "game/scripting/actions/Push.h"

namespace Tovemark::Games::Brantlow::Game {

/// A prop that reacts to an armed shoe with a fixed sequence of steps, each with a switch and a delay after the one
/// before. It disarms the shoe, even while disabled, and tells nobody else. Every hit starts the sequence anew.
class Destroyable : public SuperBehaviour {
public:
    static void Describe(Type<Destroyable>& type);

    void Execute();
    /// Disarms the shoe that it accepts.
    bool CheckCollidingObject(const TriggerEventArgs& args) const;
    void OnCollideInternal(const TriggerEventArgs& args);

    void OnCollisionEnter(const Collision& collision) override { OnCollideInternal(TriggerEventArgs(collision)); }
    void OnTriggerEnter(Collider& other) override { OnCollideInternal(TriggerEventArgs(other)); }

private:
    Routine ExecuteRoutine();
    Routine Step(bool isOn, float delay, void (Destroyable::*step)());
    void ExecuteCollider();
    void ExecuteRigidbody();
    void ExecuteImpulse();
    void ExecuteParticles();
    void ExecuteParticlesPooled();
    void ExecuteSound();
    void ExecuteDestroy() { StartRoutine(DestroyRoutine(0.1f)); }
    void ExecuteUnparent() { sceneObject()->SetParent(LevelRoot()); }
    Routine DestroyRoutine(float duration);

    ShoeFilter m_shoeFilter = ShoeFilter::None;
    bool m_enableRigidbody = true;
    bool m_enableCollider = true;
    Ref<Collider> m_collider;
    bool m_applyImpulse = true;
    ActionModeForce m_impulseActionMode = ActionModeForce::Force;
    Direction3 m_impulseForce = Axis::FORWARD;
    Direction3 m_impulseTorque = Axis::UP;
    bool m_impulseEnableSpread = false;
    float m_impulseSpread = 0.1f;
    float m_impulseDelay = 0;
    bool m_playParticles = false;
    std::vector<Ref<ParticleSystem>> m_Particles;
    float m_particleDelay = 0;
    bool m_playParticlesPooled = false;
    int m_particlePooledIndex = 0;
    Vec3 m_particlePooledOffset{0};
    float m_particlePooledDelay = 0;
    bool m_destroy = true;
    float m_destroyDelay = 0;
    bool m_unparent = false;
    float m_unparentDelay = 0;
    bool m_playSound = false;
    EventReference m_soundEvent;
    float m_soundDelay = 0;
    bool m_soundAttachToSceneObject = false;
};

/// Sets off every Destroyable at or below its object: those that were there the first time. One that throws is
/// passed over in silence, and the group completes all the same.
class GroupDestroyable : public GameActionDelay {
public:
    const std::vector<Ref<Destroyable>>& Destroyables() const;

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    mutable std::vector<Ref<Destroyable>> m_destroyables;
};

} // namespace Tovemark::Games::Brantlow::Game
