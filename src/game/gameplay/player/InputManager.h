#pragma once

#include "engine/input/InputActionAsset.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/model/GameState.h"
#include "game/model/InputMode.h"

namespace Tovemark::Games::Brantlow::Game {

/// Relays the gameplay actions to static signals, opens the pause menu, and hides the cursor during play.
/// Shoot and replay change places on the Japanese PlayStation layout.
class InputManager : public SingletonBehaviour<InputManager> {
public:
    /// For this long after the pause menu, the button that closed it cannot pause or replay.
    static constexpr float PAUSEREOPENBLOCKDURATION = 0.2f;

    /// Never raised: poll SwingInputValue.
    static inline Signal<CallbackContext> OnSwing;
    /// These two are raised for the started and for the performed phase.
    static inline Signal<CallbackContext> OnShoot;
    static inline Signal<CallbackContext> OnReplay;
    static inline Signal<CallbackContext> OnTurn;
    static inline Signal<CallbackContext> OnAutoSwing;
    static inline Signal<CallbackContext> OnPause;

    static void Describe(Type<InputManager>& type);

    /// -1 to 1.
    float SwingInputValue() const { return m_swingAction ? m_swingAction->ReadFloat() : 0; }
    static float TouchSwingInputValue();

    static void EnableActionMap(InputActionMap& map) { map.Enable(); }
    static void DisableActionMap(InputActionMap& map) { map.Disable(); }

private:
    using Relay = void (InputManager::*)(const CallbackContext&);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnGameStateChanged(const Sender&, GameState state);
    void OnInputModeChanged(const Sender&, ControllerMode) { UpdateCursor(); }

    /// Calls `visit(event, relay)` for each action event that is listened to.
    template <class F> void ForEachRelay(F visit);
    void RelayShoot(const CallbackContext& context);
    void RelayReplay(const CallbackContext& context);
    void RelayPause(const CallbackContext& context);
    void RelayTurn(const CallbackContext& context) { OnTurn.Invoke(this, context); }
    void RelayAutoSwing(const CallbackContext& context) { OnAutoSwing.Invoke(this, context); }
    bool IsBlocked() const;
    static void UpdateCursor();

    Ref<InputActionAsset> inputActionAsset;
    std::string actionMapManual;
    std::string actionMapAutomatic;
    Ref<InputActionMap> m_actionManual;
    Ref<InputAction> m_swingAction;
    double m_blockPauseInputUntil = -1;
};

} // namespace Tovemark::Games::Brantlow::Game
