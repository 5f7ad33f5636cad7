#pragma once

#include "engine/animation/Ease.h"
#include "game/scripting/GameAction.h"
#include "game/scripting/actions/ActionModes.h"

// The actions that move, turn, resize and re-parent their own object.
namespace Tovemark::Games::Brantlow::Game {

/// A change over time, which completes at its end. It never overshoots, whatever the ease.
class EasedAction : public GameActionDelay {
public:
    static void Describe(Type<EasedAction>& type);

protected:
    template <class T> Routine Interpolate(T (Transform::*get)() const, void (Transform::*set)(T), T target);

    float m_Duration = 1;
    Ease m_Ease = Ease::Linear;
};

class MoveAction : public EasedAction {
public:
    static void Describe(Type<MoveAction>& type);

    bool IsLocal() const;
    void SetInternal(ActionModeRelativeMove mode, float delay, float duration, Vec3 position, Vec3 offset,
                     Transform* target);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
    Vec3 Destination() const;

    ActionModeRelativeMove m_ActionMode = ActionModeRelativeMove::Absolute;
    Vec3 m_Position{0};
    Vec3 m_Offset{0};
    Ref<Transform> m_Target;
};

/// In world space, by the shortest way.
class RotateAction : public EasedAction {
public:
    static void Describe(Type<RotateAction>& type);

    void SetInternal(ActionModeRelativeQuaternion mode, Vec3 rotation, float delay, float duration);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
    Quat Destination() const;

    ActionModeRelativeQuaternion m_ActionMode = ActionModeRelativeQuaternion::Absolute;
    Vec3 m_Rotation{0};
    Vec3 m_Axis = Axis::UP;
    float m_Angle = 90;
};

/// A relative scale is added, not multiplied.
class ScaleAction : public EasedAction {
public:
    static void Describe(Type<ScaleAction>& type);

    void SetInternal(ActionModeRelativeNoTarget mode, Vec3 scale, float delay, float duration);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    ActionModeRelativeNoTarget m_ActionMode = ActionModeRelativeNoTarget::Absolute;
    Vec3 m_Scale{0};
};

/// Unparenting goes as far as the level's root. The world pose stays.
class ParentAction : public GameActionDelay {
public:
    static void Describe(Type<ParentAction>& type);

    void SetInternal(ActionModeParent mode, Transform* parent) {
        std::tie(m_ActionMode, m_Parent) = std::tie(mode, parent);
    }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    ActionModeParent m_ActionMode = ActionModeParent::Parent;
    Ref<Transform> m_Parent;
};

} // namespace Tovemark::Games::Brantlow::Game
