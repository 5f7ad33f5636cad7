#pragma once

#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Keeps its object on a bone of an animated character.
class FollowBone : public SuperBehaviour {
public:
    static void Describe(Type<FollowBone>& type) {
        type.Field("m_bone", &FollowBone::m_bone)
            .Field("m_offset", &FollowBone::m_offset)
            .Field("m_rotationOffset", &FollowBone::m_rotationOffset)
            .Field("m_followPhysics", &FollowBone::m_followPhysics);
    }

private:
    void OnFrame() override { FollowIf(!m_followPhysics); }
    void OnLateFrame() override { FollowIf(m_followPhysics); }

    void FollowIf(bool isDue) {
        if (isDue && m_bone) {
            transform()->SetPositionAndRotation(m_bone->Position() + m_bone->Rotation() * m_offset,
                                                m_bone->Rotation() * FromEuler(m_rotationOffset));
        }
    }

    Ref<Transform> m_bone;
    Vec3 m_offset{0};
    Vec3 m_rotationOffset{0};
    /// Follows after the frame's animation instead of before it.
    bool m_followPhysics = false;
};

} // namespace Tovemark::Games::Brantlow::Game
