/*
 * Listens to the actions of one input map and passes them on as static signals, so that a listener
 * such as ShootLogic need not know the map or the controller. The map is looked up on the first
 * frame, and ForEachRelay then binds the relay methods to it; the same walk unbinds them on
 * deactivation. Leaving the pause menu starts a short block, which the shoot, replay and pause
 * relays consult through IsBlocked. Changes of game state and of input mode both lead to
 * UpdateCursor.
 */
#include "game/gameplay/player/InputManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/gameplay/audio/AudioEvents.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/model/InputState.h"
#include "game/model/LevelState.h"
#include "game/platform/input/ControllerManager.h"
#include "game/screens/hud/TouchOverlay.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

bool AreButtonsSwapped() {
    return ControllerManager::InputMode() == InputMode::PS4JA;
}

} // namespace

void InputManager::Describe(Type<InputManager>& type) {
    type.Field("inputActionAsset", &InputManager::inputActionAsset)
        .Field("actionMapManual", &InputManager::actionMapManual)
        .Field("actionMapAutomatic", &InputManager::actionMapAutomatic);
}

float InputManager::TouchSwingInputValue() {
    return UI::TouchOverlay::SwingValue();
}

// Binding and unbinding share this list, so they cannot drift apart. An action missing from the
// map is skipped, and before the map is found nothing is visited. Shoot and Replay are visited for
// two phases, so a listener that wants one reaction per press must check the phase, as
// ShootLogic::OnShootInput does.
template <class F> void InputManager::ForEachRelay(F visit) {
    const auto relay = [&](std::string_view name, Relay method, bool alsoWhenStarted) {
        if (const Ref<InputAction> action = m_actionManual ? m_actionManual->FindAction(name) : nullptr) {
            if (alsoWhenStarted) {
                visit(action->Started, method);
            }
            visit(action->Performed, method);
        }
    };
    relay("Shoot", &InputManager::RelayShoot, true);
    relay("Replay", &InputManager::RelayReplay, true);
    relay("Turn", &InputManager::RelayTurn, false);
    relay("Pause", &InputManager::RelayPause, false);
    relay("AutoSwing", &InputManager::RelayAutoSwing, false);
}

void InputManager::OnActivate() {
    GameStateCore::OnGameStateChanged += Bind(this, &InputManager::OnGameStateChanged);
    ControllerManager::OnInputModeChanged += Bind(this, &InputManager::OnInputModeChanged);
}

void InputManager::OnDeactivate() {
    GameStateCore::OnGameStateChanged -= Bind(this, &InputManager::OnGameStateChanged);
    ControllerManager::OnInputModeChanged -= Bind(this, &InputManager::OnInputModeChanged);
    ForEachRelay([this](auto& event, Relay relay) { event -= Bind(this, relay); });
}

void InputManager::OnFirstFrame() {
    m_actionManual = inputActionAsset->FindActionMap(actionMapManual);
    m_swingAction = m_actionManual->FindAction("Swing");
    // m_actionManual must be set by now, or ForEachRelay would visit nothing.
    ForEachRelay([this](auto& event, Relay relay) { event += Bind(this, relay); });
    EnableActionMap(*m_actionManual);
    DisableActionMap(*inputActionAsset->FindActionMap(actionMapAutomatic));
}

void InputManager::OnLateFrame() {
    InputState::Tick();
}

void InputManager::OnGameStateChanged(const Sender&, GameState state) {
    if (state != GameState::PauseMenu && GameStateCore::PreviousState() == GameState::PauseMenu) {
        // Unscaled time lets the block run out even if game time stands still. Leaving the menu at
        // 10.0 blocks until 10.2.
        m_blockPauseInputUntil = Time::UnscaledNow() + PAUSEREOPENBLOCKDURATION;
    }
    UpdateCursor();
}

void InputManager::RelayShoot(const CallbackContext& context) {
    // With the layout swapped this button means replay, so the block applies to it; otherwise a
    // shot passes even during the block.
    if (!GameManager::IsPaused() && !(AreButtonsSwapped() && IsBlocked())) {
        (AreButtonsSwapped() ? OnReplay : OnShoot).Invoke(this, context);
    }
}

void InputManager::RelayReplay(const CallbackContext& context) {
    if (!GameManager::IsPaused() && !IsBlocked()) {
        (AreButtonsSwapped() ? OnShoot : OnReplay).Invoke(this, context);
    }
}

void InputManager::RelayPause(const CallbackContext& context) {
    // Raised before the checks, so listeners also hear of a press that opens no menu.
    OnPause.Invoke(this, context);
    if (GameManager::CanOpenPauseMenu() && !IsBlocked()) {
        GameStateCore::RequestSettingState(this, GameState::PauseMenu);
        AudioManager::Instance()->PlayOneShot(AudioEvents::Instance()->UIClick(), transform()->Position());
    }
}

bool InputManager::IsBlocked() const {
    return Time::UnscaledNow() < m_blockPauseInputUntil;
}

void InputManager::UpdateCursor() {
    // Touch leaves the cursor as it is. The credits level counts as not playing.
    if (const InputMode mode = ControllerManager::InputMode(); mode != InputMode::Touch) {
        const bool isPlaying = GameManager::IsPlaying() && !LevelState::IsCreditsLevel();
        Input::SetCursor(!isPlaying && mode == InputMode::Keyboard, isPlaying);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
