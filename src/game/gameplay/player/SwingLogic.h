#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Pushes the swing. The input is eased into a drive that animates the rider, and the push has the same strength
/// whatever the drive's size, so it goes on until the ease after a release has run out.
class SwingLogic : public SuperBehaviour {
public:
    static void Describe(Type<SwingLogic>& type);

    static bool ZizaIsFlying();

private:
    void OnCreate() override { m_swingSet = GetComponent<Rigidbody>(); }
    void OnFrame() override;
    void OnFixedStep() override;

    Ref<Rigidbody> m_swingSet;
    /// The drive, -10 to 10.
    float m_swingDirection = 0;
    float m_swingInputNow = 0;
    double m_startTime = 0;
    float m_startValue = 0;
    float m_SwingThrust = 4;
    /// The length of one ease.
    float m_SwingSpeed = 1;
    Ref<Animator> m_AnimatorSwing;
};

} // namespace Tovemark::Games::Brantlow::Game
