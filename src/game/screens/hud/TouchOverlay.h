#pragma once

#include "engine/input/InputActionAsset.h"
#include "game/content/GroundColorHelper.h"
#include "game/model/GameState.h"
#include "game/screens/hud/HudLayer.h"
#include "game/ui/controls/ImageButton.h"

namespace Tovemark::Games::Brantlow::UI {

/// The touch controls: a finger held on one of two zones rocks the swing, and a tap anywhere else throws a shoe.
class TouchOverlay : public HudLayer {
public:
    static inline Signal<> OnShoot;
    static inline Signal<> OnReplayPressed;
    /// In the credits level the pause button skips the roll instead, and raises this too.
    static inline Signal<> OnPausePressed;

    static void Describe(Type<TouchOverlay>& type) { type.Field("inputActionAsset", &TouchOverlay::inputActionAsset); }

    /// From -1, left, to 1.
    static float SwingValue() { return s_swingValue; }
    static void SetSwingValue(float value) { s_swingValue = value; }

    /// What its input asset lacks of the action map and action that it listens to, if anything. Activating it then
    /// throws ContentError.
    std::optional<std::string> MissingInput() const;

private:
    struct SwingZone {
        void Find(const Element& root, const std::string& name);
        void Hold(int touch);
        void Release();

        Ref<Element> area;
        Ref<Element> visual;
        /// The touch that holds it.
        std::optional<int> touchId;
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsSuspended() const;
    void OnTouch(const CallbackContext& context);
    void OnTouchDown(const TouchState& touch, bool isHold);
    void OnTouchUp(const TouchState& touch);
    void ShowShootVisualAt(Vec2 screenPosition);
    Routine HideShootVisualAfterDelay(float delay);

    void OnGameStateChanged(const Sender&, GameState state);
    void OnGroundColorChanged(const Sender&, GroundColorHelper::GroundColorChange change);
    void SetGoalProgressing(bool progressing);
    void Refresh();
    void UpdateOverlayVisibility();
    void UpdateCreditsButtons();
    void HandlePauseButtonPress();
    void HandleReplayButtonPress();

    static inline float s_swingValue = 0;

    Ref<InputActionAsset> inputActionAsset;
    Ref<InputActionMap> m_actionUI;
    Ref<ImageButton> m_pauseButton;
    Ref<ImageButton> m_replayButton;
    SwingZone m_left;
    SwingZone m_right;
    bool m_isOverlayHidden = false;
    bool m_isGoalProgressing = false;
    bool m_hasUsedCreditsSkip = false;
    Ref<Element> m_shootVisual;
    RoutineHandle m_shootVisualRoutine;
};

} // namespace Tovemark::Games::Brantlow::UI
