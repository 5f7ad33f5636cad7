/*
 * Turns touches into a swing direction and shots. OnTouch passes each touch on as down or up, the
 * two zones remember by id which finger holds them, and OnFrame moves the shared swing value
 * towards the side held. IsSuspended governs both input and visibility: while it is true touches
 * are ignored and the overlay is hidden. Level, game state and input mode signals refresh the
 * overlay, and each frame checks it again.
 */
#include "game/screens/hud/TouchOverlay.h"

#include "engine/core/Time.h"
#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"
#include "game/platform/input/ControllerManager.h"
#include "game/screens/credits/Credits.h"
#include "game/ui/UIResolutionHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr float SWING_RATE = 50;
constexpr float IDLE_OPACITY = 0.7f;
constexpr auto MARKER_SHOWN = "shoot-visual--active";
constexpr auto ACTION_MAP = "GameplayTouch";
constexpr auto TOUCH_ACTION = "Touch";

/// Edges count as inside.
bool IsOver(const Element* element, Vec2 screenPosition) {
    if (!element) {
        return false;
    }
    const Vec2 local = UIResolutionHelper::ChangeCoordinatesTo(element, screenPosition);
    const Vec2 size = element->Layout().Size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

} // namespace

void TouchOverlay::SwingZone::Find(const Element& root, const std::string& name) {
    area = root.Find(name + "Button");
    visual = root.Find(name + "Visual");
    // A zone without a drawing of its own styles its touch area instead. If neither is found,
    // IsOver is false for the null area, so Hold is not reached and the null visual is not used.
    visual = visual ? visual : area;
}

// A later finger takes the zone over. When the earlier one lifts, its id no longer matches and the
// zone stays held.
void TouchOverlay::SwingZone::Hold(int touch) {
    touchId = touch;
    SetLook(*visual, Vec2(0.85f), 0.95f);
}

void TouchOverlay::SwingZone::Release() {
    // The test is whether an id was stored, not its value, so touch 0 counts as a holder too. A
    // zone that was not held keeps its look.
    if (std::exchange(touchId, std::nullopt)) {
        SetLook(*visual, Vec2(1), IDLE_OPACITY);
    }
}

void TouchOverlay::OnCreate() {
    HudLayer::OnCreate();
    m_pauseButton = m_root->Find<ImageButton>("PauseButton");
    m_replayButton = m_root->Find<ImageButton>("ReplayButton");
    m_left.Find(*m_root, "SwingL");
    m_right.Find(*m_root, "SwingR");
    m_shootVisual = m_root->Find("ShootButton");
    if (m_shootVisual) {
        // The marker is placed under the finger, so it must not catch presses meant for the
        // controls.
        m_shootVisual->SetPicking(PickingMode::Ignore);
        m_shootVisual->RemoveClass(MARKER_SHOWN);
    }
}

std::optional<std::string> TouchOverlay::MissingInput() const {
    if (!inputActionAsset) {
        return "inputActionAsset is not set";
    }
    const Ref<InputActionMap> map = inputActionAsset->FindActionMap(ACTION_MAP);
    if (!map || !map->FindAction(TOUCH_ACTION)) {
        return Format("the input asset {0} has no action map '{1}' with an action '{2}'", inputActionAsset->Name(),
                      ACTION_MAP, TOUCH_ACTION);
    }
    return std::nullopt;
}

void TouchOverlay::OnActivate() {
    // Checked before anything is connected, since the lines below use the map and its action
    // without a test for null.
    if (const std::optional<std::string> missing = MissingInput()) {
        throw ContentError(LogName() + ": " + *missing);
    }
    m_actionUI = inputActionAsset->FindActionMap(ACTION_MAP);
    m_whileActive.Add(m_actionUI->FindAction(TOUCH_ACTION), &InputAction::Performed,
                      Bind(this, &TouchOverlay::OnTouch));
    m_actionUI->Enable();
    m_whileActive.Add(GameStateCore::OnGameStateChanged, Bind(this, &TouchOverlay::OnGameStateChanged));
    m_whileActive.Add(LevelState::OnGoalProgressed, Bind(this, [this] { SetGoalProgressing(true); }));
    m_whileActive.Add(LevelState::OnGoalProgressFinished, Bind(this, [this] { SetGoalProgressing(false); }));
    m_whileActive.Add(LevelState::OnLevelStarted, Bind(this, &TouchOverlay::Refresh));
    m_whileActive.Add(LevelState::OnLevelEnded, Bind(this, &TouchOverlay::Refresh));
    m_whileActive.Add(GroundColorHelper::OnGroundColorChanged, Bind(this, &TouchOverlay::OnGroundColorChanged));
    m_whileActive.Add(ControllerManager::OnInputModeChanged,
                      BindIgnoringArguments(this, &TouchOverlay::UpdateOverlayVisibility));
    m_whileActive.Add(m_pauseButton, &ButtonBase::OnPress, Bind(this, &TouchOverlay::HandlePauseButtonPress));
    m_whileActive.Add(m_replayButton, &ButtonBase::OnPress, Bind(this, &TouchOverlay::HandleReplayButtonPress));
}

void TouchOverlay::OnDeactivate() {
    HudLayer::OnDeactivate();
    if (m_actionUI) {
        m_actionUI->Disable();
    }
}

void TouchOverlay::OnFirstFrame() {
    UpdateCreditsButtons();
}

// Visibility comes first, so a suspension that starts now frees the zones before the direction is
// read. Holding both zones gives 0, the same as holding none. At 60 frames a second a step is at
// most 50 / 60, about 0.83, so the swing goes from 0 to 1 in two frames.
void TouchOverlay::OnFrame() {
    UpdateOverlayVisibility();
    const int direction = int{m_right.touchId.has_value()} - int{m_left.touchId.has_value()};
    s_swingValue = MoveTowards(s_swingValue, static_cast<float>(direction), SWING_RATE * Time::Delta());
}

bool TouchOverlay::IsSuspended() const {
    const GameState state = GameStateCore::CurrentState();
    return ControllerManager::InputMode() != InputMode::Touch || m_isGoalProgressing ||
           state == GameState::ScoreState || state == GameState::FailState || state == GameState::PauseMenu;
}

void TouchOverlay::OnTouch(const CallbackContext& context) {
    const TouchPhase phase = context.touch.phase;
    if (IsSuspended() || phase == TouchPhase::None) {
        return;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        OnTouchUp(context.touch);
    } else {
        OnTouchDown(context.touch, phase != TouchPhase::Began);
    }
}

void TouchOverlay::OnTouchDown(const TouchState& touch, bool isHold) {
    bool isOnControl = IsOver(m_pauseButton, touch.position) || IsOver(m_replayButton, touch.position);
    // Both zones are looked at even after a hit, so a finger that slides from one to the other
    // holds the new one and lets go of the old in the same call.
    for (SwingZone* zone : {&m_left, &m_right}) {
        if (IsOver(zone->area, touch.position)) {
            zone->Hold(touch.touchId);
            isOnControl = true;
        } else if (zone->touchId == touch.touchId) {
            zone->Release();
        }
    }
    // Only the start of a touch can shoot, so a finger dragged off a zone or a button does not
    // throw a shoe.
    if (!isOnControl && !isHold) {
        ShowShootVisualAt(touch.position);
        OnShoot.Invoke();
    }
}

// The finger is matched by id and not by place, so lifting it outside the zone still frees the
// zone.
void TouchOverlay::OnTouchUp(const TouchState& touch) {
    for (SwingZone* zone : {&m_left, &m_right}) {
        if (zone->touchId == touch.touchId) {
            zone->Release();
        }
    }
}

void TouchOverlay::ShowShootVisualAt(Vec2 screenPosition) {
    if (m_shootVisual) {
        const Vec2 point = UIResolutionHelper::ChangeCoordinatesTo(m_root, screenPosition);
        m_shootVisual->SetStyle(Style::Left, point.x);
        m_shootVisual->SetStyle(Style::Top, point.y);
        m_shootVisual->AddClass(MARKER_SHOWN);
        // The pending hide is stopped so that it cannot cut a new marker short: with taps at 0 and
        // 0.15 seconds the marker goes at 0.35, not at 0.2.
        m_shootVisualRoutine.Stop();
        m_shootVisualRoutine = StartRoutine(HideShootVisualAfterDelay(0.2f));
    }
}

Routine TouchOverlay::HideShootVisualAfterDelay(float delay) {
    co_await Yield::WaitSeconds(delay);
    m_shootVisual->RemoveClass(MARKER_SHOWN);
}

void TouchOverlay::OnGameStateChanged(const Sender&, GameState state) {
    if (m_pauseButton) {
        m_pauseButton->SetStyle(Style::Opacity, state == GameState::PauseMenu ? 0 : IDLE_OPACITY);
        Refresh();
    }
}

void TouchOverlay::OnGroundColorChanged(const Sender&, GroundColorHelper::GroundColorChange change) {
    for (const Ref<ImageButton>& button : {m_pauseButton, m_replayButton}) {
        if (button) {
            MatchGround(*button, "touch-button", change.Color);
        }
    }
}

void TouchOverlay::SetGoalProgressing(bool progressing) {
    m_isGoalProgressing = progressing;
    UpdateOverlayVisibility();
}

void TouchOverlay::Refresh() {
    UpdateCreditsButtons();
    UpdateOverlayVisibility();
}

void TouchOverlay::UpdateOverlayVisibility() {
    const bool hidden = IsSuspended();
    // This runs every frame, so the styles are written and the zones released only when the state
    // changes.
    if (!m_root || std::exchange(m_isOverlayHidden, hidden) == hidden) {
        return;
    }
    m_root->SetStyle(Style::Opacity, hidden ? 0.f : 1.f);
    m_root->SetDisplayed(!hidden);
    // OnTouch ignores a finger lifted during the suspension, so without this a zone would still
    // count as held when the overlay returns.
    if (hidden) {
        m_left.Release();
        m_right.Release();
    }
}

void TouchOverlay::UpdateCreditsButtons() {
    const bool credits = LevelState::IsCreditsLevel();
    // The skip stays used only within the credits level. The first update in another level clears
    // it, which brings the pause button back.
    m_hasUsedCreditsSkip = m_hasUsedCreditsSkip && credits;
    if (m_pauseButton) {
        m_pauseButton->EnableClass("touch-button--skip", credits);
        m_pauseButton->SetDisplayed(!m_hasUsedCreditsSkip);
    }
    if (m_replayButton) {
        m_replayButton->SetDisplayed(!credits);
    }
}

void TouchOverlay::HandlePauseButtonPress() {
    // While the credits scroll the button works once and then disappears. When they are not
    // scrolling it asks for the pause menu, as in other levels.
    if (LevelState::IsCreditsLevel() && Credits::IsCreditsScrolling()) {
        OnPausePressed.Invoke();
        m_hasUsedCreditsSkip = true;
        UpdateCreditsButtons();
    } else {
        GameStateCore::RequestSettingState(this, GameState::PauseMenu);
        OnPausePressed.Invoke();
    }
}

void TouchOverlay::HandleReplayButtonPress() {
    // Listeners hear of the replay only after the game manager has been told to start it.
    GameStateCore::GameManager()->Replay();
    OnReplayPressed.Invoke();
}

} // namespace Tovemark::Games::Brantlow::UI
