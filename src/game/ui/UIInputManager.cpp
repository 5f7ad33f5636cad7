/*
 * Relays the actions of the map "UI" to the static signals. OnActivate enables the map, subscribes
 * and then applies the current game state, which may switch the map off again. Mouse clicks go
 * straight through RelayClick, while fingers go through HandleTouch, which follows one touch in
 * m_touch and leaves EndTouch to decide between tap and swipe. The touch outlives its end by a
 * frame, so that others can still ask whether it was a swipe.
 */
#include "game/ui/UIInputManager.h"

#include "engine/core/Time.h"
#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"
#include "game/platform/input/ControllerManager.h"
#include "game/platform/input/Rumble.h"
#include "game/ui/UIResolutionHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

// A stick at rest has no direction, and a tiny deflection should not move the focus.
constexpr float NAVIGATE_THRESHOLD = 0.1f;
/// Average speeds in pixels a second: enough for a swipe when the finger lifts, and while it still moves.
constexpr float SWIPE_SPEED = 500;
constexpr float FLICK_SPEED = 1000;

bool IsTouchMode() {
    return ControllerManager::InputMode() == InputMode::Touch;
}

} // namespace

void UIInputManager::Describe(Type<UIInputManager>& type) {
    type.Field("inputActionAsset", &UIInputManager::m_inputActionAsset)
        .Field("m_PanelSettings", &UIInputManager::m_PanelSettings);
}

// The element is stored before the signal goes out, so listeners already read the new one.
// Registering the focused element again is silent.
void UIInputManager::RegisterFocus(Element* element) {
    if (m_currentFocusedElement != element) {
        m_currentFocusedElement = element;
        OnFocusChanged.Invoke(s_instance, element);
    }
}

// Only the holder of the focus can clear it. If B registers before A unregisters, A's late call
// leaves B focused.
void UIInputManager::UnregisterFocus(const Element* element) {
    if (IsFocused(element)) {
        RegisterFocus(nullptr);
    }
}

void UIInputManager::Rumble() {
    if (s_instance && s_instance->m_lastInputWasTouch) {
        Game::Rumble::Execute(RumbleType::Feedback);
    }
}

void UIInputManager::OnActivate() {
    m_actionUI = m_inputActionAsset->FindActionMap("UI");
    m_actionUI->Enable();
    // Needs m_actionUI, which the lookup above has set.
    SubscribeActions();
    m_subscriptions.Add(Input::OnEvent, Bind(this, &UIInputManager::OnInputEvent));
    if (m_PanelSettings) {
        m_PanelSettings->screenToPanelSpace = &UIResolutionHelper::ScreenToPanelSpaceFunction;
    }
    m_subscriptions.Add(GameStateCore::OnGameStateChanged, Bind(this, &UIInputManager::UpdateActionMapState));
    // The signal tells only of changes, so the state that already holds is applied by hand.
    UpdateActionMapState(this, GameStateCore::CurrentState());
}

void UIInputManager::OnDeactivate() {
    m_subscriptions.Clear();
    // With the subscriptions gone its end would not be heard, and after the next activation the
    // old id would shut out new fingers.
    m_touch.reset();
    if (m_actionUI) {
        m_actionUI->Disable();
    }
}

// Reports a name that the map lacks against the asset's origin, which points to the content that
// has to change.
Ref<InputAction> UIInputManager::RequireAction(std::string_view name) const {
    const Ref<InputAction> action = m_actionUI->FindAction(name);
    if (!action) {
        m_inputActionAsset->Origin().Fail(Format("the map UI has no action '{0}'", name));
    }
    return action;
}

void UIInputManager::SubscribeActions() {
    using Context = const CallbackContext&;
    // The subscription is kept in m_subscriptions, through which OnDeactivate removes it.
    const auto performed = [this](std::string_view name, auto relay) {
        m_subscriptions.Add(RequireAction(name), &InputAction::Performed, Bind(this, relay));
    };
    const auto released = [this](std::string_view name, auto relay) {
        m_subscriptions.Add(RequireAction(name), &InputAction::Canceled, Bind(this, relay));
    };
    // The signal is captured by reference and has to outlive the subscription, as the static
    // signals passed here do.
    const auto to = [this](const ActionSignal& signal, InputType type = InputType::None) {
        return [this, &signal, type](Context context) { Relay(signal, context, type); };
    };
    // In touch mode a release that ends a swipe is dropped. This works because m_touch is kept
    // until the next frame.
    const auto unlessSwipingTo = [this](const ActionSignal& signal) {
        return [this, &signal](Context context) {
            if (!IsTouchMode() || !IsSwipe()) {
                Relay(signal, context);
            }
        };
    };

    performed("Navigate", &UIInputManager::RelayNavigate);
    performed("NavigateFloat", &UIInputManager::RelayNavigate);
    performed("Submit", [this](Context context) { RelayConfirmation(context, true); });
    performed("Cancel", [this](Context context) { RelayConfirmation(context, false); });
    performed("Option", to(OnOption, InputType::Option));
    performed("Action", to(OnAction, InputType::Action));
    performed("ShoulderL", to(OnShoulderL, InputType::ShoulderL));
    performed("ShoulderR", to(OnShoulderR, InputType::ShoulderR));
    performed("Point", to(OnPoint));
    // Clicks act on release, through Canceled, whereas the keys and buttons above act when
    // performed.
    released("Click", &UIInputManager::RelayClick);
    performed("ScrollWheel", to(OnScrollWheel));
    released("MiddleClick", unlessSwipingTo(OnMiddleClick));
    released("RightClick", unlessSwipingTo(OnRightClick));
    performed("Pause", to(OnPause, InputType::Menu));
    performed("Unpause", to(OnUnpause));
    performed("Touch", &UIInputManager::HandleTouch);
}

// With InputType::None, as for pointing and scrolling, OnPressed stays silent.
void UIInputManager::Relay(const ActionSignal& signal, const CallbackContext& context, InputType type) const {
    signal.Invoke(this, context);
    if (type != InputType::None) {
        OnPressed.Invoke(this, type);
    }
}

void UIInputManager::RelayNavigate(const CallbackContext& context) const {
    Relay(OnNavigate, context);
    // OnNavigate gets each value, but a direction needs a length above the threshold: (0.05, 0.05)
    // is about 0.07 long and gives none.
    if (glm::length(context.ReadVector()) > NAVIGATE_THRESHOLD) {
        OnNavigate2D.Invoke(this, ToDirection2D(context.ReadVector()));
    }
}

// With PS4JA the two are swapped, type included: the action Submit gives true != true, which is
// false, and so raises OnCancel, while Cancel raises OnSubmit.
void UIInputManager::RelayConfirmation(const CallbackContext& context, bool isSubmit) const {
    // That family of pads confirms and cancels with each other's buttons.
    if (isSubmit != (ControllerManager::InputMode() == InputMode::PS4JA)) {
        Relay(OnSubmit, context, InputType::Submit);
    } else {
        Relay(OnCancel, context, InputType::Cancel);
    }
}

// In touch mode EndTouch raises these signals once it knows that the touch was a tap; raising them
// here too would count it twice.
void UIInputManager::RelayClick(const CallbackContext& context) const {
    if (!IsTouchMode()) {
        Relay(OnClick, context);
        OnClickPosition.Invoke(this, RequireAction("Point")->ReadVector());
    }
}

// Within one frame this divides by 0 on purpose: any movement is then fast enough, and none never is.
float UIInputManager::TrackedTouch::Speed() const {
    // The average since the finger came down, not the momentary speed: 300 pixels in half a second
    // are 600. A finger that rests grows slower. Unscaled time keeps this right while the game is
    // paused.
    return glm::distance(start, position) / static_cast<float>(Time::UnscaledNow() - startTime);
}

bool UIInputManager::IsSwipe() const {
    const Vec2 travel = m_touch ? glm::abs(m_touch->position - m_touch->start) : Vec2(0);
    // The sideways part must be at least half the vertical one: (100, 150) passes, as 100 >= 75,
    // but (60, 200) does not. Without a tracked touch the answer is false.
    return m_touch && m_touch->Speed() >= SWIPE_SPEED && travel.x >= 0.5f * travel.y;
}

// Runs for each change of a touch. Began starts the tracking, later phases update it, and Ended or
// Canceled hands over to EndTouch.
void UIInputManager::HandleTouch(const CallbackContext& context) {
    const TouchState& touch = context.touch;
    if (!IsTouchMode()) {
        // The tracked finger may be lifting now, and would otherwise shut out every later one.
        m_touch.reset();
        return;
    }
    // Other fingers are ignored until the tracked touch has been cleared.
    if (m_touch && m_touch->id != touch.touchId) {
        return;
    }
    // Comes before the phases are told apart, so that speed and travel include the latest point.
    if (m_touch) {
        m_touch->position = touch.position;
    }

    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        EndTouch(context);
    } else if (touch.phase != TouchPhase::Began) {
        // While the finger still moves only a flick counts; a slower swipe waits for EndTouch. A
        // touch whose beginning was not heard has no m_touch, and IsSwipe then keeps Speed from
        // being reached.
        if (IsSwipe() && m_touch->Speed() >= FLICK_SPEED) {
            ReportSwipe();
        }
        OnTouchMove.Invoke(this, touch.position);
    } else if (!m_touch) {
        m_touch = {touch.touchId, touch.position, touch.position, Time::UnscaledNow()};
        OnTouchDown.Invoke(this, touch.position);
    }
}

// A swipe is reported unless it already was. A touch that was never reported counts as a tap. One
// that was reported as a flick but has since slowed below a swipe raises nothing, so it does not
// click.
void UIInputManager::EndTouch(const CallbackContext& context) {
    if (IsSwipe()) {
        ReportSwipe();
    } else if (!m_touch || !m_touch->isReported) {
        Relay(OnClick, context);
        OnClickPosition.Invoke(this, context.touch.position);
        OnTouchUp.Invoke(this, context.touch.position);
    }
    // Not cleared at once, since IsSwiping has to answer for the rest of this frame.
    StartRoutine(ResetSwipe());
}

// The flag lets each touch report one swipe at most. Callers make sure through IsSwipe that
// m_touch is set.
void UIInputManager::ReportSwipe() {
    if (!std::exchange(m_touch->isReported, true)) {
        // The sign comes from the whole travel: true when the finger is to the right of where it
        // started.
        OnSwipe.Invoke(this, ToDirection1D(m_touch->position.x > m_touch->start.x));
    }
}

Routine UIInputManager::ResetSwipe() {
    co_await Yield::NextFrame;
    m_touch.reset();
}

// A delta event clears the flag and any other sets it. Devices other than mouse and touchscreen
// leave it as it was.
void UIInputManager::OnInputEvent(const InputEvent& event) {
    if (event.device.Kind() == DeviceKind::Mouse || event.device.Kind() == DeviceKind::Touchscreen) {
        m_lastInputWasTouch = !event.isDelta;
    }
}

void UIInputManager::UpdateActionMapState(const Sender&, GameState state) {
    if ((state == GameState::LevelLoading || state == GameState::GameScene) && !LevelState::IsCreditsLevel()) {
        m_actionUI->Disable();
        // The end of a touch that is under way will not be heard.
        m_touch.reset();
    } else if (!m_actionUI->Enabled()) {
        m_actionUI->Enable();
    }
}

} // namespace Tovemark::Games::Brantlow::UI
