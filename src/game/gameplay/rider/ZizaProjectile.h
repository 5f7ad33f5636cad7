#pragma once

#include "game/gameplay/rider/RagdollController.h"
#include "game/model/Projectile.h"

namespace Tovemark::Games::Brantlow::Game {

/// The rider, thrown off the swing. She leans into her flight and goes limp when she lands; the thrower removes her.
class ZizaProjectile : public Projectile {
public:
    static void Describe(Type<ZizaProjectile>& type);

    bool IsArmed() const override { return m_isArmed; }
    void Disarm() override { m_isArmed = false; }
    void Destroy() override {}

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnFirstFrame() override;
    void Tick() override;
    Routine UnarmAfterDelay(float delay);

    bool m_isArmed = true;
    bool m_hasCollided = false;
    float m_previousAlpha = 0;
    Ref<Rigidbody> m_rigidbody;
    Ref<RagdollController> m_RagdollController;
    Ref<Animator> m_Animator;
    Ref<Transform> m_modelTransform;
};

} // namespace Tovemark::Games::Brantlow::Game
