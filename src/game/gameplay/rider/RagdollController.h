#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Switches a character between its animator, with one collider for the whole, and limp limbs with their own.
class RagdollController : public SuperBehaviour {
public:
    static void Describe(Type<RagdollController>& type);

    /// Collects the rig's active limbs, but not those tagged "Ignored".
    void GetRagdollBits();
    void RagdollModeOn() { SetLimp(true); }
    void RagdollModeOff() { SetLimp(false); }

private:
    void OnFirstFrame() override;
    void SetLimp(bool limp);

    Ref<Collider> mainCollider;
    Ref<SceneObject> characterRig;
    Ref<Animator> characterAnimator;
    bool isRagdollOnStart = false;
    std::vector<Ref<Collider>> m_ragdollColliders;
    std::vector<Ref<Rigidbody>> m_limbsRigidbodies;
};

} // namespace Tovemark::Games::Brantlow::Game
