/*
 * Moves, turns, scales and reparents the action's own object. The eased actions raise their start,
 * work out one fixed end value and hand Interpolate a getter and setter for the same property;
 * completion waits for that routine. ParentAction makes its change in one step through Perform
 * instead.
 */
#include "game/scripting/actions/MotionActions.h"

#include "game/gameplay/Animate.h"
#include "game/scripting/actions/Push.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

// Compares the squared length, so vectors shorter than about 0.00001 count as zero.
bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

} // namespace

void EasedAction::Describe(Type<EasedAction>& type) {
    type.Base<GameActionDelay>().Field("m_Duration", &EasedAction::m_Duration).Field("m_Ease", &EasedAction::m_Ease);
}

// Getter, setter and target must use the same space; a world target with the local accessors would
// send a parented object to the wrong place.
template <class T> Routine EasedAction::Interpolate(T (Transform::*get)() const, void (Transform::*set)(T), T target) {
    Transform& own = *transform();
    const T start = (own.*get)();
    // The lambda refers to this routine's locals, which stay alive because the routine is
    // suspended here until the animation ends.
    co_await Animate(m_Duration, m_Ease, [&](float t) { (own.*set)(Lerp(start, target, t)); });
}

void MoveAction::Describe(Type<MoveAction>& type) {
    type.Base<EasedAction>()
        .Field("m_ActionMode", &MoveAction::m_ActionMode)
        .Field("m_Position", &MoveAction::m_Position)
        .Field("m_Offset", &MoveAction::m_Offset)
        .Field("m_Target", &MoveAction::m_Target);
}

// These two modes animate the local position, so the object keeps following its parent while it
// moves; Absolute and Target work in world space.
bool MoveAction::IsLocal() const {
    return m_ActionMode == ActionModeRelativeMove::Relative || m_ActionMode == ActionModeRelativeMove::RelativeLegacy;
}

void MoveAction::SetInternal(ActionModeRelativeMove mode, float delay, float duration, Vec3 position, Vec3 offset,
                             Transform* target) {
    // Both lists must keep the same order: delay and duration share a type, as do position and
    // offset, so a swap would still compile.
    std::tie(m_ActionMode, m_Delay, m_Duration, m_Position, m_Offset, m_Target) =
        std::tie(mode, delay, duration, position, offset, target);
}

void MoveAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    RaiseStart();
    // The destination is worked out once, after the delay, so a Target that moves later is not
    // followed.
    CompleteAfter(IsLocal() ? Interpolate(&Transform::LocalPosition, &Transform::SetLocalPosition, Destination())
                            : Interpolate(&Transform::Position, &Transform::SetPosition, Destination()));
}

void MoveAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_ActionMode == ActionModeRelativeMove::Target && !m_Target, "Target is required");
    found.WarnIf(m_ActionMode == ActionModeRelativeMove::Relative && IsZero(m_Offset),
                 "Offset is Zero - Object will not move");
}

Vec3 MoveAction::Destination() const {
    switch (m_ActionMode) {
    // From local (1, 0, 0) an offset of (0, 2, 0) leads to (1, 2, 0), where RelativeLegacy would
    // lead to (0, 2, 0).
    case ActionModeRelativeMove::Relative: return transform()->LocalPosition() + m_Offset;
    case ActionModeRelativeMove::RelativeLegacy: return m_Offset;
    case ActionModeRelativeMove::Target: return m_Target->Position();
    default: return m_Position;
    }
}

void RotateAction::Describe(Type<RotateAction>& type) {
    type.Base<EasedAction>()
        .Field("m_ActionMode", &RotateAction::m_ActionMode)
        .Field("m_Rotation", &RotateAction::m_Rotation)
        .Field("m_Axis", &RotateAction::m_Axis)
        .Field("m_Angle", &RotateAction::m_Angle);
}

void RotateAction::SetInternal(ActionModeRelativeQuaternion mode, Vec3 rotation, float delay, float duration) {
    std::tie(m_ActionMode, m_Rotation, m_Delay, m_Duration) = std::tie(mode, rotation, delay, duration);
}

void RotateAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    RaiseStart();
    CompleteAfter(Interpolate(&Transform::Rotation, &Transform::SetRotation, Destination()));
}

void RotateAction::Diagnose(Diagnostics& found) const {
    // Zero is an error only for Relative; as an absolute rotation it is a valid goal.
    found.ErrorIf(m_ActionMode == ActionModeRelativeQuaternion::Relative && IsZero(m_Rotation),
                  "Rotation is zero - object will not rotate");
    found.ErrorIf(m_ActionMode == ActionModeRelativeQuaternion::RelativeAxis && m_Angle == 0,
                  "Angle is zero - object will not rotate");
}

Quat RotateAction::Destination() const {
    switch (m_ActionMode) {
    // Relative adds Euler angles one by one, so (0, 90, 0) plus (0, 45, 0) gives (0, 135, 0).
    // RelativeAxis multiplies on the right instead, which turns the object about m_Axis in its own
    // frame.
    case ActionModeRelativeQuaternion::Relative: return FromEuler(transform()->EulerAngles() + m_Rotation);
    case ActionModeRelativeQuaternion::RelativeAxis: return transform()->Rotation() * AngleAxis(m_Angle, m_Axis);
    default: return FromEuler(m_Rotation);
    }
}

void ScaleAction::Describe(Type<ScaleAction>& type) {
    type.Base<EasedAction>().Field("m_ActionMode", &ScaleAction::m_ActionMode).Field("m_Scale", &ScaleAction::m_Scale);
}

void ScaleAction::SetInternal(ActionModeRelativeNoTarget mode, Vec3 scale, float delay, float duration) {
    std::tie(m_ActionMode, m_Scale, m_Delay, m_Duration) = std::tie(mode, scale, delay, duration);
}

void ScaleAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    RaiseStart();
    // Relative adds to the present scale and does not multiply: (2, 2, 2) with m_Scale (1, 1, 1)
    // ends at (3, 3, 3). Otherwise the base is zero and m_Scale is itself the goal.
    const Vec3 base = m_ActionMode == ActionModeRelativeNoTarget::Relative ? transform()->LocalScale() : Vec3(0);
    CompleteAfter(Interpolate(&Transform::LocalScale, &Transform::SetLocalScale, base + m_Scale));
}

void ScaleAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_ActionMode == ActionModeRelativeNoTarget::Relative && IsZero(m_Scale),
                  "Scale is zero - object will not scale");
}

void ParentAction::Describe(Type<ParentAction>& type) {
    type.Base<GameActionDelay>()
        .Field("m_ActionMode", &ParentAction::m_ActionMode)
        .Field("m_Parent", &ParentAction::m_Parent);
}

void ParentAction::ExecuteAfterDelay(const TriggerEventArgs&) {
    Perform([this] {
        if (m_ActionMode == ActionModeParent::Parent) {
            transform()->SetParent(m_Parent);
        } else {
            // Unparenting puts the object under the level's root rather than leaving it without a
            // parent, so it still belongs to the level.
            sceneObject()->SetParent(LevelRoot());
        }
    });
}

void ParentAction::Diagnose(Diagnostics& found) const {
    found.ErrorIf(m_ActionMode == ActionModeParent::Parent && !m_Parent, "Parent is required");
}

} // namespace Tovemark::Games::Brantlow::Game
