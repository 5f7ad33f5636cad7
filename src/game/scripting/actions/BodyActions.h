#pragma once

#include "game/scripting/GameAction.h"
#include "game/scripting/actions/Push.h"

// The actions that push, spawn and destroy.
namespace Tovemark::Games::Brantlow::Game {

/// Lets its object's body loose and pushes it.
class ImpulseAction : public GameActionDelay {
public:
    static void Describe(Type<ImpulseAction>& type);

    Direction3 Force() const { return m_Force; }
    void SetInternal(Vec3 force) { m_Force = force; }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    ActionModeRelativeNoTarget m_RelativeMode = ActionModeRelativeNoTarget::Absolute;
    ActionModeForce m_ActionMode = ActionModeForce::Force;
    Direction3 m_Force = Axis::FORWARD;
    Direction3 m_Torque = Axis::UP;
    bool m_EnableSpread = false;
    float m_Spread = 0.1f;
};

/// Gives another object a body and pushes it, or takes its body away.
class RigidbodyAction : public GameAction {
public:
    static void Describe(Type<RigidbodyAction>& type);
    void Execute(const TriggerEventArgs&) override;

private:
    void Diagnose(Diagnostics& found) const override { found.ErrorIf(!m_Target, "Target is required"); }

    ActionModeAdd m_ActionMode = ActionModeAdd::Add;
    Ref<SceneObject> m_Target;
    Direction3 m_Force;
    Direction3 m_Torque;
    bool m_EnableSpread = false;
    float m_Spread = 0.1f;
};

/// Makes copies of a template, which belong to the level, and pushes each. It completes one gap after the last.
class SpawnAction : public GameActionDelay {
public:
    static void Describe(Type<SpawnAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
    Routine SpawnOneByOne();
    void Spawn() const;

    ActionModeRelativeNoTarget m_ActionMode = ActionModeRelativeNoTarget::Absolute;
    Ref<SceneObject> m_Template;
    Ref<Transform> m_SpawnPoint;
    int m_Amount = 1;
    float m_DelayBetweenSpawns = 0.5f;
    Vec3 m_RotationOffset{0};
    Direction3 m_Force;
    Direction3 m_Torque;
    bool m_EnableSpread = false;
    float m_Spread = 0.1f;
};

/// Destroys its own object, another, or whatever set it off; a projectile is asked to remove itself. It never
/// completes.
class DestroyAction : public GameActionDelay {
public:
    static void Describe(Type<DestroyAction>& type);

private:
    bool WaitsWhileInactive() const override { return false; }
    void ExecuteAfterDelay(const TriggerEventArgs& args) override;

    ActionModeOther m_ActionMode = ActionModeOther::Self;
    Ref<SceneObject> m_Target;
};

} // namespace Tovemark::Games::Brantlow::Game
