#pragma once

#include "engine/input/InputAction.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/gameplay/flow/MenuMusic.h"
#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::Game {

/// The one component that applies a change of state: it switches the music, loads the scene that the state needs, sets
/// the time scale and announces the change. It also ticks the services, and saves at pause and quit. It outlives its
/// scene, so it must be a root object.
class GameManager : public SingletonBehaviour<GameManager>, public IGameManager {
public:
    /// Raised just before GameStateCore's signal of the same name.
    static inline Event<GameState> OnGameStateChanged;

    static GameState State() { return GameStateCore::CurrentState(); }
    static GameState CurrentState() { return State(); }
    static GameState CurrentGameState() { return State(); }
    static GameState PreviousState() { return GameStateCore::PreviousState(); }
    static GameState LastState() { return PreviousState(); }
    static GameState LastGameState() { return PreviousState(); }
    static ORM::GameMode CurrentGameMode() { return GameStateCore::CurrentGameMode(); }
    static ORM::GameMode GameMode() { return CurrentGameMode(); }

    /// These two also hold in the state that follows.
    static bool IsScoreState() { return State() == GameState::ScoreState || PreviousState() == GameState::ScoreState; }
    static bool IsFailState() { return State() == GameState::FailState || PreviousState() == GameState::FailState; }
    static bool IsPaused() { return State() == GameState::PauseMenu; }
    /// A level is arriving or being played.
    static bool IsPlaying() { return State() == GameState::LevelLoading || State() == GameState::GameScene; }
    static bool CanOpenPauseMenu();

    /// Applies the state, also when it is the current one.
    void UpdateGameState(GameState state);
    void SetState(GameState state) { UpdateGameState(state); }
    /// Ignored in a level's first second, and once it has ended.
    void Replay() override;
    void PauseOnFocusLoss();
    static void QuitGame();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { SaveBeforeQuit(); }

private:
    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void OnSceneLoaded(const std::string& name);
    void OnStateRequested(const Sender&, GameState state) { UpdateGameState(state); }
    void RevertGameState(const Sender&, GameState state);
    void RelayStateChange(const Sender& sender, GameState state);
    void OnReplayInput(const Sender&, CallbackContext context);
    static void SaveBeforeQuit();

    void Enter(GameState state);
    void Announce(GameState state);
    void RequireMenuScene();
    Routine LoadScene(std::string name);

    MenuMusic m_music;
};

} // namespace Tovemark::Games::Brantlow::Game
