/*
 * Gathers the colliders and rigidbodies of a character's rig once and then flips them all
 * together, against the animator, the main collider and the character's own body. The first frame
 * collects the limbs and sets the starting state.
 */
#include "game/gameplay/rider/RagdollController.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

template <class T> std::vector<Ref<T>> PartsOf(const SceneObject& rig) {
    std::vector<Ref<T>> parts = rig.GetComponentsInChildren<T>();
    // Tagged parts are left out of both lists, so SetLimp never touches them through the limbs.
    std::erase_if(parts, [](const Ref<T>& part) { return part->sceneObject()->CompareTag("Ignored"); });
    return parts;
}

} // namespace

void RagdollController::Describe(Type<RagdollController>& type) {
    type.Field("mainCollider", &RagdollController::mainCollider)
        .Field("characterRig", &RagdollController::characterRig)
        .Field("characterAnimator", &RagdollController::characterAnimator)
        .Field("isRagdollOnStart", &RagdollController::isRagdollOnStart);
}

void RagdollController::OnFirstFrame() {
    // Has to come first: SetLimp goes through these lists, and while they are empty no limb would
    // change.
    GetRagdollBits();
    SetLimp(isRagdollOnStart);
}

void RagdollController::GetRagdollBits() {
    m_ragdollColliders = PartsOf<Collider>(*characterRig);
    m_limbsRigidbodies = PartsOf<Rigidbody>(*characterRig);
}

void RagdollController::SetLimp(bool limp) {
    characterAnimator->SetEnabled(!limp);
    for (const Ref<Collider>& collider : m_ragdollColliders) {
        collider->SetEnabled(limp);
    }
    for (const Ref<Rigidbody>& limb : m_limbsRigidbodies) {
        // Kinematic limbs follow the animator; freed ones are moved by physics.
        limb->SetIsKinematic(!limp);
    }
    // Last, since these two may be among the limbs as well.
    if (mainCollider) {
        mainCollider->SetEnabled(!limp);
    }
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        body->SetIsKinematic(limp);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
