/*
 * Finds the screens below it once, at creation, and then opens or closes them as GameStateCore
 * reports new states. A screen that is not found is logged and stays null, which the Open and
 * Close helpers and OpenWishlistDialog skip.
 */
#include "game/screens/hud/HUDManager.h"

#include "game/model/GameStateCore.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

void Open(BaseMenu* screen) {
    if (screen) {
        screen->Open();
    }
}

void Close(BaseMenu* screen) {
    if (screen) {
        screen->Close();
    }
}

} // namespace

template <class T> void HUDManager::FindScreen(Ref<T>& screen) {
    screen = GetComponentInChildren<T>();
    if (!screen) {
        Log::Error("{0} not found in children of GameUIManager", ShortTypeName(typeid(T)));
    }
}

void HUDManager::AfterCreate() {
    FindScreen(m_finishscreen);
    FindScreen(m_hermesFinishscreen);
    FindScreen(m_pauseMenu);
    FindScreen(m_wishlistDialog);
    FindScreen(m_overlayEffects);
    FindScreen(m_touchOverlay);
}

void HUDManager::OnActivate() {
    GameStateCore::OnGameStateChanged += Bind(this, &HUDManager::OnGameStateChanged);
}

void HUDManager::OnDeactivate() {
    GameStateCore::OnGameStateChanged -= Bind(this, &HUDManager::OnGameStateChanged);
}

void HUDManager::OpenWishlistDialog() {
    if (m_wishlistDialog) {
        // False makes the dialog's last button lead back to the level select instead of quitting.
        m_wishlistDialog->Open(false);
    }
}

void HUDManager::OnGameStateChanged(const Sender&, GameState state) {
    switch (state) {
    // Returns at once, because the other states run on to the line that closes the pause menu.
    case GameState::PauseMenu: Open(m_pauseMenu); return;
    case GameState::MainMenu:
    case GameState::LevelSelect:
    case GameState::HowTo:
    // These menu states leave the finish screens alone.
    case GameState::GameModeSelect: break;
    case GameState::ScoreState:
    case GameState::FailState:
        // In a mode other than these two, no finish screen opens.
        if (GameStateCore::CurrentGameMode() == GameMode::Adventure) {
            Open(m_finishscreen);
        } else if (GameStateCore::CurrentGameMode() == GameMode::Hermes) {
            Open(m_hermesFinishscreen);
        }
        break;
    // Any state not listed above clears away the result of the previous run.
    default: Close(m_finishscreen); Close(m_hermesFinishscreen);
    }
    Close(m_pauseMenu);
}

} // namespace Tovemark::Games::Brantlow::UI
