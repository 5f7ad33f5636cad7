#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Tovemark::Engine {

/// The pose of a scene object; every object has exactly one. World values are worked out when asked for, and kept.
/// Writing a value that is already there changes nothing, and a scale of 0 never gives NaN.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    /// A product of quaternions, never rebuilt from a matrix, so its sign is continuous.
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Signed; exact unless a rotated child lies under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = Axis::UP) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Along an axis of scale 0 the result is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its earlier values whenever the world pose may have changed.
    std::uint32_t Revision() const { return World().revision; }

    Ref<Transform> Parent() const;
    /// With `keepWorldPose` the local values change so that the object stays where it is.
    void SetParent(Transform* parent, bool keepWorldPose = true);

private:
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = NO_ROTATION;
        std::uint32_t revision = 0;
        bool stale = true;
    };

    const WorldPose& World() const {
        if (m_world.stale) {
            UpdateWorld();
        }
        return m_world;
    }
    void KeepWorldPose(Vec3 position, Quat rotation, Vec3 scale);
    void UpdateWorld() const;
    void Invalidate();
    const Transform* ParentOrNull() const;

    Vec3 m_localPosition{0};
    Quat m_localRotation = NO_ROTATION;
    Vec3 m_localScale{1};
    mutable WorldPose m_world;
};

} // namespace Tovemark::Engine
