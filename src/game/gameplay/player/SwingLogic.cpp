/*
 * Turns the player's input into a force on the swing's rigid body. OnFrame reads the input and
 * eases m_swingDirection towards it; OnFixedStep takes the sign of that value for the push and
 * hands the value itself to the animator.
 */
#include "game/gameplay/player/SwingLogic.h"

#include "engine/animation/Ease.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/player/InputManager.h"
#include "game/gameplay/shoes/ShoeManager.h"
#include "game/platform/input/ControllerManager.h"
#include "game/screens/hud/Tutorial.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

float ReadInput() {
    const bool maySwing = GameManager::IsPlaying() || GameManager::State() == GameState::ScoreState;
    // Reads as a release, so the drive eases out instead of stopping dead.
    if (!maySwing || SwingLogic::ZizaIsFlying()) {
        return 0;
    }
    return ControllerManager::InputMode() == InputMode::Touch ? InputManager::TouchSwingInputValue()
                                                              : InputManager::Instance()->SwingInputValue();
}

} // namespace

void SwingLogic::Describe(Type<SwingLogic>& type) {
    type.Field("m_SwingThrust", &SwingLogic::m_SwingThrust)
        .Field("m_SwingSpeed", &SwingLogic::m_SwingSpeed)
        .Field("m_AnimatorSwing", &SwingLogic::m_AnimatorSwing);
}

bool SwingLogic::ZizaIsFlying() {
    return ShoeManager::Instance()->ZizaIsFlying();
}

void SwingLogic::OnFrame() {
    constexpr float FULL_DRIVE = 10;
    // Each change of input starts a new ease from the drive reached so far. Let go at 8, and the
    // drive runs from 8 towards 0 without a jump.
    if (const float input = ReadInput(); input != m_swingInputNow) {
        m_swingInputNow = input;
        m_startTime = Time::Now();
        m_startValue = m_swingDirection;
    }
    const float eased = Evaluate(Ease::OutExpo, static_cast<float>(Time::Now() - m_startTime) / m_SwingSpeed);
    m_swingDirection = Lerp(m_startValue, m_swingInputNow * FULL_DRIVE, eased);
}

void SwingLogic::OnFixedStep() {
    // The ease nears its end ever more slowly. The tail has to be cut off, since even a tiny drive
    // would push with full thrust.
    if (std::abs(m_swingDirection) < 0.001f) {
        m_swingDirection = 0;
        return;
    }
    m_swingSet->AddForce(transform()->Forward() * std::copysign(m_SwingThrust, m_swingDirection));
    if (m_AnimatorSwing) {
        m_AnimatorSwing->SetFloat("swingDirection", m_swingDirection);
    }
    if (LevelState::IsTutorial()) {
        UI::Tutorial::ReportSwingAngle(transform()->EulerAngles().x);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
