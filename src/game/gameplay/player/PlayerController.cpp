/*
 * Shows and undoes the failed state: on ScoreManager::OnFail the swing is moved away while the
 * game-over picture fades in, and on entering GameScene both changes are reversed. The moves and
 * the closing fade are routines that run on over several frames. Both child objects are looked up
 * on the first frame, and Fail and ResetFailState skip whichever is not set.
 */
#include "game/gameplay/player/PlayerController.h"

#include "engine/animation/Tween.h"
#include "game/gameplay/Animate.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::Game {

void PlayerController::Fail() {
    if (m_swingObject) {
        StartRoutine(MoveToYThenX(m_swingObject->transform(), -5, -5, 0.05f, 0.05f, Ease::OutExpo));
    }
    if (m_gameOverSpriteRenderer) {
        m_gameOverSpriteRenderer->sceneObject()->SetActive(true);
        FadeGameOver(1, 0.1f);
    }
}

void PlayerController::ResetFailState() {
    constexpr float HOME_HEIGHT = 0.0088984966f;
    if (m_swingObject) {
        StartRoutine(MoveToYThenX(m_swingObject->transform(), HOME_HEIGHT, 0, 0.5f, 0.5f, Ease::InQuart));
    }
    // Entering GameScene without a failure before it finds the picture inactive and starts no
    // fade.
    if (m_gameOverSpriteRenderer && m_gameOverSpriteRenderer->sceneObject()->ActiveSelf()) {
        StartRoutine(ResetFailStateRoutine());
    }
}

Routine PlayerController::MoveToYThenX(Ref<Transform> target, float targetY, float targetX, float durationY,
                                       float durationX, Ease ease) {
    // The second move waits for the first, so the durations add up: 0.1 for Fail, 1 for
    // ResetFailState.
    co_await MoveAlong(target, 1, targetY, durationY, ease);
    co_await MoveAlong(target, 0, targetX, durationX, ease);
}

void PlayerController::OnActivate() {
    GameStateCore::OnGameStateChanged += Bind(this, &PlayerController::OnGameStateChanged);
    ScoreManager::OnFail += Bind(this, &PlayerController::Fail);
}

void PlayerController::OnDeactivate() {
    GameStateCore::OnGameStateChanged -= Bind(this, &PlayerController::OnGameStateChanged);
    ScoreManager::OnFail -= Bind(this, &PlayerController::Fail);
}

void PlayerController::OnFirstFrame() {
    m_swingObject = sceneObject()->Find("Swing");
    const Ref<SceneObject> gameOver = sceneObject()->Find("GameOver");
    m_gameOverSpriteRenderer = gameOver->GetComponent<SpriteRenderer>();
    gameOver->SetActive(false);
}

void PlayerController::OnGameStateChanged(const Sender&, GameState state) {
    if (state == GameState::GameScene) {
        ResetFailState();
    }
}

void PlayerController::FadeGameOver(float alpha, float duration) {
    SpriteRenderer* picture = m_gameOverSpriteRenderer;
    // Starts from the alpha shown at the moment, not from a fixed 0 or 1.
    Tween::Value(picture->Alpha(), alpha, duration, Bind(picture, &SpriteRenderer::SetAlpha));
}

Routine PlayerController::ResetFailStateRoutine() {
    constexpr float FADE_TIME = 0.5f;
    FadeGameOver(0, FADE_TIME);
    // The object stays active until the fade is over; switched off at once, the picture would
    // vanish without fading.
    co_await Yield::WaitSeconds(FADE_TIME);
    m_gameOverSpriteRenderer->sceneObject()->SetActive(false);
}

} // namespace Tovemark::Games::Brantlow::Game
