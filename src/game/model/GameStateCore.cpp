/*
 * Turns requests for a state, a revert or a game mode into signals; state requests leave m_state
 * alone, while a mode is stored at once.
 */
#include "game/model/GameStateCore.h"

#include "game/content/DevScene.h"

namespace Tovemark::Games::Brantlow::ORM {

GameMode GameStateCore::CurrentGameMode() {
    return DevSceneManager::IsDevScene() ? DevSceneManager::ForceGameMode() : m_gameMode;
}

void GameStateCore::RequestSettingState(const Sender& sender, GameState state) {
    if (state != m_state) {
        OnGameStateChangedRequested.Invoke(sender, state);
    }
}

void GameStateCore::RequestRevertingState(const Sender& sender) {
    // Nothing is sent while both are equal, as at startup, when both are MainMenu.
    if (m_previousState != m_state) {
        OnGameStateRevertRequested.Invoke(sender, m_previousState);
    }
}

void GameStateCore::RequestSettingGameMode(const Sender& sender, GameMode mode) {
    m_gameMode = mode;
    OnGameModeChanged.Invoke(sender, mode);
}

} // namespace Tovemark::Games::Brantlow::ORM
