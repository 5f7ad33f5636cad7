#pragma once

#include "game/foundation/Signal.h"
#include "game/model/GameState.h"

namespace Tovemark::Games::Brantlow::ORM {

class IGameManager {
public:
    virtual ~IGameManager() = default;
    /// Restarts the level being played.
    virtual void Replay() = 0;
};

/// The bus on which anything may ask for another state. Only the game manager applies a request, and then announces
/// it on OnGameStateChanged. Main thread.
class GameStateCore {
public:
    static inline Signal<GameState> OnGameStateChanged;
    static inline Signal<GameState> OnGameStateChangedRequested;
    static inline Signal<GameState> OnGameStateRevertRequested;
    static inline Signal<GameMode> OnGameModeChanged;
    static inline Signal<> OnReplayRequested;

    static GameState CurrentState() { return m_state; }
    static GameState PreviousState() { return m_previousState; }
    /// A developer scene's forced mode overrides the stored one.
    static GameMode CurrentGameMode();
    static Ref<IGameManager> GameManager() { return m_gameManager; }
    static bool IsQuitting() { return m_isQuitting; }

    /// A request for the current state is dropped.
    static void RequestSettingState(const Sender& sender, GameState state);
    static void RequestRevertingState(const Sender& sender);
    static void RequestSettingGameMode(const Sender& sender, GameMode mode);
    static void RequestReplay() { OnReplayRequested.Invoke(); }

    /// For the game manager; raises nothing.
    static void SetStateInternal(GameState state) { m_previousState = std::exchange(m_state, state); }
    static void RegisterGameManager(IGameManager* gameManager) { m_gameManager = gameManager; }
    static void HandleQuit() { m_isQuitting = true; }

private:
    static inline GameState m_state = GameState::MainMenu;
    static inline GameState m_previousState = GameState::MainMenu;
    static inline GameMode m_gameMode = GameMode::Adventure;
    static inline Ref<IGameManager> m_gameManager;
    static inline bool m_isQuitting = false;
};

} // namespace Tovemark::Games::Brantlow::ORM
