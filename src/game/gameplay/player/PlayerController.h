#pragma once

#include "engine/animation/Ease.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Sender.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/model/GameState.h"

namespace Tovemark::Games::Brantlow::Game {

/// Swaps its child "Swing" for the picture on its child "GameOver" when the giant shoe lands, and back when play
/// resumes.
class PlayerController : public SuperBehaviour {
public:
    void Fail();
    void ResetFailState();

    /// In world space.
    static Routine MoveToYThenX(Ref<Transform> target, float targetY, float targetX, float durationY, float durationX,
                                Ease ease);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnGameStateChanged(const Sender&, GameState state);

    void FadeGameOver(float alpha, float duration);
    Routine ResetFailStateRoutine();

    Ref<SceneObject> m_swingObject;
    Ref<SpriteRenderer> m_gameOverSpriteRenderer;
};

} // namespace Tovemark::Games::Brantlow::Game
