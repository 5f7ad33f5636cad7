/*
 * Carries out changes of the game's state. State requests and loaded scenes arrive as signals
 * bound in OnActivate and lead to UpdateGameState, which stores the state, enters it with its
 * music and scene, and then announces it. A scene load runs as a routine, and the loaded scene
 * comes back through OnSceneLoaded, which sets the state that fits it. Pausing and quitting write
 * the save game before the analytics.
 */
#include "game/gameplay/flow/GameManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/gameplay/audio/AudioManager.h"
#include "game/gameplay/feedback/SuccessEffect.h"
#include "game/gameplay/flow/ScoreManager.h"
#include "game/gameplay/player/InputManager.h"
#include "game/model/GameModeState.h"
#include "game/model/LevelState.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGameScheduler.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

constexpr const char* MENU_SCENE = "MainMenu";
constexpr const char* GAME_SCENE = "GameScene";
constexpr const char* CREDITS_SCENE = "Credits";

bool IsGameScene(std::string_view name) {
    // A scene with Dev in its name, such as DevArena, counts as a game scene, so it can be played
    // without GameScene being loaded over it.
    return name == GAME_SCENE || Contains(name, "Dev");
}

} // namespace

bool GameManager::CanOpenPauseMenu() {
    return SuccessEffect::Exists() && IsPlaying();
}

void GameManager::UpdateGameState(GameState state) {
    // Stored first, because Announce and the listeners read the current state; the time scale, for
    // one, follows from IsPaused.
    GameStateCore::SetStateInternal(state);
    Enter(state);
    Announce(state);
}

void GameManager::Replay() {
    if ((State() == GameState::GameScene || IsPaused()) && ScoreManager::Exists() &&
        !ScoreManager::Instance()->HasLevelEnded() && LevelState::Time().TotalSeconds() >= 1) {
        ScoreManager::Instance()->Replay();
        // From the pause menu this also sets time going again, since Announce uses a scale of 1
        // for LevelLoading.
        GameStateCore::RequestSettingState(this, GameState::LevelLoading);
    }
}

void GameManager::PauseOnFocusLoss() {
    // No longer true once the pause menu is open, so a pause followed by a loss of focus doesn't
    // ask twice.
    if (CanOpenPauseMenu()) {
        GameStateCore::RequestSettingState(this, GameState::PauseMenu);
    }
}

void GameManager::QuitGame() {
    Application::Quit();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGameScheduler::HandlePause();
        Analytics::AnalyticsManager::SaveOnExit();
        PauseOnFocusLoss();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        PauseOnFocusLoss();
    }
}

void GameManager::OnActivate() {
    GameStateCore::RegisterGameManager(this);
    Scenes::OnLoaded += Bind(this, &GameManager::OnSceneLoaded);
    GameStateCore::OnGameStateChangedRequested += Bind(this, &GameManager::OnStateRequested);
    GameStateCore::OnGameStateRevertRequested += Bind(this, &GameManager::RevertGameState);
    GameStateCore::OnGameStateChanged += Bind(this, &GameManager::RelayStateChange);
    GameStateCore::OnReplayRequested += Bind(this, &GameManager::Replay);
    InputManager::OnReplay += Bind(this, &GameManager::OnReplayInput);
    if (Services::Platform().SeperateExitNeeded()) {
        // Such platforms get the same save routine that OnApplicationQuit runs.
        Services::Platform().SetOnExit(&SaveBeforeQuit);
    }
}

void GameManager::OnDeactivate() {
    // Clears the callback only if it is still this one, and leaves it in place during a quit so
    // that the platform can still call it.
    if (!GameStateCore::IsQuitting() && Services::Platform().OnExit() == Callback(&SaveBeforeQuit)) {
        Services::Platform().SetOnExit({});
    }
    Scenes::OnLoaded -= Bind(this, &GameManager::OnSceneLoaded);
    GameStateCore::OnGameStateChangedRequested -= Bind(this, &GameManager::OnStateRequested);
    GameStateCore::OnGameStateRevertRequested -= Bind(this, &GameManager::RevertGameState);
    GameStateCore::OnGameStateChanged -= Bind(this, &GameManager::RelayStateChange);
    GameStateCore::OnReplayRequested -= Bind(this, &GameManager::Replay);
    InputManager::OnReplay -= Bind(this, &GameManager::OnReplayInput);
}

void GameManager::OnFrame() {
    // Runs every frame, so Initialize has to put up with repeated calls.
    Services::Initialize();
    Services::Tick();
}

void GameManager::OnSceneLoaded(const std::string& name) {
    // Those two states use the menu scene as well, so its arrival must not turn them into
    // MainMenu.
    if (name == MENU_SCENE && State() != GameState::GameModeSelect && State() != GameState::LevelSelect) {
        UpdateGameState(GameState::MainMenu);
    } else if (IsGameScene(name)) {
        UpdateGameState(GameState::GameScene);
    } else if (name == CREDITS_SCENE) {
        UpdateGameState(GameState::Credits);
    }
}

void GameManager::RevertGameState(const Sender&, GameState state) {
    if (IsPaused()) {
        // Back to exactly where the game was: no music and no scene.
        GameStateCore::SetStateInternal(state);
        Announce(state);
    } else {
        UpdateGameState(state);
    }
}

void GameManager::RelayStateChange(const Sender& sender, GameState state) {
    // Announce has already raised the event for changes that a GameManager sends. Without this
    // test its listeners would hear of those twice.
    if (!sender.As<GameManager>()) {
        OnGameStateChanged.Raise(state);
    }
}

void GameManager::OnReplayInput(const Sender&, CallbackContext context) {
    // An input action reports several phases per press; only this one counts.
    if (context.phase == InputActionPhase::Performed) {
        Replay();
    }
}

void GameManager::SaveBeforeQuit() {
    // The save game first: the upload may block for longer than the system waits.
    SaveGameScheduler::HandleQuit();
    Analytics::AnalyticsManager::SaveOnExit();
}

void GameManager::Enter(GameState state) {
    switch (state) {
    case GameState::MainMenu:
        m_music.PlayMainMenu();
        RequireMenuScene();
        break;
    case GameState::LevelSelect:
    case GameState::GameModeSelect:
        m_music.PlayLevelSelect();
        RequireMenuScene();
        break;
    case GameState::HowTo:
        m_music.Muffle();
        RequireMenuScene();
        break;
    case GameState::Settings:
    case GameState::Credits: m_music.Muffle(); break;
    case GameState::GameScene:
        // OnSceneLoaded applies GameScene too, so without this test each finished load would start
        // another.
        if (!IsGameScene(Scenes::ActiveName())) {
            StartRoutine(LoadScene(GAME_SCENE));
            m_music.PlayOut();
        }
        break;
    case GameState::Attraction: AudioManager::Instance()->StopEventInstance(); break;
    // The other states, such as PauseMenu and LevelLoading, leave music and scene as they are.
    default: break;
    }
}

void GameManager::Announce(GameState state) {
    Time::SetScale(IsPaused() ? 0 : 1);
    OnGameStateChanged.Raise(state);
    GameStateCore::OnGameStateChanged.Invoke(this, state);
}

void GameManager::RequireMenuScene() {
    // The credits scene is accepted as well, so no load starts from there.
    if (Scenes::ActiveName() != MENU_SCENE && Scenes::ActiveName() != CREDITS_SCENE) {
        StartRoutine(LoadScene(MENU_SCENE));
    }
}

// The name is taken by value because the routine can outlive the temporary string made from the
// caller's constant.
Routine GameManager::LoadScene(std::string name) {
    if (SuccessEffect::Exists()) {
        // Ends a celebration properly, with its finish signal and the camera restored, while the
        // old scene is still there. Stopping the routines afterwards keeps the rest of Goal from
        // running.
        SuccessEffect::Instance()->HandleEarlyExit();
        SuccessEffect::Instance()->StopAllRoutines();
    }
    Tween::KillAll();
    const Task<> load = Scenes::Load(name);
    // Needed even after the early exit, which does nothing when no celebration is running. It is
    // static, so it also works without a SuccessEffect.
    SuccessEffect::StopSlowMotion();
    GameModeState::Resume(true);
    co_await load;
    // Waits for the load, so that the reset happens with the new scene in place.
    AudioManager::Instance()->Reset3DAttributes(AudioManager::Instance()->GetCurrentInstance());
}

} // namespace Tovemark::Games::Brantlow::Game
