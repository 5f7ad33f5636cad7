#pragma once

#include "engine/render/Camera.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/save/SaveGameOption.h"

namespace Tovemark::Engine {
class Animator;
}

namespace Tovemark::Games::Brantlow::UI {
class Success;
}

namespace Tovemark::Games::Brantlow::Game {

class LevelManager;

/// Celebrates a goal with a slow-motion close-up in a comic frame, during which a timed run's clock is paused.
class SuccessEffect : public SingletonBehaviour<SuccessEffect> {
public:
    static void Describe(Type<SuccessEffect>& type);

    /// Without a point it looks at the world's origin. Celebrations may overlap.
    static void RunGoalEffect(std::optional<Vec3> shoeCollisionPoint, int goalIndex, int textIndex);

    bool IsRunning() const { return m_isRunning; }
    /// Cuts a celebration short; false when there is none.
    bool HandleEarlyExit();
    void StartSlowMotion() const;
    static void StopSlowMotion();
    /// The frames move only when the player wants all effects.
    void UpdateEffectMode();

    /// Set by a celebration, and cleared by the level manager once the level is gone.
    bool isSuccessful = false;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnSettingsUpdated(const Sender&, SaveGameOption) { UpdateEffectMode(); }

    Routine Goal(Vec3 shoeCollisionPoint, int goalIndex, int textIndex);
    void ShowGoalText(int goalIndex, int textIndex);
    void ShowCloseUp(Vec3 point);
    void EndCelebration();
    void ResetStateToNormal();

    Ref<SceneObject> m_mainCamera;
    bool m_isRunning = false;
    std::vector<Ref<Animator>> m_animators;
    float initialDelay = 0;
    float effectDuration = 0;
    float slowmotionSpeed = 1;
    Ref<SceneObject> overlayCamera;
    float fovNormal = 0;
    float fovZoom = 0;
    float textDuration = 0;
    Ref<UI::Success> m_SuccessUI;
    Ref<SceneObject> overlay;
    std::vector<Ref<SceneObject>> overlayStyle;
    Ref<LevelManager> levelManager;
    Ref<Camera> overlayRigCamera;
    int randomOverlay = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
