#pragma once

#include "engine/input/InputActionAsset.h"
#include "engine/ui/UiPanel.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/Direction.h"
#include "game/model/GameState.h"
#include "game/model/InputType.h"
#include "game/ui/Subscriptions.h"

namespace Tovemark::Games::Brantlow::UI {

/// Where menu input enters the user interface: it turns the action map "UI" into static signals, tells taps from
/// swipes, and keeps the one focused element of the application. The map is off while a level loads or is played,
/// the credits excepted. It outlives scenes. Points are pixels from the bottom left.
class UIInputManager : public SingletonBehaviour<UIInputManager> {
public:
    using ActionSignal = Signal<CallbackContext>;

    static void Describe(Type<UIInputManager>& type);

    static inline ActionSignal OnNavigate, OnSubmit, OnCancel, OnOption, OnAction, OnShoulderL, OnShoulderR, OnPoint,
        OnClick, OnScrollWheel, OnMiddleClick, OnRightClick, OnPause, OnUnpause;
    static inline Signal<Direction2D> OnNavigate2D;
    static inline Signal<Ref<Element>> OnFocusChanged;
    /// Follows the signal of the action itself.
    static inline Signal<InputType> OnPressed;
    static inline Signal<Direction1D> OnSwipe;
    static inline Signal<Vec2> OnClickPosition, OnTouchDown, OnTouchMove, OnTouchUp;

    // An element registers and unregisters only itself. All of this works without an instance.
    static Ref<Element> CurrentFocusedElement() { return m_currentFocusedElement; }
    static void RegisterFocus(Element* element);
    static void UnregisterFocus(const Element* element);
    static bool IsFocused(const Element* element) { return element && m_currentFocusedElement == element; }

    /// The pulse that answers a press, given only when the last input came from a finger or the mouse.
    static void Rumble();
    /// Still true in the frame in which the finger lifts, so that what lies under it can ignore the release.
    static bool IsSwiping() { return s_instance && s_instance->IsSwipe(); }

    bool IsSwipe() const;
    Ref<InputActionAsset> InputActionAssetInternal() const { return m_inputActionAsset; }

private:
    /// The finger that came down first.
    struct TrackedTouch {
        int id;
        Vec2 start;
        Vec2 position;
        double startTime;
        bool isReported = false;

        float Speed() const;
    };

    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    void OnActivate() override;
    void OnDeactivate() override;

    void SubscribeActions();
    Ref<InputAction> RequireAction(std::string_view name) const;
    void Relay(const ActionSignal& signal, const CallbackContext& context, InputType type = InputType::None) const;
    void RelayNavigate(const CallbackContext& context) const;
    void RelayConfirmation(const CallbackContext& context, bool isSubmit) const;
    void RelayClick(const CallbackContext& context) const;
    void HandleTouch(const CallbackContext& context);
    void EndTouch(const CallbackContext& context);
    void ReportSwipe();
    Routine ResetSwipe();
    void OnInputEvent(const InputEvent& event);
    void UpdateActionMapState(const Sender&, GameState state);

    static inline Ref<Element> m_currentFocusedElement;

    Ref<InputActionAsset> m_inputActionAsset;
    Ref<PanelSettings> m_PanelSettings;
    Ref<InputActionMap> m_actionUI;
    Subscriptions m_subscriptions;
    std::optional<TrackedTouch> m_touch;
    bool m_lastInputWasTouch = false;
};

} // namespace Tovemark::Games::Brantlow::UI
